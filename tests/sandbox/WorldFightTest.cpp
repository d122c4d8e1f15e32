/*
 * Plays out fights, loot, death, buffs, pets and potions through the world's own calls, and judges
 * them by the messages sent to the roles. A test spawns a creature by command, empties the links,
 * casts, lets time pass and then reads the batch. Requests are answered at once, while blows,
 * cooldowns and the creatures' own doings need Pass. Blows can miss, so tests that need a hit try
 * again a limited number of times and fail when none lands. The map files are loaded beside the
 * world to check where moves end.
 */
#include <gmock/gmock.h>

#include "SteppedWorld.h"
#include "gameConfigs/MapFile.h"
#include "gameProtocal/combat/Casts.h"
#include "gameProtocal/combat/Death.h"
#include "gameProtocal/combat/PKMode.h"
#include "gameProtocal/item/BagContents.h"
#include "gameProtocal/item/GroundItems.h"
#include "gameProtocal/pet/Pets.h"
#include "gameProtocal/role/Attributes.h"
#include "gameProtocal/role/InitState.h"
#include "gameProtocal/role/Money.h"
#include "gameProtocal/skill/Buffs.h"
#include "gameProtocal/skill/Skills.h"
#include "gameProtocal/world/MapChange.h"
#include "gameProtocal/world/Movement.h"
#include "gameProtocal/world/RemoteChanges.h"
#include "gameProtocal/world/RemoteUnits.h"
#include "sandbox/Combat.h"
#include "sandbox/RoleState.h"

namespace test {
namespace {

using namespace nolt;
using namespace std::chrono_literals;
using game::data::config::MapFile;
namespace Combat = sandbox::Combat;

// An open square of the town, with room around it, and the field's southern meadow.
constexpr std::int32_t kGoblin = 101;
// A boss: the kill test relies on its being worth a level to a beginner and on its certain drop.
constexpr std::int32_t kWarden = 108;

class WorldFightTest : public SteppedWorld {
protected:
    /// A game master's command of the role; its answer.
    std::string Command(std::string_view role, std::string_view command) {
        return mWorld.Command(mIds.at(std::string(role)), command);
    }

    /// The creature that the last spawn brought, by the record that the role's client got of it.
    std::int32_t Spawn(std::string_view role, KeptLink& link, std::int32_t tmpl) {
        // Takes everything off the link, so other messages waiting there are lost. The link must
        // be that of the role giving the command. Records left over from earlier stand first, so
        // the last one is the newcomer; without any record the id is 0.
        EXPECT_THAT(Command(role, "spawn " + std::to_string(tmpl)), testing::HasSubstr("next to"));
        const auto records = link.Taken<NET_SIS_get_remote_creature_state>();
        return records.empty() ? 0 : records.back().CreatureData.dwID;
    }

    // Sends a cast as a client would, with zeros for whatever the skill does not need. The target
    // point goes into the fields numbered 0 and 2, but the direction into 0 and 1. The answer,
    // granted or refused, arrives on the caster's link.
    void Cast(std::string_view role, std::int32_t tmplId, std::int32_t target = 0, sandbox::Point point = {},
              sandbox::Point direction = {}, std::int64_t item = 0) {
        NET_SIC_skill cast{};
        cast.dwTargetRoleID = target;
        cast.dwSkillID = tmplId;
        cast.vDesPos0 = point.x;
        cast.vDesPos2 = point.y;
        cast.vFaceDir0 = direction.x;
        cast.vFaceDir1 = direction.y;
        cast.n64ItemId = item;
        mWorld.Cast(mIds.at(std::string(role)), cast);
    }

    bool IsOpen(std::int32_t mapId, float x, float y) const {
        // Any map other than the town is looked up in the field's file, so only those two maps may
        // be asked about.
        const auto& file = mapId == kTown ? mTown : mField;
        // World coordinates are scaled to the file's hundredths, and a point outside the map
        // counts as closed.
        const auto cell = file.CellAt(x * 100, y * 100);
        return cell && file.BlockValue((*cell)[0], (*cell)[1]) != MapFile::kBlocked;
    }

    MapFile mTown = MapFile::Load(std::filesystem::path(DAVO_CONTENT_DIR) / "maps" / "ashford.json");
    MapFile mField = MapFile::Load(std::filesystem::path(DAVO_CONTENT_DIR) / "maps" / "goblin_woods.json");
};

TEST_F(WorldFightTest, ACastIsEchoedByItsTemplateAndItsBlowComesWithTheHealthBeside) {
    const auto ayla = Enter("Ayla", kTown, kSquare);
    const auto bryn = Enter("Bryn", kTown, kSquare);
    const std::int32_t goblin = Spawn("Ayla", *ayla, kGoblin);
    // Both links are emptied after the spawn, so that the counts below start with the cast itself.
    ayla->TakeAll();
    bryn->TakeAll();

    Cast("Ayla", 1001, goblin);
    const auto own = ayla->TakeAll();
    const auto echo = Of<NET_SIS_skill>(own);
    ASSERT_EQ(echo.size(), 1u);
    EXPECT_EQ(echo[0].dwSrcRoleID, mIds["Ayla"]);
    EXPECT_EQ(echo[0].dwTarRoleID, goblin);
    EXPECT_EQ(echo[0].dwSkillID, 1001) << "the template, not the skill";
    EXPECT_EQ(echo[0].dw_error_code, 0);
    const auto cooldown = Of<NET_SIS_update_skill_cool_down>(own);
    ASSERT_EQ(cooldown.size(), 1u);
    // The cast names template 1001 and the cooldown names skill 10, so a client has to match the
    // two by different ids.
    EXPECT_EQ(cooldown[0].dwSkillID, 10) << "cooldowns go by the skill";
    EXPECT_GT(cooldown[0].nCoolDown, 0);
    EXPECT_EQ(Of<NET_SIS_skill>(bryn->TakeAll()).size(), 1u) << "whoever looks on sees the cast too";

    // The blow lands after the swing, and the attribute beside it says what is left.
    Pass(1s);
    const auto seen = ayla->TakeAll();
    std::vector<NET_SIS_role_hp_change> blows;
    // The goblin may strike back within the same second, so blows on Ayla are filtered out before
    // counting.
    std::ranges::copy_if(Of<NET_SIS_role_hp_change>(seen), std::back_inserter(blows),
                         [&](const auto& blow) { return blow.dw_role_id == goblin; });
    ASSERT_EQ(blows.size(), 1u);
    EXPECT_EQ(blows[0].dw_role_id, goblin);
    EXPECT_EQ(blows[0].dwMisc, 1001);
    EXPECT_EQ(blows[0].eCause, NET_SIS_role_hp_change::ERHPCC_SkillDamage);
    // A miss is still reported, with a change of 0; a hit carries a negative change.
    EXPECT_TRUE(blows[0].bMiss ? blows[0].nHPChange == 0 : blows[0].nHPChange < 0);
    std::vector<NET_SIS_single_remote_att_change> health;
    std::ranges::copy_if(Of<NET_SIS_single_remote_att_change>(seen), std::back_inserter(health),
                         [&](const auto& change) { return change.dw_role_id == goblin; });
    ASSERT_FALSE(health.empty());
    EXPECT_EQ(health[0].eType, sandbox::RemoteAttribute::kHp);
    // The change is signed and is therefore added: from 60 health, a change of -12 leaves 48.
    // After a miss the full health is expected.
    EXPECT_EQ(health[0].nValue, Combat::StatsOf(kGoblin).maxHp + blows[0].nHPChange);
}

TEST_F(WorldFightTest, ARefusedCastTellsOnlyTheCasterWhy) {
    const auto ayla = Enter("Ayla", kTown, kSquare);
    // This goblin stays near the square. Ayla then moves 6 away from it and spawns the second one
    // beside her, which gives one target out of reach and one within it.
    const std::int32_t far = Spawn("Ayla", *ayla, kGoblin);
    ASSERT_THAT(Command("Ayla", "goto 1 15.36 18.16"), testing::HasSubstr("went"));
    const std::int32_t goblin = Spawn("Ayla", *ayla, kGoblin);
    // Makes the creatures forget her, so that their swings do not mix with the answers counted
    // below.
    ASSERT_THAT(Command("Ayla", "calm"), testing::HasSubstr("forget"));
    // The passive skill comes from a book, at the book's level.
    ASSERT_THAT(Command("Ayla", "level 5"), testing::HasSubstr("level 5"));
    // With the skill learnt, the cast of 1301 is tried on a skill she really has, and the refusal
    // is about its being passive.
    ASSERT_THAT(Command("Ayla", "learn 13"), testing::HasSubstr("learnt"));
    ayla->TakeAll();
    struct Case {
        std::string_view what;
        std::int32_t tmplId;
        std::int32_t target;
        std::int32_t code;
    };
    const std::vector<Case> cases{
        {"a skill of no table", 9999, goblin, Combat::kUnknownSkill},
        {"another class's skill", 2001, goblin, Combat::kUnknownSkill},
        {"a level not reached", 1003, goblin, Combat::kUnknownSkill},
        {"a passive skill", 1301, 0, Combat::kPassive},
        {"a creature's swing", 9001, goblin, Combat::kUnknownSkill},
        {"a target out of reach", 1001, far, Combat::kOutOfRange},
        {"a target that is not there", 1001, 123, Combat::kNoTarget},
        {"the caster itself as a foe", 1001, mIds["Ayla"], Combat::kNotAnEnemy},
    };
    // The clock stands still through all the cases, so none of the refusals can be blamed on time
    // or on a creature's move in between.
    for (const Case& c : cases) {
        Cast("Ayla", c.tmplId, c.target);
        const auto sent = ayla->TakeAll();
        const auto answer = Of<NET_SIS_skill>(sent);
        ASSERT_EQ(answer.size(), 1u) << c.what;
        EXPECT_EQ(answer[0].dw_error_code, c.code) << c.what;
        // The refusal repeats the template asked for, even one that is in no table, so that the
        // client can tell which cast failed.
        EXPECT_EQ(answer[0].dwSkillID, c.tmplId) << c.what;
        // A refused cast must not start a cooldown, or a wrong click would cost the player the
        // skill for a while.
        EXPECT_TRUE(Of<NET_SIS_update_skill_cool_down>(sent).empty()) << c.what;
    }
    // A skill cooling down is refused until it is ready again.
    Cast("Ayla", 1101);
    EXPECT_EQ(Of<NET_SIS_skill>(ayla->TakeAll()).at(0).dw_error_code, 0);
    // No time has passed since the cast above, so only its cooldown can stand in the way.
    Cast("Ayla", 1101);
    EXPECT_EQ(Of<NET_SIS_skill>(ayla->TakeAll()).at(0).dw_error_code, Combat::kCoolingDown);
    Pass(20s);
    Cast("Ayla", 1101);
    EXPECT_EQ(Of<NET_SIS_skill>(ayla->TakeAll()).at(0).dw_error_code, 0);
}

TEST_F(WorldFightTest, AKillDropsOwnedLootGivesExperienceAndTheLootGoesIntoTheBag) {
    const auto ayla = Enter("Ayla", kTown, kSquare);
    const auto bryn = Enter("Bryn", kTown, kSquare);
    const std::int32_t warden = Spawn("Ayla", *ayla, kWarden);
    EXPECT_THAT(Command("Ayla", "hp " + std::to_string(warden) + " 1"), testing::HasSubstr("1 health"));
    ayla->TakeAll();
    bryn->TakeAll();

    // The blow can miss; the warden dies at the first that lands.
    for (int tries = 0; tries < 20; ++tries) {
        // Time passes before each try so that the skill is ready again after a miss.
        Pass(2s);
        // Both healths are set anew in every round: 1 for the warden, so that whatever lands kills
        // it, and 320 for Ayla, so that she outlives its blows.
        EXPECT_THAT(Command("Ayla", "hp " + std::to_string(warden) + " 1"), testing::HasSubstr("1 health"));
        EXPECT_THAT(Command("Ayla", "hp Ayla 320"), testing::HasSubstr("320 health"));
        ayla->TakeAll();
        bryn->TakeAll();
        Cast("Ayla", 1001, warden);
        Pass(1s);
        const auto sent = ayla->TakeAll();
        if (Of<NET_SIS_role_dead>(sent).empty()) continue;
        // The client must know the state before it hears of the death. If the state message were
        // missing, PlaceOf would give the size of the batch and the check would fail as well.
        EXPECT_LT(PlaceOf<NET_SIS_set_state>(sent), PlaceOf<NET_SIS_role_dead>(sent)) << "the dead bit comes first";
        EXPECT_EQ(Of<NET_SIS_set_state>(sent).at(0).eState & Combat::kDead, Combat::kDead);
        const auto death = Of<NET_SIS_role_dead>(sent).at(0);
        EXPECT_EQ(death.dw_role_id, warden);
        EXPECT_EQ(death.dwSrcRoleID, mIds["Ayla"]);
        const auto exp = Of<NET_SIS_change_role_exp>(sent);
        ASSERT_EQ(exp.size(), 1u);
        EXPECT_EQ(exp[0].nChange, Combat::StatsOf(kWarden).exp);
        EXPECT_FALSE(Of<NET_SIS_change_role_level>(sent).empty()) << "a boss is worth a level at the start";

        const auto loot = Of<NET_SIS_synchronize_item>(sent);
        // The iterator points into loot, which is kept to the end of the round because the serial
        // and the place are needed for every pickup below.
        const auto hide = std::ranges::find(loot, 1503, &NET_SIS_synchronize_item::dw_data_id);
        ASSERT_NE(hide, loot.end()) << "the boss always drops its hide";
        EXPECT_EQ(hide->dwOwnerID, mIds["Ayla"]);
        EXPECT_NE(hide->dwPickUpTime, 0) << "others wait before they may take it";
        // Bryn is shown as many items as Ayla, though they are not his to take yet; ownership
        // limits the pickup, not the sight.
        EXPECT_EQ(Of<NET_SIS_synchronize_item>(bryn->TakeAll()).size(), loot.size());

        // Bryn may not take it yet; Ayla may, once she stands by it.
        ASSERT_THAT(Command("Bryn", sulo::Format("goto 1 {0} {1}", hide->vPos0, hide->vPos2)),
                    testing::HasSubstr("went"));
        // Bryn now stands right on the item, so distance cannot be the reason for the refusal.
        mWorld.Pickup(mIds["Bryn"], {hide->n64_serial});
        EXPECT_EQ(Of<NET_SIS_role_pickup_item>(bryn->TakeAll()).at(0).dw_error_code, Combat::kNotYours);
        // A serial well past that of the hide, which matches nothing on the ground, gets an answer
        // of its own and not that of an item owned by someone else.
        mWorld.Pickup(mIds["Ayla"], {hide->n64_serial + 1'000});
        EXPECT_EQ(Of<NET_SIS_role_pickup_item>(ayla->TakeAll()).at(0).dw_error_code, Combat::kNoSuchItem);
        ASSERT_THAT(Command("Ayla", sulo::Format("goto 1 {0} {1}", hide->vPos0, hide->vPos2)),
                    testing::HasSubstr("went"));
        // The move to the item has sent messages of its own; they are dropped so that the batch
        // below holds the pickup alone.
        ayla->TakeAll();
        mWorld.Pickup(mIds["Ayla"], {hide->n64_serial});
        const auto picked = ayla->TakeAll();
        EXPECT_EQ(Of<NET_SIS_role_pickup_item>(picked).at(0).dw_error_code, 0);
        const auto added = Of<NET_SIS_new_item_add>(picked);
        ASSERT_EQ(added.size(), 1u);
        EXPECT_EQ(added[0].Item.dw_data_id, 1503);
        EXPECT_EQ(added[0].Item.eConType, 1);
        // Bryn's client has to be told as well, or the item would go on lying there on his screen.
        EXPECT_EQ(Of<NET_SIS_role_ground_item_disappear>(bryn->TakeAll()).at(0).n64_serial.at(0), hide->n64_serial);
        // Asked again before the client heard of it, the pickup is granted once.
        mWorld.Pickup(mIds["Ayla"], {hide->n64_serial});
        // The repeated request gets code 0 again but no second item, so a client that asks twice
        // neither sees an error nor gains a copy.
        const auto again = ayla->TakeAll();
        EXPECT_EQ(Of<NET_SIS_role_pickup_item>(again).at(0).dw_error_code, 0);
        EXPECT_TRUE(Of<NET_SIS_new_item_add>(again).empty());
        // Silver goes to the purse.
        const auto silver = std::ranges::find(loot, 8'999'999, &NET_SIS_synchronize_item::dw_data_id);
        ASSERT_NE(silver, loot.end());
        ASSERT_THAT(Command("Ayla", sulo::Format("goto 1 {0} {1}", silver->vPos0, silver->vPos2)),
                    testing::HasSubstr("went"));
        mWorld.Pickup(mIds["Ayla"], {silver->n64_serial});
        const auto purse = Of<NET_SIS_bag_silver>(ayla->TakeAll());
        ASSERT_EQ(purse.size(), 1u);
        EXPECT_EQ(purse[0].n64ChangeSilver, silver->n_num);
        // The message holds both the change and the new total, and the total must be the starting
        // silver plus the pile just taken.
        EXPECT_EQ(purse[0].n64CurSilver, sandbox::kStartingSilver + silver->n_num);
        return;
    }
    // Reached only when none of the twenty tries killed the warden, since a kill returns from
    // inside the loop.
    FAIL() << "the warden never died";
}

TEST_F(WorldFightTest, ARoleKilledHearsItsKillerAndRevivesWithTheDeadBitCleared) {
    const auto ayla = Enter("Ayla", 2, {4, 4});
    const std::int32_t goblin = Spawn("Ayla", *ayla, kGoblin);
    ayla->TakeAll();
    // The command names the victim first and then the killer, so the death can be blamed on the
    // goblin without waiting for its blows.
    EXPECT_THAT(Command("Ayla", "kill Ayla " + std::to_string(goblin)), testing::HasSubstr("dead"));
    const auto sent = ayla->TakeAll();
    EXPECT_LT(PlaceOf<NET_SIS_set_state>(sent), PlaceOf<NET_SIS_role_dead>(sent));
    const auto death = Of<NET_SIS_role_dead>(sent).at(0);
    EXPECT_EQ(death.dw_role_id, mIds["Ayla"]);
    EXPECT_EQ(death.dwSrcRoleID, goblin);
    EXPECT_EQ(death.nLevel, Combat::StatsOf(kGoblin).level);
    EXPECT_EQ(death.normal_relive, 0);
    // The first attribute sent is the health, which must read 0 on the role's own client.
    EXPECT_EQ(Of<NET_SIS_single_role_att_change>(sent).at(0).nValue, 0);

    // The dead do not cast, walk or get struck again; the goblin turns away.
    Cast("Ayla", 1001, goblin);
    EXPECT_EQ(Of<NET_SIS_skill>(ayla->TakeAll()).at(0).dw_error_code, Combat::kCasterDead);
    // Five seconds would be ample for the goblin to swing again, so silence here means that it has
    // let go of the dead role.
    Pass(5s);
    EXPECT_TRUE(Of<NET_SIS_role_hp_change>(ayla->TakeAll()).empty());
    // Asks for the block that a client loads on entering. The dead bit has to be in there too,
    // because a client that reconnects never saw the death messages.
    sandbox::PacketSession::Replies block = *mWorld.RoleState(mIds["Ayla"], NET_SIC_get_role_init_state::ERIT_Att);
    const auto att = Decoded<NET_SIS_get_role_init_state_att>(block.at(0)->msgData.GetAllReadBuff());
    EXPECT_EQ(att.dwState & Combat::kDead, Combat::kDead) << "a client that comes back finds the role dead";

    // Back to the town, whole.
    mWorld.Revive(mIds["Ayla"], {NET_SIC_role_revive::ERRT_ReturnCity, 0, 0, false});
    const auto revived = ayla->TakeAll();
    ASSERT_FALSE(Of<NET_SIS_set_state>(revived).empty());
    EXPECT_EQ(Of<NET_SIS_set_state>(revived).at(0).eState & Combat::kDead, 0);
    EXPECT_LT(PlaceOf<NET_SIS_set_state>(revived), PlaceOf<NET_SIS_role_revive>(revived));
    EXPECT_EQ(Of<NET_SIS_role_revive>(revived).at(0).dw_error_code, 0);
    // One message carries several attributes at once, and the first is the health, back at the
    // maximum of a level 1 warrior.
    const auto whole = Of<NET_SIS_mutiple_role_att_change>(revived).at(0).value;
    EXPECT_EQ(whole.at(0).nValue, sandbox::VitalsOf(1, 1).maxHp);
    // She died on map 2, so reviving in the town also needs a change of map.
    EXPECT_EQ(Of<NET_SIS_goto_new_map>(revived).at(0).dwMapID, kTown);
    // She is alive again by now, so a second request is refused and changes nothing.
    mWorld.Revive(mIds["Ayla"], {});
    EXPECT_EQ(Of<NET_SIS_role_revive>(ayla->TakeAll()).at(0).dw_error_code, Combat::kNotDead);
}

TEST_F(WorldFightTest, CreaturesChaseStrikeBackAndGiveUpFarFromHome) {
    const auto ayla = Enter("Ayla", kTown, kSquare);
    const std::int32_t goblin = Spawn("Ayla", *ayla, kGoblin);
    // Beyond its reach and within its sight.
    const sandbox::Point home = mWorld.WhereIs(goblin).value().second;
    EXPECT_THAT(Command("Ayla", sulo::Format("goto 1 {0} {1}", home.x, home.y + 2.4F)), testing::HasSubstr("went"));
    ayla->TakeAll();
    // Long enough for the goblin to notice her, close the distance and swing at least once.
    Pass(6s);
    const auto sent = ayla->TakeAll();
    const auto walks = Of<NET_SIS_synchronize_walk>(sent);
    EXPECT_TRUE(std::ranges::any_of(walks, [&](const auto& walk) { return walk.dw_role_id == goblin; }))
        << "it comes after the role";
    const auto swings = Of<NET_SIS_skill>(sent);
    ASSERT_FALSE(swings.empty());
    EXPECT_EQ(swings[0].dwSrcRoleID, goblin);
    EXPECT_EQ(swings[0].dwTarRoleID, mIds["Ayla"]);
    EXPECT_EQ(swings[0].dwSkillID, Combat::CreatureSkillOf(kGoblin, 0));
    const auto blows = Of<NET_SIS_role_hp_change>(sent);
    ASSERT_FALSE(blows.empty());
    EXPECT_EQ(blows[0].dw_role_id, mIds["Ayla"]);
    // The blow is told to all who look on, while this message brings the role's own client its new
    // health.
    EXPECT_FALSE(Of<NET_SIS_single_role_att_change>(sent).empty()) << "the own client's attribute beside it";

    // Gone far from its home, the role is forgotten: the goblin strikes no more and goes back.
    EXPECT_THAT(Command("Ayla", "goto 1 15.36 24.64"), testing::HasSubstr("went"));
    // The first two seconds are thrown away, because a swing or a chase already begun may still
    // show up in them.
    Pass(2s);
    ayla->TakeAll();
    Pass(10s);
    const auto afterwards = ayla->TakeAll();
    EXPECT_TRUE(
        std::ranges::none_of(Of<NET_SIS_skill>(afterwards), [&](const auto& s) { return s.dwSrcRoleID == goblin; }));
    // The goblin was spawned beside Ayla on the square, so being near the square again means that
    // it went home.
    EXPECT_LT(sandbox::Distance(mWorld.WhereIs(goblin).value().second, kSquare), 3.0F);
}

TEST_F(WorldFightTest, ForcedMovesEndOnOpenGround) {
    const auto ayla = Enter("Ayla", kTown, kSquare);
    // The warrior's charge in every direction, from places by walls and out in the open.
    for (const sandbox::Point from : {kSquare, sandbox::Point{8.9F, 16.6F}, sandbox::Point{11.0F, 8.9F}}) {
        // A start inside a wall would make the check of the end meaningless, so each start is
        // tested first.
        ASSERT_TRUE(IsOpen(kTown, from.x, from.y));
        for (int facing = 0; facing < 8; ++facing) {
            // Each charge begins from the same place again, since the one before has carried her
            // off.
            ASSERT_THAT(Command("Ayla", sulo::Format("goto 1 {0} {1}", from.x, from.y)), testing::HasSubstr("went"));
            ayla->TakeAll();
            Cast("Ayla", 1401, 0, {}, sandbox::FacingVector(facing));
            // Read without letting time pass: the end of the charge is settled at the cast and not
            // as she travels.
            const auto moves = Of<NET_SIS_special_move>(ayla->TakeAll());
            ASSERT_EQ(moves.size(), 1u);
            EXPECT_EQ(moves[0].eType, NET_SIS_special_move::ESMT_Assault);
            EXPECT_EQ(moves[0].dwParam, 1401);
            EXPECT_TRUE(IsOpen(kTown, moves[0].vDestPos0, moves[0].vDestPos2))
                << from.x << ", " << from.y << " facing " << facing;
            const auto where = mWorld.WhereIs(mIds["Ayla"]);
            // Without this agreement her next walk would start from a place that her client does
            // not show.
            EXPECT_FLOAT_EQ(where->second.x, moves[0].vDestPos0) << "the server holds the role where it ended";
            // Long enough for the cooldown and the mana.
            Pass(9s);
        }
    }
    // The slam throws back whoever it strikes, and never into a wall.
    EXPECT_THAT(Command("Ayla", "goto 1 15.36 12.16"), testing::HasSubstr("went"));
    EXPECT_THAT(Command("Ayla", "spawn 101 3"), testing::HasSubstr("next to"));
    ayla->TakeAll();
    // The goblins close in again between the slams, so five rounds give pushes from different
    // places and directions.
    for (int tries = 0; tries < 5; ++tries) {
        Cast("Ayla", 1201);
        Pass(1s);
        for (const auto& push : Of<NET_SIS_special_move>(ayla->TakeAll())) {
            EXPECT_EQ(push.eType, NET_SIS_special_move::ESMT_Repel);
            EXPECT_TRUE(IsOpen(kTown, push.vDestPos0, push.vDestPos2));
        }
        Pass(8s);
    }
}

TEST_F(WorldFightTest, BuffsComeStunAndGoWithTheirTime) {
    const auto ayla = Enter("Ayla", kTown, kSquare);
    Cast("Ayla", 1101);
    const auto added = Of<NET_SIS_add_role_buffer>(ayla->TakeAll());
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].dw_role_id, mIds["Ayla"]);
    EXPECT_EQ(added[0].Buff.dwBuffTypeID, Combat::kWarCry);
    EXPECT_EQ(added[0].Buff.nMaxPersistTime, 30);
    // One second more than the 30 that the buff lasts, so its removal has to fall within this
    // batch.
    Pass(31s);
    const auto removed = Of<NET_SIS_remove_role_buffer>(ayla->TakeAll());
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].dwBuffTypeID, Combat::kWarCry);

    // A charge through a goblin stuns it: the buff and the bit come and go together.
    const std::int32_t goblin = Spawn("Ayla", *ayla, kGoblin);
    for (int tries = 0; tries < 10; ++tries) {
        // The goblin may stand on either side of her, so the charge goes up or down y by comparing
        // its place with the square's 12.16. With the goblin at 13, the direction is 0, 1.
        Cast("Ayla", 1401, 0, {},
             mWorld.WhereIs(goblin).value().second.y > 12.16F ? sandbox::Point{0, 1} : sandbox::Point{0, -1});
        Pass(1s);
        const auto sent = ayla->TakeAll();
        const bool isStunned = std::ranges::any_of(Of<NET_SIS_add_role_buffer>(sent), [&](const auto& buff) {
            return buff.dw_role_id == goblin && buff.Buff.dwBuffTypeID == Combat::kStun;
        });
        if (!isStunned) {
            // Together with the second above, eight seconds pass before the next charge. She is
            // then put back on the square, because the comparison with 12.16 holds only from
            // there.
            Pass(7s);
            ASSERT_THAT(Command("Ayla", "goto 1 15.36 12.16"), testing::HasSubstr("went"));
            continue;
        }
        const auto states = Of<NET_SIS_set_state>(sent);
        ASSERT_FALSE(states.empty());
        // The last state in the batch is the one that counts, since earlier ones may belong to
        // other changes.
        EXPECT_EQ(states.back().dw_role_id, goblin);
        EXPECT_EQ(states.back().eState & Combat::kDizzy, Combat::kDizzy);
        // Outlasts the stun, so the buff's removal and the cleared bit must both be in the next
        // batch.
        Pass(3s);
        const auto later = ayla->TakeAll();
        EXPECT_FALSE(Of<NET_SIS_remove_role_buffer>(later).empty());
        const auto cleared = Of<NET_SIS_set_state>(later);
        ASSERT_FALSE(cleared.empty());
        EXPECT_EQ(cleared.back().eState & Combat::kDizzy, 0);
        return;
    }
    FAIL() << "the charge never struck the goblin";
}

TEST_F(WorldFightTest, ExperienceRaisesTheLevelWithFullHealthAndTheStoreKeepsIt) {
    const auto ayla = Enter("Ayla", kTown, kSquare);
    // The first level takes 100, so 150 leads to level 2 with 50 left over.
    EXPECT_THAT(Command("Ayla", "exp 150"), testing::HasSubstr("level 2 with 50"));
    const auto sent = ayla->TakeAll();
    const auto level = Of<NET_SIS_change_role_level>(sent);
    ASSERT_EQ(level.size(), 1u);
    EXPECT_EQ(level[0].nLevel, 2);
    EXPECT_EQ(level[0].nOldLevel, 1);
    const auto attributes = Of<NET_SIS_mutiple_role_att_change>(sent);
    ASSERT_EQ(attributes.size(), 1u);
    // Looks for the pair of attribute and value anywhere in the list, so the order of the
    // attributes does not matter here.
    EXPECT_THAT(attributes[0].value,
                testing::Contains(testing::FieldsAre(sandbox::OwnAttribute::kMaxHp, sandbox::VitalsOf(1, 2).maxHp)));
    // Read from the store and not from the world, so this shows that the gain was written down at
    // once.
    EXPECT_EQ(mStore.FindRole(mIds["Ayla"])->level, 2);
    EXPECT_EQ(mStore.FindRole(mIds["Ayla"])->exp, 50);
    EXPECT_THAT(Command("Ayla", "level 99"), testing::HasSubstr("1 to 60"));
}

TEST_F(WorldFightTest, TheSwitchesOfPkModeAutomaticUsePetAndHanging) {
    const auto mage = Enter("Maelis", 2, {4, 4}, 2);
    mWorld.ChangePkMode(mIds["Maelis"], {NET_SIS_get_role_init_state_att::ERolePK_All});
    EXPECT_EQ(Of<NET_SIS_change_pk_state>(mage->TakeAll()).at(0).ePKState,
              NET_SIS_get_role_init_state_att::ERolePK_All);
    // 9 is none of the modes. The reply carries the error together with the mode still in force,
    // so the client can put its switch back.
    mWorld.ChangePkMode(mIds["Maelis"], {9});
    const auto refused = Of<NET_SIS_change_pk_state>(mage->TakeAll()).at(0);
    EXPECT_EQ(refused.dwError, Combat::kUnknownMode);
    EXPECT_EQ(refused.ePKState, NET_SIS_get_role_init_state_att::ERolePK_All);

    // A switch skill, once on, is cast by the world whenever it is ready and its buff is gone.
    mWorld.SetAutoUse(mIds["Maelis"], {0, 2501, true});
    const auto on = Of<NET_S2C_skill_auto_use>(mage->TakeAll()).at(0);
    EXPECT_EQ(on.dwError, 0);
    EXPECT_TRUE(on.bAutoUse);
    Pass(200ms);
    const auto sent = mage->TakeAll();
    EXPECT_EQ(Of<NET_SIS_skill>(sent).at(0).dwSkillID, 2501);
    EXPECT_EQ(Of<NET_SIS_add_role_buffer>(sent).at(0).Buff.dwBuffTypeID, Combat::kManaShield);
    // Skill 2001 is one she casts by hand, so asking for automatic use must be refused, not
    // stored.
    mWorld.SetAutoUse(mIds["Maelis"], {0, 2001, true});
    EXPECT_EQ(Of<NET_S2C_skill_auto_use>(mage->TakeAll()).at(0).dwError, Combat::kUnknownSkill)
        << "only a switch skill switches";

    // No pet to order yet; the taoist's wyvern comes, follows and obeys.
    const auto taoist = Enter("Oswin", 2, {4.5F, 4}, 3);
    mWorld.OrderPet(mIds["Oswin"], {pet::NET_SIC_pet_start_fighting::EPFT_Sleep});
    EXPECT_EQ(Of<pet::NET_SIS_pet_start_fighting>(taoist->TakeAll()).at(0).dwError, Combat::kNoPet);
    // The pet arrives with the cast itself, so its records are read without letting time pass.
    Cast("Oswin", 3401);
    const auto summoned = taoist->TakeAll();
    const auto pet = Of<pet::NET_SIS_add_pet>(summoned);
    ASSERT_EQ(pet.size(), 1u);
    EXPECT_EQ(pet[0].sInfo.dwTypeId, 401);
    const auto records = Of<NET_SIS_get_remote_creature_state>(summoned);
    ASSERT_EQ(records.size(), 1u);
    // A creature's target field doubles as the master's id for a pet, which is how other clients
    // learn whose it is.
    EXPECT_EQ(records[0].CreatureData.dwTargetID, mIds["Oswin"]) << "the pet names its master";
    mWorld.OrderPet(mIds["Oswin"], {pet::NET_SIC_pet_start_fighting::EPFT_Sleep});
    const auto slept = Of<pet::NET_SIS_pet_start_fighting>(taoist->TakeAll()).at(0);
    EXPECT_EQ(slept.dwError, 0);
    EXPECT_EQ(slept.eState, pet::NET_SIC_pet_start_fighting::EPFT_Sleep);

    mWorld.Hang(mIds["Oswin"], {true});
    EXPECT_TRUE(mWorld.IsHanging(mIds["Oswin"]));
    mWorld.Hang(mIds["Oswin"], {false});
    EXPECT_FALSE(mWorld.IsHanging(mIds["Oswin"]));
}

TEST_F(WorldFightTest, AHeldSpellStrikesWhileItLastsAndAStepEndsIt) {
    const auto mage = Enter("Maelis", kTown, kSquare, 2);
    const std::int32_t goblin = Spawn("Maelis", *mage, kGoblin);
    mWorld.Command(mIds["Maelis"], "calm");
    Cast("Maelis", 2201, goblin);
    // The answer to the cast is thrown away, so the strokes counted below are those that fall in
    // the 2 seconds after it.
    mage->TakeAll();
    Pass(2s);
    const auto strokes = Of<NET_SIS_role_hp_change>(mage->TakeAll());
    // The strokes are counted by whom they hit, so blows that Maelis herself takes do not add to
    // the sum.
    const auto onGoblin = std::ranges::count(strokes, goblin, &NET_SIS_role_hp_change::dw_role_id);
    EXPECT_EQ(onGoblin, 2) << "a stroke every half second until its 1.5 seconds are up";

    // Lets the cooldown run out; a refused second cast would also give no strokes and hide what
    // the step does.
    Pass(10s);
    Cast("Maelis", 2201, goblin);
    NET_SIC_mouse_walk walk{};
    walk.dwMapID = kTown;
    walk.dstPos0 = kSquare.x + 1;
    walk.dstPos2 = kSquare.y;
    // The step comes at the same moment as the cast, before any stroke is due, so not a single one
    // may land afterwards.
    mWorld.Walk(mIds["Maelis"], walk);
    mage->TakeAll();
    Pass(2s);
    const auto after = Of<NET_SIS_role_hp_change>(mage->TakeAll());
    EXPECT_EQ(std::ranges::count(after, goblin, &NET_SIS_role_hp_change::dw_role_id), 0);
}

TEST_F(WorldFightTest, ConsumablesArePaidFromTheBagAndPotionsMend) {
    const auto taoist = Enter("Oswin", kTown, kSquare, 3);
    // The bag is read from the block a client loads on entering, because the cast has to name the
    // stack by its serial.
    const sandbox::PacketSession::Replies bag =
        *mWorld.RoleState(mIds["Oswin"], NET_SIC_get_role_init_state::ERIT_Item);
    const auto items = Decoded<NET_SIS_get_role_init_state_item>(bag.at(0)->msgData.GetAllReadBuff()).byData;
    // Finds the stack by its item id; the check that follows must stop the test, since the
    // iterator is used right after it.
    const auto talisman = std::ranges::find(items, 1401, &tagItem::dw_data_id);
    ASSERT_NE(talisman, items.end());
    Cast("Oswin", 3001, mIds["Oswin"], {}, {}, talisman->n64_serial);
    const auto sent = taoist->TakeAll();
    EXPECT_EQ(Of<NET_SIS_skill>(sent).at(0).dw_error_code, 0);
    const auto spent = Of<NET_SIS_item_remove>(sent);
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_EQ(spent[0].n64_serial, talisman->n64_serial);
    // The message tells how many are left in the stack and not how many were taken, so one fewer
    // than before is expected.
    EXPECT_EQ(spent[0].n16Num, talisman->n16Num - 1);

    // A warrior has no talismans to burn, and a potion mends a wound.
    const auto ayla = Enter("Ayla", kTown, kSquare);
    // The wound comes first, since a potion drunk at full health would have nothing to mend.
    EXPECT_THAT(Command("Ayla", "hp Ayla 100"), testing::HasSubstr("100 health"));
    const sandbox::PacketSession::Replies own = *mWorld.RoleState(mIds["Ayla"], NET_SIC_get_role_init_state::ERIT_Item);
    const auto potions = Decoded<NET_SIS_get_role_init_state_item>(own.at(0)->msgData.GetAllReadBuff()).byData;
    const auto potion = std::ranges::find(potions, 1001, &tagItem::dw_data_id);
    ASSERT_NE(potion, potions.end());
    ayla->TakeAll();
    mWorld.UseItem(mIds["Ayla"], {-1, potion->n64_serial, 0, false, 0});
    const auto mended = ayla->TakeAll();
    EXPECT_EQ(Of<NET_SIS_use_item>(mended).at(0).dw_error_code, 0);
    // The heal is a positive change of 50, so the 100 health set above becomes the 150 expected on
    // the next line.
    EXPECT_EQ(Of<NET_SIS_role_hp_change>(mended).at(0).nHPChange, 50);
    EXPECT_EQ(Of<NET_SIS_single_role_att_change>(mended).at(0).nValue, 150);
}

}  // namespace
}  // namespace test
