#include "engine/base/Clock.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/world/GameScene.h"
#include "journeys/support/Combat.h"
#include "sulo.CoreModule/Format.h"

namespace journey {
namespace {

constexpr std::int32_t kSilverTmpl = 8'999'999;
constexpr std::int32_t kGoblinEar = 1502;

struct Fighter {
    std::string_view role;
    std::string_view profession;
};

class EachClass : public CombatJourney, public testing::WithParamInterface<Fighter> {};

TEST_P(EachClass, KillsAGoblinAndLootsIt) {
    EnterFieldAs(GetParam().role, GetParam().profession);
    const std::int64_t silver = Silver();
    const std::int32_t goblin = Summon(kGoblin);
    if (GetParam().profession == "Warrior") {
        // In the thick of it: a second goblin at hand, the first struck, its number still in the air.
        const std::int32_t second = Summon(kGoblin);
        TapUnit(goblin);
        TapSkill(0);
        // The two may stand so close that the tap picks the other one.
        const auto isStruck = [&](std::int32_t id) { return Unit(id) && Unit(id)->hp < Unit(id)->hpMax; };
        WaitUntil([&] { return isStruck(goblin) || isStruck(second); }, "the first blow");
        RunFrames(8);
        Screenshot("combat");
        KillWithBaseAttack(goblin);
        KillWithBaseAttack(second);
    }
    KillWithBaseAttack(goblin);
    PickUpLoot();
    WaitUntil([&] { return CountInBag(kGoblinEar) >= 1 && Silver() > silver; }, "the ear in the bag and the coins");
}

INSTANTIATE_TEST_SUITE_P(Journey, EachClass,
                         testing::Values(Fighter{"Brann", "Warrior"}, Fighter{"Isolde", "Mage"},
                                         Fighter{"Oswin", "Taoist"}, Fighter{"Kestrel", "Assassin"}),
                         [](const auto& fighter) { return std::string(fighter.param.profession); });

using Fighting = CombatJourney;

// The mage's bar: Ice Bolt, Chain Lightning, Blizzard and Mana Shield beside the base attack.
constexpr int kBlizzardSlot = 3;
constexpr std::int32_t kBlizzard = 24;
// A short drag up puts the blizzard a little ahead; one past the button's cancel ring throws it away.
constexpr engine::Vec2 kShortAim{0, 24};
constexpr engine::Vec2 kTooFar{-420, 260};
constexpr int kHoldFrames = 20;

TEST_F(Fighting, AnAimedSpellLandsWhereTheDragPutItAndADragTooFarCancelsIt) {
    EnterFieldAs("Isolde", "Mage");
    const std::vector<std::int32_t> pack{Summon(kGoblin), Summon(kGoblin), Summon(kGoblin)};
    const auto isReady = [] {
        return game::DataCache::Instance().TryGetRoleSkillCoolDownEndTime(kBlizzard) <= engine::Clock::RealTime();
    };
    ASSERT_TRUE(isReady());

    // Too far: the ring of the cancel area shows, and the release casts nothing.
    GetPlayer().DragNode("slot" + std::to_string(kBlizzardSlot), kTooFar, kHoldFrames);
    RunSeconds(1.5);
    EXPECT_TRUE(isReady()) << "a cancelled aim starts no cooldown";

    GetPlayer().DragNode("slot" + std::to_string(kBlizzardSlot), kShortAim, kHoldFrames, [&] { Screenshot("aiming"); });
    WaitUntil([&] { return !isReady(); }, "the blizzard's cooldown");
    WaitUntil(
        [&] {
            return std::ranges::any_of(pack, [](std::int32_t id) {
                const game::CEntity* goblin = Unit(id);
                return !goblin || goblin->hp < goblin->hpMax;
            });
        },
        "the blizzard to strike the pack");
}

TEST_F(Fighting, ARoleKilledReadsItsKillerAndRevivesInTheTown) {
    EnterFieldAs("Brann", "Warrior");
    const std::int32_t goblin = Summon(kGoblin);
    Command(sulo::Format("kill {0} {1}", mRole, goblin));
    WaitUntil([] { return Me() && Me()->Dead(); }, "the player to die");
    WaitToSee("You have fallen");
    WaitToSee("Goblin");
    Screenshot("death");
    Tap("Return to town");
    WaitForMap(kTown);
    WaitUntil([] { return Me() && !Me()->Dead() && ShownHealth() == Me()->hpMax; }, "the player whole in the town");
}

TEST_F(Fighting, TheBuffsOfTheRoleShowUnderItsHeadAndTheirDetailsOnATap) {
    EnterFieldAs("Oswin", "Taoist");
    for (const std::int32_t buff : {3101, 1101, 3201, 2101, 9001}) Command("buff " + std::to_string(buff));
    WaitUntil([] { return Me() && Me()->BuffList().size() >= 5; }, "the buffs on the player");
    GetPlayer().TapFirstNode("buff");
    WaitToSee("Blessed by the shrine");
    WaitToSee("Poison eats at health.");
    Screenshot("buffs");
}

/// How often the automatic fight is looked at, and how long it may go without a kill.
constexpr double kLook = 60;
constexpr int kLooks = 10;

TEST_F(Fighting, TenMinutesOfAutomaticFightGainLevelsAndNeverStall) {
    // From the field's gate it finds its own way to the monsters.
    EnterFieldAs("Torvald", "Warrior");
    Tap("Auto");
    auto* me = dynamic_cast<game::CPlayerEntity*>(Me());
    ASSERT_NE(me, nullptr);
    WaitUntil([&] { return me->IsInAutoFight(); }, "the automatic fight");
    const auto level = [] {
        const auto* att = game::DataCache::Instance().PlayerRoleAttData();
        return att ? att->nLevel : 0;
    };
    const auto experience = [&] {
        const auto* att = game::DataCache::Instance().PlayerRoleAttData();
        return att ? static_cast<std::int64_t>(att->nLevel) * 1'000'000 + att->nCurLevelExp : 0;
    };
    const int startLevel = level();
    for (int look = 0; look < kLooks; ++look) {
        const std::int64_t before = experience();
        RunSeconds(kLook);
        me = dynamic_cast<game::CPlayerEntity*>(Me());
        ASSERT_NE(me, nullptr);
        EXPECT_TRUE(me->IsInAutoFight()) << "minute " << look + 1;
        EXPECT_GT(experience(), before) << "no kill in minute " << look + 1;
    }
    EXPECT_GE(level(), startLevel + 2);
}

}  // namespace
}  // namespace journey
