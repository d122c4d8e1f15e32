#include <array>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/support/WorldTest.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/state/DataCache.h"
#include "gameProtocal/team/Members.h"

namespace game {
namespace {

using testing::ElementsAre;

class DataCacheTeamTest : public test::WorldTest {
protected:
    DataCacheTeamTest() {
        config.teamMemberMaxNum = 4;
        DataCache::ClearInstance();
    }
    ~DataCacheTeamTest() override {
        config = savedConfig;
        DataCache::ClearInstance();
    }

    static std::vector<std::int32_t> Slots() {
        const auto slots = DataCache::Instance().TeamMembers();
        return {slots.begin(), slots.end()};
    }

    GAMECFG& config = GAMECFG::Instance();
    const GAMECFG savedConfig = config;
};

TEST_F(DataCacheTeamTest, SlotsKeepTheirNumberAndMembersMoveUpWhenOneLeaves) {
    DataCache& model = DataCache::Instance();
    EXPECT_THAT(Slots(), ElementsAre(0, 0, 0, 0));
    const std::array<std::int32_t, 5> five{1, 2, 3, 4, 5};
    model.SetTeamMembers(five);
    EXPECT_THAT(Slots(), ElementsAre(1, 2, 3, 4));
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
    EXPECT_EQ(model.TeamMembersDetail().size(), 2);

    model.OnTeamMemberOffline(7);
    EXPECT_FALSE(model.TeamMembersDetail().at(7).b_online);
    model.OnTeamMemberOnline(7);
    EXPECT_TRUE(model.TeamMembersDetail().at(7).b_online);

    // A hop to another server forgets the team; the server sends it again.
    model.ClearData();
    EXPECT_THAT(Slots(), ElementsAre(0, 0, 0, 0));
    EXPECT_TRUE(model.TeamMembersDetail().empty());
}

}  // namespace
}  // namespace game
