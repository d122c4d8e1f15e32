/*
 * Drives a player through the automatic fight and checks which activity it picks: attacking,
 * looting or walking to a hunting ground. Each test places units, loot or walls, starts the fight
 * and then steps frames, reading the current activity, the target and the casts. No server answers
 * here, so the tests play its part themselves: they mark units dead, lower their health and take
 * items off the ground. The ignore and give-up times run on the real clock, so waiting for them
 * means stepping frames that advance both the clock and the player. A null activity means that the
 * fight is on but has nothing in hand at that moment.
 */
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "gameConfigs/MonsterTmpl.h"
#include "gameConfigs/SkillTmpl.h"
#include "gameCore/actors/AutoLogicFixture.h"
#include "gameCore/actors/logic/AutoFight.h"
#include "gameCore/actors/logic/AutoFightAttack.h"
#include "gameCore/actors/logic/AutoMoveToArea.h"
#include "gameCore/actors/logic/AutoPickItem.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/support/QuietWorldUI.h"
#include "gameCore/world/GameLootItem.h"
#include "gameCore/world/GameLootList.h"
#include "gameProtocal/item/BagContents.h"
#include "gameProtocal/item/GroundItems.h"
#include "gameProtocal/role/InitState.h"
#include "gameProtocal/skill/Skills.h"

namespace game::test {
namespace {

using data::config::SkillTmpl;
using engine::Vec2;
using Code = CPlayerEntity::StateCode;

/// The automatic fight on the shared fixture.
class AutoFightTest : public AutoLogicFixture {
protected:
    // Dereferences the player's fight object, so the test must have entered a player and started
    // the fight once. The object stays usable after the fight is stopped.
    AutoFight& Fight() const { return *player->autoFight(); }
    const AutoFight::Workable* Work() const { return Fight().currentWorkState(); }
};

TEST_F(AutoFightTest, TellsTheServerTheLogAndTheButtonEachTimeItStartsAndStops) {
    auto& p = Enter(CenterOf(5, 20));
    ConnectChannel();
    // Entering may already have refreshed the button. Counting from zero makes the two rounds
    // below give exactly 2 × 2 = 4 refreshes, and the start and joystick stop after them 6.
    ui.buttonRefreshes = 0;
    for (int round = 0; round < 2; ++round) {
        p.StartAutoFight();
        EXPECT_TRUE(p.IsInAutoFight());
        const auto start = Read<nolt::NET_SIC_start_hang>();
        ASSERT_TRUE(start);
        EXPECT_TRUE(start->bStart);
        p.StopLogicState();
        EXPECT_FALSE(p.IsInAutoFight());
        const auto stop = Read<nolt::NET_SIC_start_hang>();
        ASSERT_TRUE(stop);
        EXPECT_FALSE(stop->bStart);
    }
    EXPECT_EQ(ui.buttonRefreshes, 4);
    EXPECT_EQ(ui.records, (std::vector<std::string>{"fighting by itself", "fighting by hand", "fighting by itself",
                                                    "fighting by hand"}));

    // The joystick takes over from it, and the button follows.
    p.StartAutoFight();
    // The interface fake derives both the direction and whether the stick is being moved from this
    // one field, so setting it is enough to act as a player taking over.
    ui.direction = CDirection::Up;
    Frames();
    EXPECT_FALSE(p.IsInAutoFight());
    EXPECT_EQ(ui.buttonRefreshes, 6);
}

TEST_F(AutoFightTest, WithNothingNearAndNoRoamingItStandsStillAndKeepsLooking) {
    // The map does have a hunting ground, so it is this switch alone that keeps the player
    // standing.
    config.enableAutoFightPath = 0;
    OpenMap();
    scene->AddFindMonsterPosition(CenterOf(20, 20));
    auto& p = Enter(CenterOf(5, 20));
    const Vec2 at = p.Position();
    p.StartAutoFight();
    Run(2);
    EXPECT_TRUE(p.IsInAutoFight());
    EXPECT_EQ(Fight().currentWorkState(), nullptr);
    EXPECT_EQ(p.Position(), at);

    // Roaming allowed, the next frame chooses the hunting ground and the one after walks off to it.
    config.enableAutoFightPath = 1;
    Frames();
    EXPECT_EQ(Fight().currentWorkState(), &Fight().moveToArea());
    EXPECT_EQ(Fight().moveToArea().destination(), CenterOf(20, 20));
    Frames();
    EXPECT_TRUE(p.IsInState(Code::moveTo));
}

TEST_F(AutoFightTest, RoamsFromHuntingGroundToHuntingGround) {
    OpenMap();
    scene->AddFindMonsterPosition(CenterOf(12, 20));
    auto& p = Enter(CenterOf(5, 20));
    p.StartAutoFight();
    Run(5);
    // Arriving means coming within the area range of the ground, not reaching its exact centre.
    EXPECT_LE(glm::distance(p.Position(), CenterOf(12, 20)), AutoMoveToArea::kAreaRange);
    // Arrived, it chooses again, and the only ground is where it stands.
    EXPECT_EQ(Fight().currentWorkState(), &Fight().moveToArea());
}

TEST_F(AutoFightTest, AHuntingGroundThatCannotBeReachedIsGivenUpForAnother) {
    // The ring covers columns 18 to 22 and rows 14 to 26. The cell at (20, 20) is itself free, so
    // the ground is a valid place that merely has no path to it.
    WallIn(20, 20);
    OpenMap();
    scene->AddFindMonsterPosition(CenterOf(20, 20));
    auto& p = Enter(CenterOf(5, 20));
    const Vec2 at = p.Position();
    p.StartAutoFight();
    Run(1);
    EXPECT_EQ(p.Position(), at);

    // Added while the fight is running: the choice reads the scene's grounds anew, so no restart
    // is needed to find this one.
    scene->AddFindMonsterPosition(CenterOf(5, 30));
    Run(10);
    EXPECT_LE(glm::distance(p.Position(), CenterOf(5, 30)), AutoMoveToArea::kAreaRange);
}

TEST_F(AutoFightTest, AMonsterAlreadyTargetedIsFoughtAtOnceAndOtherwiseLootComesFirst) {
    auto& p = Enter(CenterOf(10, 20));
    auto& wolf = AddCreature(20, kWolf, p.Position() + Vec2(2, 0));
    p.SetCurrentTarget(&wolf, false);
    p.StartAutoFight();
    // No frame has run yet: a monster that is already the target is taken up by the start itself,
    // while loot, as below, is found only by the next frame.
    EXPECT_EQ(Work(), &Fight().fightAttack());

    p.StopLogicState();
    // With the wolf still targeted the fight would go straight for it and never look at the loot.
    p.SetCurrentTarget(nullptr, false);
    // The item lies 3 away and the wolf only 2, so the item wins by the order of the choice and
    // not by being nearer.
    const Vec2 itemAt = p.Position() + Vec2(-3, 0);
    Drop(501, itemAt);
    p.StartAutoFight();
    EXPECT_EQ(Work(), nullptr);
    Step();
    EXPECT_EQ(Work(), &Fight().pickItem());
    EXPECT_EQ(Fight().pickItem().pickItemId(), 501);

    // The player is brought to the item and waits there, whatever the bag holds by then, until it leaves the ground.
    ASSERT_TRUE(RunUntil([&] { return glm::distance(p.Position(), itemAt) <= AutoPickItem::kApproachRange; }, 3));
    // The limit is 100, so the bag is now full. Room is checked when an item is chosen, not again
    // while waiting for it.
    DataCache::Instance().UpdateCurrentWeight({.n16BagWeight = 100});
    Run(1);
    EXPECT_EQ(Work(), &Fight().pickItem());
    PickUp(501);
    // Two frames leave room for one that ends the pickup and another that chooses the next
    // activity.
    Step();
    Step();
    EXPECT_EQ(Work(), &Fight().fightAttack());
    EXPECT_EQ(p.currentTarget(), &wolf);
}

TEST_F(AutoFightTest, AnItemDroppingNearInterruptsTheRoamingAtTheNextFrame) {
    OpenMap();
    scene->AddFindMonsterPosition(CenterOf(30, 20));
    auto& p = Enter(CenterOf(5, 20));
    p.StartAutoFight();
    Run(0.5F);
    ASSERT_EQ(Work(), &Fight().moveToArea());
    Drop(502, p.Position() + Vec2(0, 2));
    Step();
    EXPECT_EQ(Work(), &Fight().pickItem());
}

TEST_F(AutoFightTest, LootIsLeftAloneWithoutRoomInTheBagOrWhenNotOursOrSwitchedOff) {
    struct Case {
        const char* what;
        std::int16_t weight;
        std::int32_t reserve;
        std::int32_t pick;
        std::int32_t owner;
        bool expected;
    };
    // The bag is empty, with 20 free slots and a weight limit of 100. Weight 99 passes and 100
    // fails; a reserve of 20 passes because exactly 20 are free, and 21 fails. Owner 0 marks loot
    // that belongs to nobody.
    const std::vector<Case> cases = {
        {"room", 99, 20, 1, 0, true},
        {"full by weight", 100, 20, 1, 0, false},
        {"fewer slots than kept free", 0, kBagSlots + 1, 1, 0, false},
        {"looting off", 0, 10, 0, 0, false},
        {"somebody else's", 0, 10, 1, kRoleId + 1, false},
        {"our own", 0, 10, 1, kRoleId, true},
    };
    auto& p = Enter(CenterOf(10, 20));
    p.StartAutoFight();
    // The cases call the looting check directly, so the running fight is stopped first to keep it
    // from choosing for itself.
    p.StopLogicState();
    std::int64_t serial = 600;
    for (const Case& c : cases) {
        DataCache::Instance().UpdateCurrentWeight({.n16BagWeight = c.weight});
        config.autoFightPickBagReserve = c.reserve;
        config.enableAutoFightPick = c.pick;
        // A fresh serial for each case keeps the outcome of one from touching the next, and the
        // item is removed again after the check.
        Drop(++serial, p.Position() + Vec2(1, 0), c.owner);
        EXPECT_EQ(Fight().pickItem().TryStartInAutoFight(Fight()), c.expected) << c.what;
        PickUp(serial);
    }

    // Aimed at a given item, only the bag's weight and a free slot count.
    AutoPickItem& pick = Fight().pickItem();
    // A reserve of 21 slots and a foreign owner would both rule this item out in the automatic
    // choice. Neither does when the item is given explicitly.
    config.autoFightPickBagReserve = kBagSlots + 1;
    Drop(++serial, p.Position() + Vec2(5, 0), kRoleId + 1);
    const GameLootItem* item = scene->lootList().GetLootItem(serial);
    EXPECT_FALSE(pick.TryInitWithItem(nullptr));
    DataCache::Instance().UpdateCurrentWeight({.n16BagWeight = 100});
    EXPECT_FALSE(pick.TryInitWithItem(item));
    DataCache::Instance().UpdateCurrentWeight({.n16BagWeight = 0});
    EXPECT_TRUE(pick.TryInitWithItem(item));
    EXPECT_EQ(pick.pickItemId(), serial);
}

TEST_F(AutoFightTest, AnItemThatCannotBeReachedIsLeftForAMinuteAndOneThatStaysIsGivenUp) {
    WallIn(20, 20);
    OpenMap();
    auto& p = Enter(CenterOf(17, 20));
    Drop(701, CenterOf(20, 20));
    p.StartAutoFight();
    Run(0.25F);
    auto& pick = Fight().pickItem();
    ASSERT_TRUE(pick.ignorePickItems().contains(701));
    // This is the clock time at which the item may be tried again, not a remaining duration. It
    // must stay the same over the next 50 seconds, or repeated looks would keep postponing the
    // retry.
    const float until = pick.ignorePickItems().at(701);
    EXPECT_NE(Work(), &pick);
    Run(50);
    EXPECT_EQ(pick.ignorePickItems().at(701), until);
    // Once its minute is over it is tried again, and left again.
    Run(11);
    // The new time counts from the retry, so the tolerance of 1 also checks that the retry came
    // within a second of the old time running out.
    EXPECT_NEAR(pick.ignorePickItems().at(701), until + AutoPickItem::kInvalidPathIgnoreTime, 1);

    // An item that the server never lets go of is given up, so the fight goes on.
    p.StopLogicState();
    Drop(702, p.Position() + Vec2(-1, 0));
    p.StartAutoFight();
    ASSERT_TRUE(RunUntil([&] { return Work() == &pick && pick.pickItemId() == 702; }, 1));
    ASSERT_TRUE(RunUntil([&] { return Work() != &pick; }, AutoPickItem::kGiveUpTime + 1));
    ASSERT_TRUE(pick.ignorePickItems().contains(702));
    // An item given up after waiting is left alone for longer than one without a path.
    EXPECT_GT(pick.ignorePickItems().at(702), engine::Clock::RealTime() + AutoPickItem::kInvalidPathIgnoreTime);
}

TEST_F(AutoFightTest, ATargetThatDiesOrVanishesEndsTheAttackAndTheNextMonsterIsFought) {
    // Without roaming, an empty field leaves no activity at all, which the end of the test relies
    // on.
    config.enableAutoFightPath = 0;
    auto& p = Enter(CenterOf(10, 20));
    auto& wolf = AddCreature(20, kWolf, p.Position() + Vec2(3, 0));
    AddCreature(21, kBoar, p.Position() + Vec2(-5, 0));
    p.StartAutoFight();
    ASSERT_TRUE(RunUntil([&] { return p.currentTarget() == &wolf; }, 1));
    ASSERT_TRUE(RunUntil([&] { return !p.IsOutOfSkillAreaRange(*SkillTmpl::Find(kSlash), wolf); }, 3));
    // Struck at once in reach.
    ASSERT_TRUE(RunUntil([&] { return p.preCastSkillTime.contains(kSlash); }, 1));
    // The dead wolf stays in the scene, so the flag alone must end the attack. The boar below
    // covers the other case, a unit that is removed while alive.
    wolf.dwState |= Constants::ES_Dead;
    ASSERT_TRUE(RunUntil([&] { return p.currentTarget() && p.currentTarget()->uid == 21; }, 1));
    EXPECT_EQ(Work(), &Fight().fightAttack());

    scene->RemoveUnit(21);
    RunFrames();
    ASSERT_TRUE(RunUntil([&] { return Work() == nullptr; }, 1));
    EXPECT_TRUE(p.IsInAutoFight());
}

TEST_F(AutoFightTest, AChestOrAnNpcThatThePlayerChoseIsNeverStruckAndTheNearestMonsterIsFoughtInstead) {
    config.enableAutoFightPath = 0;
    auto& p = Enter(CenterOf(10, 20));
    auto& wolf = AddCreature(20, kWolf, p.Position() + Vec2(4, 0));
    // Both units are created before the first round, so the chest and the smith stand at distance
    // 1 throughout. The wolf at 4 is picked although they are nearer.
    for (CEntity* chosen :
         {&AddCreature(21, kChest, p.Position() + Vec2(1, 0)), &AddCreature(22, kSmith, p.Position() + Vec2(-1, 0))}) {
        p.SetCurrentTarget(chosen, false);
        p.StartAutoFight();
        EXPECT_NE(Work(), &Fight().fightAttack());
        ASSERT_TRUE(RunUntil([&] { return p.currentTarget() == &wolf; }, 1)) << chosen->uid;
        EXPECT_EQ(Work(), &Fight().fightAttack());
        p.StopLogicState();
        // The next choice may take the wolf again.
        Run(AutoFightAttack::kSameSelectTimeInterval);
    }
    // Nor does the attack keep on a unit that is no enemy by the time it strikes.
    p.StartAutoFight();
    ASSERT_TRUE(RunUntil([&] { return p.currentTarget() == &wolf; }, 1));
    // Turns the wolf into a chest after it was targeted, so the attack must judge its target again
    // each time and not only when choosing it.
    wolf.monsterTmpl = data::config::MonsterTmpl::Find(kChest);
    Step();
    EXPECT_NE(Work(), &Fight().fightAttack());
    // Casts are kept from the start of the test, so this also covers the rounds above: neither the
    // chest nor the smith was struck.
    EXPECT_FALSE(p.preCastSkillTime.contains(kSlash));
}

TEST_F(AutoFightTest, AMonsterThatCannotBeReachedOrHarmedIsGivenUp) {
    config.enableAutoFightPath = 0;
    WallIn(20, 20);
    OpenMap();
    auto& p = Enter(CenterOf(16, 20));
    auto& caged = AddCreature(20, kWolf, CenterOf(20, 20));
    p.StartAutoFight();
    ASSERT_TRUE(RunUntil([&] { return p.currentTarget() == &caged; }, 1));
    // No way to it: the attack ends, and the choice skips it for a while.
    ASSERT_TRUE(RunUntil([&] { return Work() == nullptr; }, 1));
    auto& wolf = AddCreature(21, kWolf, p.Position() + Vec2(-2, 0));
    ASSERT_TRUE(RunUntil([&] { return p.currentTarget() == &wolf; }, 1));

    // In reach but never hurt: the server takes none of the casts. It is given up and left alone for a while.
    const Vec2 at = p.Position();
    ASSERT_TRUE(RunUntil([&] { return p.currentTarget() != &wolf; }, AutoFightAttack::kNoHarmGiveUpTime + 1));
    // The wolf stood 2 away and the reach is 1.5, so a short step suffices. Anything further would
    // mean that the player wandered off during the fruitless fight.
    EXPECT_LE(glm::distance(p.Position(), at), 2.0F);
    Run(AutoFightAttack::kGiveUpIgnoreTime - 5);
    EXPECT_NE(p.currentTarget(), &wolf);
    // A monster that loses health keeps the fight on it, also after it has healed.
    ASSERT_TRUE(RunUntil([&] { return p.currentTarget() == &wolf; }, AutoFightAttack::kGiveUpIgnoreTime));
    constexpr int kHealsAt = 20;
    for (int second = 0; second < AutoFightAttack::kNoHarmGiveUpTime * 3; ++second) {
        // Loses 1 health a second but jumps to 100 at second 20, then falls to 99, 98 and so on.
        // These losses must count although the health may still be above its earlier low; measured
        // against that low, the fight could be given up.
        wolf.hp = second == kHealsAt ? 100 : wolf.hp - 1;
        Run(1);
    }
    EXPECT_EQ(p.currentTarget(), &wolf);
}

/// The server of a hunting ground: wolves that three blows kill, that drop loot a second after they die and come back
/// elsewhere, now and then in a cage that nobody reaches; and one boar that no blow hurts.
TEST_F(AutoFightTest, TenMinutesOfFightingAmongMonstersThatDieAndComeBackNeverStall) {
    WallIn(30, 20);
    OpenMap();
    // The order matters, since spawning picks a ground by index: the first three are open, and the
    // last lies inside the cage.
    for (const auto& [col, row] : {std::pair{8, 8}, {8, 32}, {20, 20}, {30, 20}}) {
        scene->AddFindMonsterPosition(CenterOf(col, row));
    }
    auto& p = Enter(CenterOf(10, 20));
    // A fixed seed makes the places where monsters come back repeatable.
    engine::Random::Seed(7);
    const SkillTmpl& slash = *SkillTmpl::Find(kSlash);
    std::int32_t nextUid = 100;
    std::int64_t nextSerial = 1000;
    std::int32_t caged = 0;
    const auto spawn = [&] {
        const std::int32_t uid = nextUid++;
        // Holds at most one wolf in the cage at a time. The first six uids are 100 to 105, and 105
        // is a multiple of 7, so the cage is occupied from the start.
        if (uid % 7 == 0 && !scene->GetUnit(caged)) {
            caged = uid;
            return AddCreature(uid, kWolf, CenterOf(30, 20)).uid;
        }
        // Around one of the grounds that can be reached.
        for (;;) {
            const Vec2 ground = (*scene->FindMonsterPositions())[engine::Random::Range(0, 3)];
            const Vec2 at = ground + Vec2(engine::Random::Range(-4.0F, 4.0F), engine::Random::Range(-2.0F, 2.0F));
            // A spot is drawn again until it lies inside the map's border, on free ground and well
            // away from the middle of the cage.
            const bool inside = at.x > CenterOf(1, 2).x && at.x < CenterOf(kCols - 2, 2).x && at.y > CenterOf(1, 2).y &&
                                at.y < CenterOf(1, kRows - 2).y;
            if (inside && !IsBlockedAt(at) && glm::distance(at, CenterOf(30, 20)) > 3) {
                return AddCreature(uid, kWolf, at).uid;
            }
        }
    };
    for (int i = 0; i < 6; ++i) spawn();
    // The blows below skip this boar, so the fight has to give it up by itself, again and again,
    // to get on.
    const std::int32_t ghost = AddCreature(99, kBoar, CenterOf(14, 26)).uid;

    std::vector<std::pair<std::int32_t, double>> dying;
    float lastCastAt = -1;
    auto lastPickup = p.prePickupItemTime;
    int kills = 0;
    int pickups = 0;
    double lastProgress = 0;
    double longestStall = 0;
    // Called at each kill and pickup; keeps the longest gap between two of them.
    const auto progress = [&](double now) {
        longestStall = std::max(longestStall, now - lastProgress);
        lastProgress = now;
    };
    p.StartAutoFight();
    for (int frame = 0; frame < 600 * 64; ++frame) {
        RunFrames();
        player->OnPlayerActorUpdate(kDt);
        const double now = engine::Clock::RealTime();
        ASSERT_FALSE(IsBlockedAt(p.Position()));

        const auto cast = p.preCastSkillTime.find(kSlash);
        // A cast shows only as a changed time for the skill, so comparing with the last one seen
        // counts each cast once.
        if (cast != p.preCastSkillTime.end() && cast->second != lastCastAt) {
            lastCastAt = cast->second;
            CEntity* target = scene->GetUnit(p.playerSyncOpration.cast().dwTargetRoleID);
            // Plays the server's check: a blow lands only on a living target within reach at this
            // moment.
            if (target && target->uid != ghost && !target->Dead() && !p.IsOutOfSkillAreaRange(slash, *target)) {
                // From 100 health, for example, the blows leave 60, 20 and then -20, so the third
                // one kills.
                target->hp -= 40;
                if (target->hp <= 0) {
                    target->dwState |= Constants::ES_Dead;
                    dying.emplace_back(target->uid, now);
                    ++kills;
                    progress(now);
                }
            }
        }
        // Deaths are appended in order of time, so the front is always the oldest. The loot is
        // dropped before the unit is removed, because its position is read from it.
        while (!dying.empty() && dying.front().second + 1 <= now) {
            const CEntity* dead = scene->GetUnit(dying.front().first);
            if (dead) Drop(++nextSerial, dead->Position());
            scene->RemoveUnit(dying.front().first);
            dying.erase(dying.begin());
            spawn();
        }
        if (p.prePickupItemTime != lastPickup) {
            lastPickup = p.prePickupItemTime;
            for (const auto& item : scene->lootList().Items()) {
                if (item && glm::distance(item->Position(), p.Position()) <= 0.5F) {
                    PickUp(item->n64_serial);
                    ++pickups;
                    progress(now);
                    // Taking the item changes the list being walked, so the loop must end here. It
                    // also limits each pickup to one item.
                    break;
                }
            }
        }
    }
    // Counts the stretch since the last kill or pickup, which would otherwise hide a fight that
    // stalled until the end.
    progress(engine::Clock::RealTime());
    EXPECT_TRUE(p.IsInAutoFight());
    EXPECT_GT(kills, 100);
    EXPECT_GT(pickups, kills / 2);
    // Twice the give-up time leaves room for one full futile fight with the boar and the way to
    // the next monster.
    EXPECT_LT(longestStall, AutoFightAttack::kNoHarmGiveUpTime * 2);
}

TEST_F(AutoFightTest, IgnoredItemsExpireOnTheirOwn) {
    Enter(CenterOf(5, 20));
    AutoPickItem pick(*player);
    pick.AddIgnorePickItem(11, 60);
    pick.AddIgnorePickItem(12, 10);
    // The later call replaces the wait of 10 with 1, so after two seconds item 12 has expired
    // while item 11 still has most of its 60 left.
    pick.AddIgnorePickItem(12, 1);
    Run(2);
    pick.RemoveExpiredIgnorePickItems();
    ASSERT_EQ(pick.ignorePickItems().size(), 1U);
    EXPECT_TRUE(pick.ignorePickItems().contains(11));
}

}  // namespace
}  // namespace game::test
