/*
 * Checks how the data cache keeps the role's skills and titles: cooldowns, the table row of each
 * learnt skill, the automatic casting order, red points and the saved choice for automatic fights.
 * Tests load a block as the server sends it, apply single changes and compare return values with
 * what the fixture's diary, error log and interface recorded. Changes that arrive before their
 * block are refused, so the loading helpers come first wherever a change is meant to succeed.
 */
#include <climits>
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "engine/platform/Preferences.h"
#include "gameConfigs/SkillTmpl.h"
#include "gameCore/state/ModelFixture.h"
#include "gameProtocal/role/Attributes.h"
#include "support/TempFolder.h"

namespace game {
namespace {

using data::config::SkillTmpl;
using testing::ElementsAre;
using testing::IsEmpty;

// Skill 11 levels up at proficiency 50 from role level 5; 12 is released by itself; 13 has no row at its level.
constexpr std::string_view kSkills = R"({"data": [
    {"id": 1101, "skillName": "Slash", "useLv": 5, "nextSkill": 1102, "proficiency": 50, "skillPriority": 2147483647},
    {"id": 1102, "skillName": "Slash", "skillPriority": 3},
    {"id": 1201, "skillName": "Aura", "skillReleaseState": 1, "skillPriority": 9},
    {"id": 1401, "skillName": "Bolt", "skillPriority": -2147483648},
    {"id": 1501, "skillName": "Ward", "skillPriority": 4}
]})";

// Takes the skill id, not the row id. A row id is the skill id times 100 plus the level, so skill
// 11 at level 2 has row 1102.
nolt::tagSkillMsgInfo Skill(std::int32_t id, std::int32_t level = 1, std::int32_t coolDownMs = 0,
                            std::int32_t proficiency = 0) {
    return {.dwID = id, .nLevel = level, .nCoolDown = coolDownMs, .nProficiency = proficiency};
}

class DataCacheSkillsTest : public test::ModelTest {
protected:
    DataCacheSkillsTest() { SkillTmpl::AddConfigsByJson(kSkills); }
    ~DataCacheSkillsTest() override { SkillTmpl::ClearConfigs(); }

    // The role id 42 ends up in the key under which the fight skills are saved.
    static void LoadRole(std::int32_t level, std::array<std::int32_t, 3> titles = {}) {
        nolt::NET_SIS_get_role_init_state_att role{};
        role.dwRoleId = 42;
        role.nLevel = level;
        role.u16ActTitleID0 = titles[0];
        role.u16ActTitleID1 = titles[1];
        role.u16ActTitleID2 = titles[2];
        cache().InitPlayerRoleAttData(std::move(role));
    }

    static void LoadSkills(std::vector<nolt::tagSkillMsgInfo> skills) {
        nolt::NET_SIS_get_role_init_state_skill block;
        block.Skill = std::move(skills);
        cache().InitPlayerRoleSkillList(std::move(block));
    }

    // Gives row ids, so a result also shows at which level a skill was taken into the order.
    static std::vector<std::int32_t> Sequence() {
        std::vector<std::int32_t> ids;
        for (const SkillTmpl* row : cache().PlayerRoleSkillSequence()) ids.push_back(row->id);
        return ids;
    }
};

TEST_F(DataCacheSkillsTest, TheListStartsEachCooldownFromNow) {
    // Moves the clock on first, so that an end time counted from now differs from one counted from
    // zero.
    RunSeconds(2);
    const auto now = static_cast<float>(engine::Clock::RealTime());
    LoadSkills({Skill(11, 1, 0), Skill(15, 1, 4000)});
    // x is the share of the cooldown that passes in a second, y the moment it ends. 4000 ms give 1
    // / 4 = 0.25 and now + 4; no cooldown gives 0 and now, an unknown skill two zeros.
    EXPECT_EQ(cache().GetRoleSkillCoolDown(11), engine::Vec2(0, now));
    EXPECT_EQ(cache().GetRoleSkillCoolDown(15), engine::Vec2(0.25F, now + 4));
    EXPECT_EQ(cache().TryGetRoleSkillCoolDownEndTime(15), now + 4);
    EXPECT_EQ(cache().GetRoleSkillCoolDown(99), engine::Vec2(0, 0));
    // The cooldowns are told before the list itself, one by one in its order.
    EXPECT_THAT(diary.Take(),
                ElementsAre(sulo::Format("cd 11 0 {0}", now), sulo::Format("cd 15 0.25 {0}", now + 4), "skills"));

    // A negative duration must give the speed 0, not 1 / -1.
    cache().UpdateRoleSkillCoolDown(15, -1, now);
    EXPECT_EQ(cache().GetRoleSkillCoolDown(15).x, 0);
}

TEST_F(DataCacheSkillsTest, ALearntSkillHasTheRowOfItsLevelAndNoneAtALevelOutOfRange) {
    // None of the last three leads to a row: INT_MAX is far beyond any level, level -1 would be
    // 1400 - 1 = 1399, and INT_MAX times 100 does not fit 32 bits. Skill 15, asked for below, has
    // a row but is not learnt.
    LoadSkills({Skill(11, 2), Skill(12, INT_MAX), Skill(14, -1), Skill(INT_MAX, 1)});
    ASSERT_NE(cache().GetRoleSkillTmpl(11), nullptr);
    EXPECT_EQ(cache().GetRoleSkillTmpl(11)->id, 1102);
    for (const std::int32_t skillId : {12, 14, INT_MAX, 15}) EXPECT_EQ(cache().GetRoleSkillTmpl(skillId), nullptr);
}

TEST_F(DataCacheSkillsTest, ChangesToUnknownOrKnownSkillsAreRefusedAndLogged) {
    // Without a list both changes are refused silently; the errors checked further down hold
    // nothing of these two calls.
    EXPECT_FALSE(cache().UpdateRoleSkill(nolt::NET_SIS_add_skill{.Skill = Skill(11)}));
    EXPECT_FALSE(cache().UpdateRoleSkill(nolt::NET_SIS_remove_skill{.dwSkillID = 11}));
    EXPECT_EQ(cache().GetRoleSkillIndex(11), -1);
    LoadSkills({Skill(11), Skill(15)});
    diary.Take();

    EXPECT_FALSE(cache().UpdateRoleSkill(nolt::NET_SIS_add_skill{.Skill = Skill(11)}));
    EXPECT_FALSE(cache().UpdateRoleSkill(nolt::NET_SIS_remove_skill{.dwSkillID = 12}));
    EXPECT_FALSE(cache().UpdateRoleSkill(nolt::NET_SIS_update_skill{.Skill = Skill(12)}));
    // This message carries a row id, 1201, where the others carry the skill id. It is led back to
    // skill 12, which is not learnt.
    EXPECT_FALSE(cache().UpdateRoleSkill(nolt::NET_S2C_skill_auto_use{.dwSkillId = 1201, .bAutoUse = true}));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("add skill failed id[11] conflit!"),
                                          testing::HasSubstr("remove skill failed id[12]!"),
                                          testing::HasSubstr("update skill failed id[12]!"),
                                          testing::HasSubstr("UpdateRoleSkill failed id[1201] not found!")));
    // The flag that is stored already changes nothing either.
    EXPECT_FALSE(cache().UpdateRoleSkill(nolt::NET_S2C_skill_auto_use{.dwSkillId = 1101, .bAutoUse = false}));
    EXPECT_THAT(diary.Take(), IsEmpty());

    EXPECT_TRUE(cache().UpdateRoleSkill(nolt::NET_S2C_skill_auto_use{.dwSkillId = 1101, .bAutoUse = true}));
    EXPECT_TRUE(cache().GetRoleSkill(11)->bAutoUse);
    EXPECT_TRUE(cache().UpdateRoleSkill(nolt::NET_SIS_update_skill{.Skill = Skill(11, 2)}));
    EXPECT_EQ(cache().GetRoleSkill(11)->nLevel, 2);
    EXPECT_TRUE(cache().UpdateRoleSkill(nolt::NET_SIS_remove_skill{.dwSkillID = 15}));
    EXPECT_TRUE(cache().UpdateRoleSkill(nolt::NET_SIS_add_skill{.Skill = Skill(12)}));
    EXPECT_EQ(cache().GetRoleSkillIndex(12), 1);
    // A change to one skill is told with its id, a change in the number of skills as a new list.
    // Skill 15 left index 1 free and skill 12, added at the end, took it.
    EXPECT_THAT(diary.Take(), ElementsAre("skill 11", "skill 11", "skills", "skills"));
}

TEST_F(DataCacheSkillsTest, TheAutomaticOrderSkipsSelfReleasedSkillsAndMissingRowsAndPutsHighPriorityFirst) {
    LoadSkills({Skill(14), Skill(12), Skill(11), Skill(13), Skill(15)});
    // Skill 12 is left out for its release state and 13 for its missing row. The others follow by
    // priority, not by the order in which they were loaded.
    EXPECT_THAT(Sequence(), ElementsAre(1101, 1501, 1401));
    cache().UpdateRoleSkill(nolt::NET_SIS_update_skill{.Skill = Skill(11, 2)});
    // At level 2 skill 11 uses row 1102 with priority 3, which puts it behind row 1501 with 4. The
    // order has to be rebuilt when a level changes.
    EXPECT_THAT(Sequence(), ElementsAre(1501, 1102, 1401));
    // The two priorities are the largest and the smallest 32-bit values. Their difference does not
    // fit an int, so a comparison by subtraction could return the wrong sign.
    EXPECT_LT(DataCache::SkillSequencePriorityComparison(*SkillTmpl::Find(1101), *SkillTmpl::Find(1401)), 0);
    EXPECT_GT(DataCache::SkillSequencePriorityComparison(*SkillTmpl::Find(1401), *SkillTmpl::Find(1101)), 0);
}

TEST_F(DataCacheSkillsTest, TheRedPointShowsASkillThatTheRoleCanRaise) {
    struct Case {
        std::int32_t roleLevel;
        nolt::tagSkillMsgInfo skill;
        bool isOpen;
    };
    // Opening needs a next row, the role level of the current row (5) and its proficiency (50),
    // both inclusive. The second and third case each miss one of them by 1.
    const Case cases[] = {
        {5, Skill(11, 1, 0, 50), true},  {4, Skill(11, 1, 0, 50), false},
        {5, Skill(11, 1, 0, 49), false}, {5, Skill(11, 2, 0, 80), false},  // the highest level
        {5, Skill(13, 1, 0, 80), false},                                   // no row
    };
    for (const Case& c : cases) {
        LoadRole(c.roleLevel);
        // Drops what loading the role may have caused, leaving only the refresh under test.
        ui->redpoints.clear();
        cache().RefreshSkillLevupRedpoint(c.skill);
        const std::string key = sulo::Format("RoleHead.RoleSkill.{0}", c.skill.dwID);
        EXPECT_THAT(ui->redpoints, ElementsAre((c.isOpen ? "open " : "close ") + key))
            << c.roleLevel << " " << c.skill.nLevel << " " << c.skill.nProficiency;
    }

    LoadSkills({Skill(11, 1, 0, 60), Skill(15)});
    ui->redpoints.clear();
    cache().RefreshAllSkillLevupRedpoint();
    // The role still has level 5 from the last case, so 60 of 50 opens skill 11, and skill 15 has
    // no next row. The list is walked from its end.
    EXPECT_THAT(ui->redpoints, ElementsAre("close RoleHead.RoleSkill.15", "open RoleHead.RoleSkill.11"));
}

TEST_F(DataCacheSkillsTest, TheAutomaticFightSkillsAreKeptPerRoleAndAnEmptyChoiceBringsBackTheDefaults) {
    // Declared before the preferences, so the folder is destroyed after them.
    const ::test::TempFolder folder;
    engine::Preferences preferences{folder / "preferences"};
    // The defaults are ids joined by "-"; a part that is no number is skipped.
    GAMECFG::Instance().autoFightSkills = "11-x-15";
    LoadRole(1);
    EXPECT_THAT(cache().GetOpenAutoFightSkills(), ElementsAre(11, 15));

    cache().UpdateOpenAutoFightSkills({14, 12});
    // The ids are saved in ascending order, whatever order they were given in.
    EXPECT_EQ(preferences.GetText("openAutoFightSkills-42"), "12-14");
    // Forgetting the role and loading it again makes the next check read the saved choice, not the
    // one in memory.
    cache().ClearData();
    LoadRole(1);
    EXPECT_THAT(cache().GetOpenAutoFightSkills(), ElementsAre(12, 14));

    cache().UpdateOpenAutoFightSkills({});
    EXPECT_EQ(preferences.GetText("openAutoFightSkills-42"), "");
    cache().ClearData();
    LoadRole(1);
    EXPECT_THAT(cache().GetOpenAutoFightSkills(), ElementsAre(11, 15));
}

TEST_F(DataCacheSkillsTest, TitleSlotsChangeOnlyForTheOwnBroadcastOfAValidSlot) {
    EXPECT_EQ(cache().playerTittleId0(), 0);
    cache().UpdateRoleTitle(nolt::NET_SIS_role_title_change_broad{.nIndex = 0, .dwTitleID = 5});
    LoadRole(1, {5, 0, 7});
    diary.Take();
    // Only this call changes something: slot 1 goes from 0 to 6. Slot 2 holds 7 already, and 3 and
    // -1 lie outside the slots 0 to 2.
    cache().UpdateRoleTitle(nolt::NET_SIS_role_title_change_broad{.nIndex = 1, .dwTitleID = 6});
    cache().UpdateRoleTitle(nolt::NET_SIS_role_title_change_broad{.nIndex = 2, .dwTitleID = 7});
    cache().UpdateRoleTitle(nolt::NET_SIS_role_title_change_broad{.nIndex = 3, .dwTitleID = 8});
    cache().UpdateRoleTitle(nolt::NET_SIS_role_title_change_broad{.nIndex = -1, .dwTitleID = 8});
    EXPECT_THAT(diary.Take(), ElementsAre("title use 6"));
    EXPECT_EQ(cache().playerTittleId1(), 6);
    EXPECT_EQ(cache().playerTittleId2(), 7);
}

TEST_F(DataCacheSkillsTest, OwnedTitlesChangeOnlyOnceTheListCame) {
    EXPECT_FALSE(cache().UpdateRoleTitle(nolt::title::NET_SIS_net_titles{.dw_title_id = 3}));
    EXPECT_FALSE(cache().UpdateRoleTitle(nolt::title::NET_SIS_delete_title{.dw_title_id = 3}));
    nolt::title::NET_SIS_get_role_titles block;
    block.byData = {{.dwTitleID = 3, .dwTime = 1}};
    cache().InitPlayerRoleTitleList(std::move(block));
    // An owned title is added a second time and not merged. The list then holds times 1 and 2, the
    // deletion takes out the later entry, and the one with time 1 stays.
    EXPECT_TRUE(cache().UpdateRoleTitle(nolt::title::NET_SIS_net_titles{.dw_title_id = 3, .dw_time = 2}));
    EXPECT_TRUE(cache().UpdateRoleTitle(nolt::title::NET_SIS_delete_title{.dw_title_id = 3}));
    EXPECT_FALSE(cache().UpdateRoleTitle(nolt::title::NET_SIS_delete_title{.dw_title_id = 4}));
    ASSERT_EQ(cache().PlayerRoleTitleList()->size(), 1);
    EXPECT_EQ(cache().PlayerRoleTitleList()->front().dwTime, 1);
    EXPECT_THAT(diary.Take(), ElementsAre("titles", "title list", "title list"));
    cache().ClearData();
    EXPECT_EQ(cache().PlayerRoleTitleList(), nullptr);
    EXPECT_EQ(cache().PlayerRoleSkillList(), nullptr);
}

}  // namespace
}  // namespace game
