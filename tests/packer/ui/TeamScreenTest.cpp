/*
 * Checks the team window and the list of teams, packed from the content, with data chosen to be
 * long. The fixture makes role 100 the player and builds the GameUI singleton over the shared
 * DataCache. JoinTeam then puts six more members into the shared caches, and OpenView makes a view
 * from its template under the view manager. The team has to be joined before its window is made,
 * since the test sends the window nothing afterwards. Parts are then found by path and measured
 * page by page.
 */
#include <string>
#include <vector>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Template.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/CustomListView.h"
#include "gameCore/app/Constants.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/GameViewManager.h"
#include "gameCore/views/social/TeamListItem.h"
#include "gameCore/views/social/TeamListView.h"
#include "gameCore/views/social/TeamView.h"
#include "packer/ui/InterfacePlans.h"
#include "packer/ui/PackedScreen.h"
#include "sulo.CoreModule/CodingHelper.h"

namespace packer {
namespace {

using game::DataCache;
using game::DataPool;

const std::string kTeamView = "Canvas/views/TeamView";
const std::string kTeamList = "Canvas/views/TeamListView";
// Built from kTeamView, which must stay above it: constants of one source file are set up in the
// order they are written.
const std::string kMembers = kTeamView + "/body/members";

/// The in-game interface packed from the content, with the team window and the team list as a role of a long name
/// sees them in a team of seven. The paper dolls stay empty: their parts come from bundles that these screens do
/// without.
class TeamScreen : public PackedScreen {
protected:
    TeamScreen() : PackedScreen(engine::Screen::kDefaultSize) {
        Open(PlanInterface(DAVO_CONTENT_DIR));
        DataCache::ClearInstance();
        nolt::NET_SIS_get_role_init_state_att role;
        // The message holds the name as encoded text, so it is written into the field by the
        // helper and not assigned.
        sulo::CodingHelper::EncodeUnicode("Wilhelmina", role.sz_role_name);
        role.dwRoleId = 100;
        role.eClassType = 1;
        role.nLevel = 47;
        // Sized up to ERA_End and filled with zeros, so each attribute index below that has a
        // value.
        role.nAtt.assign(game::Constants::ERA_End, 0);
        DataCache::Instance().InitPlayerRoleAttData(role);
        game::GameUI::CreateInstance(*library.Find<engine::Template>("gameui"));
        root = game::GameUI::Instance();
        RunFrames();
        TakeErrors();
    }

    ~TeamScreen() override {
        // The interface ends before the cache it reads from.
        game::GameUI::DestoryInstance();
        DataCache::ClearInstance();
    }

    const engine::Node& ScreenRoot() const override { return root->GetNode(); }

    /// The view made from its bundle, as the view manager does on its first opening.
    void OpenView(const std::string& name) {
        // The view manager's node becomes the parent, which is why the views are found below
        // "Canvas/views".
        library.Find<engine::Template>(name)->Instantiate(&root->viewManager->GetNode());
        RunFrames(2);
        TakeErrors();
    }

    /// The role leads six others of long names, one of them away.
    static void JoinTeam() {
        const std::vector<std::string> names{"Bartholomew", "Evangeline", "Maximilian",
                                             "Gwendolyn",   "Leopoldine", "Ferdinand"};
        // The list of members starts with role 100, the leader, and the loop appends the other six
        // behind it.
        nolt::team::NET_SIS_team_leader_set team{.dwTeamID = 9, .dwRoleID = {100}};
        for (std::size_t i = 0; i < names.size(); ++i) {
            // Six passes give the ids 101 to 106, levels 100 to 105, so three digits wide, and the
            // classes 1, 2, 3, 4, 1, 2. The pass with i = 2 is offline: role 103, who is fourth in
            // the team behind the leader and so lands on card "member3".
            const auto id = static_cast<std::int32_t>(101 + i);
            DataPool::Instance().SetRoleName(id, names[i]);
            nolt::team::NET_SIS_role_state_to_team state;
            state.dw_role_id = id;
            state.nLevel = static_cast<std::int16_t>(100 + i);
            state.eClassEx = static_cast<std::uint8_t>(1 + i % 4);
            state.b_online = i != 2;
            DataCache::Instance().OnRemoteUpdateTeamMember(state);
            team.dwRoleID.push_back(id);
        }
        // Sent last, when each id in the team already has its name and state.
        DataCache::Instance().UpdatePlayerTeamData(team);
    }

    /// Every card of the page, every button and the count read well.
    void ExpectTeamWindowReadable() const {
        ExpectReadable(kTeamView + "/body/count");
        // A page has five cards, numbered from 0 on each page. Cards that are hidden are passed
        // over.
        for (int i = 0; i < 5; ++i) {
            const std::string card = kMembers + "/member" + std::to_string(i);
            if (!Part(card).IsShownInTree()) continue;
            ExpectReadable(card, true);
            // A free place shows an invite button in place of a member, so there is no name, level
            // or class to look for.
            if (Part(card + "/invite").IsShownInTree()) {
                ExpectReadable(card + "/invite/caption");
                continue;
            }
            ExpectReadable(card + "/name");
            ExpectReadable(card + "/level");
            ExpectReadable(card + "/prof");
            if (Part(card + "/offline").IsShownInTree()) ExpectReadable(card + "/offline/caption");
        }
        ExpectApart({kMembers, kTeamView + "/body/foot"});
    }

    game::GameUI* root = nullptr;
};

TEST_F(TeamScreen, TheTeamWindowShowsItsCardsCountAndButtonsReadableOnBothPages) {
    ASSERT_NE(root, nullptr);
    JoinTeam();
    OpenView("TeamView");
    auto& view = *Part(kTeamView).GetComponent<game::TeamView>();
    // The leader and six others make 7 of the 10 places.
    EXPECT_EQ(Part(kTeamView + "/body/count").GetComponent<engine::Label>()->Text(), "队伍人数(7/10)");
    EXPECT_TRUE(Part(kMembers + "/member3/offline").IsShownInTree());
    ExpectTeamWindowReadable();
    ExpectReadable(kTeamView + "/body/foot/paging/pageDown", true);
    Screenshot("team-window");

    view.OnTeamMembersPageDown();
    RunFrames(2);
    ExpectTeamWindowReadable();
    ExpectReadable(kTeamView + "/body/foot/paging/pageUp", true);
    // The first page takes five of the seven members, which leaves two for "member0" and "member1"
    // here. "member2" is the first free place and offers to invite.
    EXPECT_TRUE(Part(kMembers + "/member2/invite").IsShownInTree());
    Screenshot("team-window-page2");
}

TEST_F(TeamScreen, TheTeamListShowsItsTeamsReadableAndANoteWhenThereIsNone) {
    ASSERT_NE(root, nullptr);
    OpenView("TeamListView");
    auto& list = *Part(kTeamList).GetComponent<game::TeamListView>();
    // An empty answer, not a missing one: the note has to appear once data without teams has
    // arrived.
    list.SetTeamListData({});
    RunFrames(2);
    ExpectReadable(kTeamList + "/body/none");

    // The list's data names leaders by id alone, so their names are stored first.
    DataPool::Instance().SetRoleName(201, "Bartholomew");
    DataPool::Instance().SetRoleName(202, "Evangeline");
    nolt::team::STeamListInfo full{.dwLeaderID = 201, .byNum = 10};
    // Ten classes for ten members, the fullest row, beside a team of one for the shortest.
    full.byProfs = {1, 2, 3, 4, 1, 2, 3, 4, 1, 2};
    list.SetTeamListData(
        {.dwMatchingTeamNum = 2, .listInfos = {full, {.dwLeaderID = 202, .byNum = 1, .byProfs = {3}}}});
    RunFrames(4);
    EXPECT_FALSE(Part(kTeamList + "/body/none").IsShownInTree());
    ASSERT_EQ(list.teamList->ItemCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const auto& desc = *list.teamList->GetItemControl(i)->GetComponent<game::TeamListItem>()->desc;
        // An empty text would fit any width, so the next check means something just when there is
        // text.
        EXPECT_NE(desc.Text(), "");
        // The width the text asks for must not exceed its box; a failure prints the text that was
        // too long.
        EXPECT_LE(desc.PreferredWidth(), desc.GetRect().width) << desc.Text();
    }
    ExpectReadable(kTeamList + "/body/foot", true);
    Screenshot("team-list-window");
}

}  // namespace
}  // namespace packer
