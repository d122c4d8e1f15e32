/*
 * Checks how the data model keeps the player's team: the row of slots, the members' records, and
 * the log lines and listener calls that follow from team messages. The first fixture works on the
 * model directly, with a limit of four slots. The second feeds it server messages and reads the
 * outcome from the message log and from a counter that listens to the team. The model, the
 * configuration, the texts and the names are shared objects, so both fixtures set them up before a
 * test and tidy up after it.
 */
#include <array>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/support/WorldTest.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/state/ModelFixture.h"
#include "gameProtocal/team/Members.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Copies the slots into a vector of its own, in slot order, so that a result does not follow later
// changes of the model.
std::vector<std::int32_t> Slots() {
    const auto slots = DataCache::Instance().TeamMembers();
    return {slots.begin(), slots.end()};
}

class DataCacheTeamTest : public ::test::WorldTest {
protected:
    // The limit is set before the old model is dropped, so the model that the next Instance() call
    // builds starts out with four slots.
    DataCacheTeamTest() {
        config.teamMemberMaxNum = 4;
        DataCache::ClearInstance();
    }
    ~DataCacheTeamTest() override {
        config = savedConfig;
        DataCache::ClearInstance();
    }

    // A reference to the shared configuration, declared before the copy below because that copy is
    // made from it. Both are initialised before the constructor body sets the limit, so the copy
    // holds the earlier value.
    GAMECFG& config = GAMECFG::Instance();
    const GAMECFG savedConfig = config;
};

TEST_F(DataCacheTeamTest, SlotsKeepTheirNumberAndMembersMoveUpWhenOneLeaves) {
    DataCache& model = DataCache::Instance();
    // A 0 marks a free slot, and an empty team still has as many entries as the limit.
    EXPECT_THAT(Slots(), ElementsAre(0, 0, 0, 0));
    // One id more than there are slots: the fifth is dropped and the list does not grow.
    const std::array<std::int32_t, 5> five{1, 2, 3, 4, 5};
    model.SetTeamMembers(five);
    EXPECT_THAT(Slots(), ElementsAre(1, 2, 3, 4));
    // From 1, 2, 3, 4 the ids 3 and 4 each move up one place and a 0 fills the end, so the length
    // stays four.
    model.RemoveTeamMember(2);
    EXPECT_THAT(Slots(), ElementsAre(1, 3, 4, 0));
    model.RemoveTeamMember(9);
    EXPECT_THAT(Slots(), ElementsAre(1, 3, 4, 0));

    // A member's record takes the first free slot; with none free the record is kept all the same.
    model.OnRemoteUpdateTeamMember({.dw_role_id = 7, .b_online = true});
    EXPECT_THAT(Slots(), ElementsAre(1, 3, 4, 7));
    model.OnRemoteUpdateTeamMember({.dw_role_id = 8});
    EXPECT_THAT(TakeErrors(), ElementsAre("AddTeamMember failed!"));
    EXPECT_THAT(Slots(), ElementsAre(1, 3, 4, 7));
    // The two records are those of 7 and 8. The ids that came through SetTeamMembers have slots
    // but no records.
    EXPECT_EQ(model.TeamMembersDetail().size(), 2);

    model.OnTeamMemberOffline(7);
    // at() throws for a missing key, so this also shows that going offline keeps the record and
    // only turns its flag.
    EXPECT_FALSE(model.TeamMembersDetail().at(7).b_online);
    model.OnTeamMemberOnline(7);
    EXPECT_TRUE(model.TeamMembersDetail().at(7).b_online);

    // A hop to another server forgets the team; the server sends it again.
    model.ClearData();
    EXPECT_THAT(Slots(), ElementsAre(0, 0, 0, 0));
    EXPECT_TRUE(model.TeamMembersDetail().empty());
}

/// The team's lines in the message log and its listener, with the role 10 as the player.
class TeamLogTest : public test::ModelTest {
protected:
    // The player's record comes first, because the log speaks of role 10 as "You" and of others by
    // name. Only role 11 has a name from the start; the tests use 12 and 13 as roles whose names
    // are unknown.
    TeamLogTest() {
        GAMECFG::Instance().teamMemberMaxNum = 4;
        cache().AddTeamListener(&counter);
        cache().InitPlayerRoleAttData({.dwRoleId = kSelf});
        for (const auto& [key, text] : kTexts) StringConfig::SetValue(key, text);
        DataPool::Instance().SetRoleName(11, "Bran");
    }
    // Texts and names are held outside the fixture and would otherwise reach the tests that run
    // later.
    ~TeamLogTest() override {
        for (const auto& [key, text] : kTexts) StringConfig::SetValue(key, std::nullopt);
        DataPool::ClearInstance();
    }

    struct ChangeCounter final : engine::Object, DataCache::TeamListener {
        explicit ChangeCounter(int& count) : changes(count) {}
        void OnTeamMemberChanged() override { ++changes; }
        int& changes;
    };

    // The first id in the list is the leader: {11, 10} puts the player under role 11.
    static void Set(std::int32_t teamId, std::vector<std::int32_t> ids) {
        cache().UpdatePlayerTeamData(
            nolt::team::NET_SIS_team_leader_set{.dwTeamID = teamId, .dwRoleID = std::move(ids)});
    }

    // Empties the log as it reads it, so each expectation sees only the lines written since the
    // last call.
    std::vector<std::string> TakeRecords() { return std::exchange(ui->records, {}); }

    static constexpr std::int32_t kSelf = 10;
    // The log replaces {0} with the role's name, so "{0} leads" becomes "Bran leads" for role 11.
    static constexpr std::pair<std::string_view, std::string_view> kTexts[] = {
        {"E_Client_304", "You lead"}, {"E_Client_305", "{0} leads"}, {"E_Client_306", "{0} joined"},
        {"E_Client_307", "{0} left"}, {"E_Client_308", "You left"},  {"E_Client_310", "You joined"},
    };
    // The counter below holds a reference to this number, so a test can set it to 0 just before
    // the steps it counts.
    int changes = 0;
    ChangeCounter counter{changes};
};

TEST_F(TeamLogTest, TheTeamSetTellsAJoinALeaveAndANewLeaderOnly) {
    // A team that the player founds needs no word; one joined under another leader does.
    Set(1, {kSelf});
    EXPECT_THAT(TakeRecords(), IsEmpty());
    // Team id 0 with no members is how the player's leaving arrives.
    Set(0, {});
    EXPECT_THAT(TakeRecords(), ElementsAre("You left"));
    Set(2, {11, kSelf});
    EXPECT_THAT(TakeRecords(), ElementsAre("You joined"));
    EXPECT_EQ(cache().playerTeamLeaderId(), 11);
    EXPECT_EQ(cache().TeamMemberCount(), 2);
    // Same leader, other members: the window hears of it, the log does not.
    changes = 0;
    Set(2, {11, kSelf, 12});
    EXPECT_THAT(TakeRecords(), IsEmpty());
    EXPECT_EQ(changes, 1);
    // The members are the same three, but the player now stands first and so has become the
    // leader.
    Set(2, {kSelf, 11, 12});
    EXPECT_THAT(TakeRecords(), ElementsAre("You lead"));
    // A team id that names no team leaves the player without a leader.
    Set(-1, {kSelf, 11});
    EXPECT_EQ(cache().playerTeamLeaderId(), 0);
    EXPECT_THAT(TakeRecords(), ElementsAre("You left"));
}

TEST_F(TeamLogTest, TheLeadSwapsSlotsAndARoleWithoutASlotChangesNothing) {
    Set(2, {kSelf, 11, 12});
    TakeRecords();
    changes = 0;
    // Only the two roles named trade places: 10, 11, 12 becomes 12, 11, 10, and role 11 stays in
    // the middle.
    cache().UpdatePlayerTeamData(nolt::team::NET_SIS_change_leader{.dwLeaderID = kSelf, .dwNewLeaderID = 12});
    EXPECT_THAT(Slots(), ElementsAre(12, 11, kSelf, 0));
    // The new leader's name is not known yet: it is asked for, and the line left out.
    EXPECT_THAT(TakeRecords(), IsEmpty());
    cache().UpdatePlayerTeamData(nolt::team::NET_SIS_change_leader{.dwLeaderID = 12, .dwNewLeaderID = 11});
    EXPECT_THAT(Slots(), ElementsAre(11, 12, kSelf, 0));
    EXPECT_THAT(TakeRecords(), ElementsAre("Bran leads"));
    EXPECT_EQ(changes, 2);

    // Refused in turn: a new leader without a slot, an old leader without one, an old leader 0,
    // which must not be matched with the free last slot, and a leader replaced by itself.
    for (const auto& change : {nolt::team::NET_SIS_change_leader{.dwLeaderID = 11, .dwNewLeaderID = 99},
                               nolt::team::NET_SIS_change_leader{.dwLeaderID = 99, .dwNewLeaderID = 12},
                               nolt::team::NET_SIS_change_leader{.dwLeaderID = 0, .dwNewLeaderID = 12},
                               nolt::team::NET_SIS_change_leader{.dwLeaderID = 11, .dwNewLeaderID = 11}}) {
        cache().UpdatePlayerTeamData(change);
    }
    EXPECT_THAT(Slots(), ElementsAre(11, 12, kSelf, 0));
    EXPECT_THAT(TakeRecords(), IsEmpty());
    EXPECT_EQ(changes, 2);
}

TEST_F(TeamLogTest, AMembersRecordAddsANewcomerOnlyAndNamesItOnceKnown) {
    Set(2, {kSelf});
    cache().OnRemoteUpdateTeamMember({.dw_role_id = 13, .nLevel = 5});
    // Its name was unknown, so the join went unsaid; the next line about it names it.
    EXPECT_THAT(TakeRecords(), IsEmpty());
    DataPool::Instance().SetRoleName(13, "Cat");
    // The second record raises the level from 5 to 6 but writes no join line, although the name is
    // known by now, because role 13 already has a slot.
    cache().OnRemoteUpdateTeamMember({.dw_role_id = 13, .nLevel = 6});
    EXPECT_THAT(TakeRecords(), IsEmpty());
    EXPECT_EQ(cache().TeamMembersDetail().at(13).nLevel, 6);
    cache().ShowOtherLeaveTeam(13);
    // The player's own id writes no line here, so "Cat left" stands alone.
    cache().ShowOtherLeaveTeam(kSelf);
    EXPECT_THAT(TakeRecords(), ElementsAre("Cat left"));

    EXPECT_TRUE(cache().AddTeamMember(11));
    EXPECT_THAT(TakeRecords(), ElementsAre("Bran joined"));
    EXPECT_FALSE(cache().AddTeamMember(11));
    EXPECT_THAT(TakeErrors(), ElementsAre("AddTeamMember duplicate!"));
    // Role 13 still has its slot: ShowOtherLeaveTeam writes the line but removes nobody. The
    // refused second 11 took no slot either.
    EXPECT_THAT(Slots(), ElementsAre(kSelf, 13, 11, 0));

    changes = 0;
    cache().ClearData();
    // Clearing three members at once makes one call, not one for each slot.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(cache().TeamMemberCount(), 0);
}

}  // namespace
}  // namespace game
