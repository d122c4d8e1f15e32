/*
 * Checks the team window with its paged member rows, the menu on a row and the list of teams to
 * join. Make builds the interface for a chosen number of rows and slots and has to run before the
 * view is touched. SetTeam and Describe then change the shared DataCache directly, and the rows
 * are read back. Clicks are judged by what reaches the game channel, where Next skips to the
 * wanted message and notes the type codes it passed. The team list gets its data over the channel
 * instead, so its tests answer a request and wait.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/CustomListView.h"
#include "gameBase/UIKit/StateImage.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/support/GameChannelTest.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/MenuPopup.h"
#include "gameCore/ui/MessageBoxView.h"
#include "gameCore/ui/ShellFixture.h"
#include "gameCore/views/items/ChatView.h"
#include "gameCore/views/social/TeamListItem.h"
#include "gameCore/views/social/TeamListView.h"
#include "gameCore/views/social/TeamMemberItem.h"
#include "gameCore/views/social/TeamView.h"
#include "gameProtocal/item/OtherRoleEquipment.h"
#include "gameProtocal/role/Attributes.h"
#include "gameProtocal/social/Friends.h"
#include "gameProtocal/team/Invitations.h"
#include "gameProtocal/team/Members.h"
#include "sulo.CoreModule/CodingHelper.h"

namespace game {
namespace {

// Id 0 marks a free slot, so the ids of roles have to be other than 0.
constexpr std::int32_t kPlayerId = 5000;
constexpr std::int32_t kAyla = 5101;
constexpr std::int32_t kBron = 5102;
constexpr std::int32_t kCora = 5103;

/// A member row as the team window's template makes it, without the paper doll.
std::string Row(int i) {
    // The number goes into the ids as well as the name, since the rows share one template and a $
    // reference must lead to its own row: Row(2) links $name2 to the label name2. Doubled braces
    // are fmt's escape and come out as single ones.
    return fmt::format(R"({{"name": "row{0}", "rect": {{}},
      "components": [{{"component": "Image"}}, {{"component": "TeamMemberItem", "fields": {{"roleName": "$name{0}",
        "roleLev": "$level{0}", "roleProf": "$prof{0}", "btnInvitation": "$invite{0}", "offlineShow": "$offline{0}"}}}}],
      "children": [
        {{"id": "name{0}", "rect": {{}}, "components": [{{"component": "Label"}}]}},
        {{"id": "level{0}", "rect": {{}}, "components": [{{"component": "Label"}}]}},
        {{"id": "prof{0}", "rect": {{}}, "components": [{{"component": "Image"}}, {{"component": "StateImage"}}]}},
        {{"id": "invite{0}", "rect": {{}}, "components": [{{"component": "Image"}}, {{"component": "Button"}}]}},
        {{"id": "offline{0}", "shown": false, "rect": {{}}}}]}})",
                       i);
}

/// The team window with that many member rows, hidden, under the interface root's views.
std::string TeamWindow(int rows) {
    std::string children;
    // A comma goes before each row but the first, so 0 rows leave an empty and still valid
    // children array. One case of the paging test uses that.
    for (int i = 0; i < rows; ++i) children += (i ? ", " : "") + Row(i);
    return fmt::format(R"({{"name": "TeamView", "shown": false, "rect": {{}},
      "components": [{{"component": "TeamView", "fields": {{"btnPageUp": "$up", "btnPageDown": "$down",
        "teamMembersCount": "$count"}}}}],
      "children": [
        {{"id": "up", "rect": {{}}, "components": [{{"component": "Image"}}, {{"component": "Button"}}]}},
        {{"id": "down", "rect": {{}}, "components": [{{"component": "Image"}}, {{"component": "Button"}}]}},
        {{"id": "count", "rect": {{}}, "components": [{{"component": "Label"}}]}},
        {{"name": "rows", "rect": {{}}, "children": [{}]}}]}})",
                       children);
}

/// The team list with rows of three class marks, and its note for no team.
constexpr std::string_view kTeamList = R"({"name": "TeamListView", "shown": false, "rect": {},
  "components": [{"component": "TeamListView", "fields": {"teamList": "$teams", "emptyShow": "$none"}}],
  "children": [
    {"name": "viewport", "rect": {"sizeDelta": [700, 400]}, "components": [{"component": "Mask"}],
      "children": [{"id": "teams", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1]},
        "components": [{"component": "CustomListView"}],
        "children": [{"name": "row", "rect": {"sizeDelta": [700, 72]},
          "components": [{"component": "TeamListItem", "fields": {"teamRolesNode": "$profs", "desc": "$desc"}}],
          "children": [
            {"id": "desc", "rect": {}, "components": [{"component": "Label"}]},
            {"id": "profs", "rect": {}, "children": [
              {"rect": {}, "components": [{"component": "Image"}, {"component": "StateImage"}]},
              {"rect": {}, "components": [{"component": "Image"}, {"component": "StateImage"}]},
              {"rect": {}, "components": [{"component": "Image"}, {"component": "StateImage"}]}]}]}]}]},
    {"id": "none", "shown": false, "rect": {}}]})";

/// The interface root with the team window, the team list, the chat view and the popup menu.
std::string Root(int rows) {
    // fmt does not search its arguments for fields, which is why kTeamList has single braces while
    // this text needs doubled ones. The two empty pairs take the team window and the team list, in
    // that order.
    return fmt::format(R"({{
      "components": [{{"component": "GameUI", "fields": {{"confirmBoxManager": "$boxes", "menuPopup": "$menu",
        "viewManager": "$views"}}}}],
      "children": [
        {{"id": "views", "name": "views", "rect": {{}},
          "components": [{{"component": "GameViewManager", "fields": {{"viewRoot": "$views"}}}}],
          "children": [{},
            {},
            {{"name": "ChatView", "shown": false, "rect": {{}}, "components": [{{"component": "ChatView"}}]}}]}},
        {{"id": "boxes", "name": "boxes", "shown": false, "rect": {{}},
          "components": [{{"component": "GameConfirmBoxManager"}}]}},
        {{"id": "menu", "name": "menu", "shown": false, "rect": {{}},
          "components": [{{"component": "MenuPopup", "fields": {{"popupPanel": "$panel"}}}}],
          "children": [{{"id": "panel", "name": "panel", "rect": {{}}, "components": [{{"component": "GridLayout"}}],
            "children": [{{"name": "entry", "rect": {{}}, "components": [{{"component": "Image"}}, {{"component": "Button"}}],
              "children": [{{"name": "caption", "rect": {{}}, "components": [{{"component": "Label"}}]}}]}}]}}]}}]
    }})",
                       TeamWindow(rows), kTeamList);
}

/// The team window of the player kPlayerId ("Tamsin", a level 12 mage), over the game channel, with the shell's
/// message box.
class TeamViewTest : public ::test::GameChannelTest {
protected:
    // The interface is not made here, because the tests differ in rows and slots and call Make
    // themselves. The strings are given one to a line, key and text parted by a colon.
    TeamViewTest() {
        DataCache::ClearInstance();
        shell = &test::MakeShell().GetNode();
        StringConfig::LoadFromFile("OK:OK\nCancel:Cancel\nE_Client_302:Leave the team?\n");
        ConnectChannel();
    }

    // The interface goes before the data that its rows draw from.
    ~TeamViewTest() override {
        GameUI::DestoryInstance();
        DataCache::ClearInstance();
        StringConfig::Clear();
    }

    /// The root with that many rows for a team of that many slots.
    void Make(int rows, std::int32_t slots = 10) {
        // The model makes its slots once, with the number of that moment.
        DataCache::ClearInstance();
        config.teamMemberMaxNum = slots;
        nolt::NET_SIS_get_role_init_state_att att{};
        att.dwRoleId = kPlayerId;
        // Level and class come back in the player's own row, as "Lv.12" and image state 2.
        att.nLevel = 12;
        att.eClassType = 2;
        att.nAtt.assign(120, 0);
        sulo::CodingHelper::EncodeUnicode("Tamsin", att.sz_role_name);
        DataCache::Instance().InitPlayerRoleAttData(std::move(att));
        GameUI::CreateInstance(engine::Template("gameui", Root(rows)));
        root = GameUI::Instance();
        // The pointer is good until the interface is destroyed, and the next Make sets it again.
        view = root->FindView<TeamView>(TeamView::kName);
        // Made hidden, as after its first opening.
        view->Open(std::nullopt);
        view->Close();
        RunFrames();
        TakeErrors();
    }

    /// The team as the server sets it: its members by slot, the leader first.
    static void SetTeam(std::vector<std::int32_t> members) {
        nolt::team::NET_SIS_team_leader_set data;
        // Emptiness has to be read before the next line moves members away. No members means team
        // id 0, which is no team; otherwise the id is 77. A 0 among the members leaves that slot
        // free.
        data.dwTeamID = members.empty() ? 0 : 77;
        data.dwRoleID = std::move(members);
        DataCache::Instance().UpdatePlayerTeamData(data);
    }

    static void Describe(std::int32_t roleId, std::int16_t level, std::uint8_t prof, bool online = true) {
        // Sets a member's record by role id, apart from the slots of the team. It may come before
        // SetTeam, and a member without a record shows no level.
        nolt::team::NET_SIS_role_state_to_team data;
        data.dw_role_id = roleId;
        data.nLevel = level;
        data.eClassEx = prof;
        data.b_online = online;
        DataCache::Instance().OnRemoteUpdateTeamMember(data);
    }

    // The index counts the rows of the page, not the slots: with five rows, row 1 on the second
    // page is slot 6. An index beyond the rows throws.
    TeamMemberItem& RowAt(std::size_t i) const { return *view->teamMembers.at(i); }
    /// The role id of each row that shows, in order.
    std::vector<std::int32_t> ShownIds() const {
        // Rows without a slot behind them are hidden and left out, while a free slot shows and
        // gives 0. With 11 slots on pages of five, the last page gives a single id.
        std::vector<std::int32_t> ids;
        for (const auto& row : view->teamMembers) {
            if (row->GetNode().IsShown()) ids.push_back(row->MemberRoleId());
        }
        return ids;
    }
    bool UpShows() const { return view->btnPageUp->GetNode().IsShown(); }
    bool DownShows() const { return view->btnPageDown->GetNode().IsShown(); }

    /// The next T that the client sent; the type codes of the messages before it go into `passed`.
    template <sulo::DataObject T>
    T Next() {
        // Reads on until a packet has T's type code and can be decoded as T. The packets before it
        // are used up, so messages have to be asked for in the order in which they were sent. When
        // the channel gives no more packets, the exception ends the test.
        RunFrames(2);
        while (const auto packet = ReadPacket()) {
            T message{};
            if (packet->msgDataTypeCode == sulo::kTypeCode<T> && packet->TryGet(message)) return message;
            passed.push_back(packet->msgDataTypeCode);
        }
        throw std::runtime_error("the channel closed");
    }

    engine::Node* shell = nullptr;
    GameUI* root = nullptr;
    TeamView* view = nullptr;
    // Grows over the whole test, as Next does not clear it, so a test can look in it for a message
    // that should not have been sent.
    std::vector<std::uint32_t> passed;
};

// The pages cover the members and one free slot more, if the team has one. With 5 rows and 10
// slots, 4 members need 5 slots and stay on page 0, while 5 members need 6 and make page 1 the
// last. With 11 slots, all taken, three pages are needed and the last is page 2.
TEST_F(TeamViewTest, EveryPageIncludingAPartlyFilledLastOneCanBeReachedAndEachButtonShowsExactlyWhenItsPageExists) {
    struct Case {
        int rows;
        std::int32_t slots;
        std::int32_t maxPage;
        std::int32_t members;  // in the first slots, the others free
    };
    // A page of free slots only is no page: four members leave room on the first, five need the second for it.
    for (const Case c : {Case{5, 10, 1, 10}, Case{5, 11, 2, 11}, Case{4, 10, 2, 10}, Case{5, 5, 0, 5},
                         Case{0, 10, 0, 10}, Case{5, 10, 0, 4}, Case{5, 10, 1, 5}, Case{5, 10, 0, 1}}) {
        SCOPED_TRACE(fmt::format("{} rows, {} slots, {} members", c.rows, c.slots, c.members));
        Make(c.rows, c.slots);
        // Filled with 0, so the slots beyond the members stay free.
        std::vector<std::int32_t> members(static_cast<std::size_t>(c.slots));
        // The player takes slot 0 and so leads. The others get ids from 9001 on, no two alike, so
        // a slot that is shown twice or left out is noticed.
        for (std::int32_t i = 0; i < c.members; ++i)
            members[static_cast<std::size_t>(i)] = i == 0 ? kPlayerId : 9000 + i;
        SetTeam(members);
        view->RefreshUI();
        // With no rows at all the last page is 0 too, so the paging has to cope with a page size
        // of zero.
        ASSERT_EQ(view->MaxPageIndex(), c.maxPage);

        // Walk down to the last page and one step beyond, then back up: each page shows its own slots only.
        std::vector<std::int32_t> seen;
        for (std::int32_t page = 0; page <= c.maxPage; ++page) {
            EXPECT_EQ(view->ShowMemberPageIdx(), page);
            EXPECT_EQ(UpShows(), page > 0);
            EXPECT_EQ(DownShows(), page < c.maxPage);
            const auto ids = ShownIds();
            // The ids of the pages are strung together, so an overlap or a gap between two pages
            // shows in the comparison after the loop.
            seen.insert(seen.end(), ids.begin(), ids.end());
            view->OnTeamMembersPageDown();
        }
        // The loop pressed down once more than there are pages to reach, and the index stayed at
        // the last one.
        EXPECT_EQ(view->ShowMemberPageIdx(), c.maxPage);
        if (c.rows > 0) {
            // The pages can hold more rows than there are slots: 3 pages of 5 make 15 for 11
            // slots, and the smaller number keeps the range inside members. For 4 members on one
            // page it is 5, so the free slot is expected as a 0.
            const auto pages = static_cast<std::size_t>(c.maxPage + 1) * static_cast<std::size_t>(c.rows);
            EXPECT_EQ(seen, std::vector(members.begin(), members.begin() + std::min(pages, members.size())));
        }
        // This too is one press more than needed, to try the lower end.
        for (std::int32_t page = c.maxPage; page >= 0; --page) view->OnTeamMembersPageUp();
        EXPECT_EQ(view->ShowMemberPageIdx(), 0);
        // Without rows there is no first id to look at, so the check for empty has to come first.
        EXPECT_EQ(ShownIds().empty() || ShownIds().front() == kPlayerId, true);
        // The next case makes an interface of its own, so this one has to be gone by then.
        GameUI::DestoryInstance();
        RunFrames();
    }
}

TEST_F(TeamViewTest, RowsShowTheRoleItselfItsMembersAnOfflineMarkAndEmptySlotsAndFollowEveryChangeWhileHidden) {
    // Nothing opens the window in this test, so what the rows show comes from changes in the data
    // alone.
    Make(5);
    DataPool::Instance().SetRoleName(kAyla, "Ayla");
    // The records come before the team, so level and class are there when the members get their
    // slots.
    Describe(kAyla, 30, 1);
    Describe(kBron, 7, 4, false);
    SetTeam({kPlayerId, kAyla, kBron});
    ASSERT_FALSE(view->IsOpened());

    // Slot 0: the player, from its own record.
    EXPECT_EQ(RowAt(0).roleName->Text(), "Tamsin");
    EXPECT_EQ(RowAt(0).roleLev->Text(), "Lv.12");
    // The state of the class image is the class number itself.
    EXPECT_EQ(RowAt(0).roleProf->CurrentState(), 2);
    EXPECT_FALSE(RowAt(0).btnInvitation->GetNode().IsShown());
    // A member whose name is cached, and one whose name is not yet: it shows as soon as it comes.
    EXPECT_EQ(RowAt(1).roleName->Text(), "Ayla");
    EXPECT_EQ(RowAt(1).roleLev->Text(), "Lv.30");
    EXPECT_EQ(RowAt(1).roleProf->CurrentState(), 1);
    EXPECT_FALSE(RowAt(1).offlineShow->IsShown());
    // Bron has a record but no name yet, so the name is blank while the offline mark already
    // shows.
    EXPECT_EQ(RowAt(2).roleName->Text(), "");
    EXPECT_TRUE(RowAt(2).offlineShow->IsShown());
    DataPool::Instance().SetRoleName(kBron, "Bron");
    // No frame runs in between: the arrival of the name redraws the row by itself.
    EXPECT_EQ(RowAt(2).roleName->Text(), "Bron");
    // Empty slots offer the invitation.
    for (const std::size_t i : {3U, 4U}) {
        EXPECT_EQ(RowAt(i).MemberRoleId(), 0);
        EXPECT_TRUE(RowAt(i).btnInvitation->GetNode().IsShown());
        EXPECT_EQ(RowAt(i).roleLev->Text(), "");
        // State 0 is the image of a slot without a class.
        EXPECT_EQ(RowAt(i).roleProf->CurrentState(), 0);
    }
    // Three taken slots out of the ten that Make set; the free ones are not counted.
    EXPECT_EQ(view->teamMembersCount->Text(), "队伍人数(3/10)");

    // Coming back online, a new member and a departure redraw the hidden view at once.
    DataCache::Instance().OnTeamMemberOnline(kBron);
    EXPECT_FALSE(RowAt(2).offlineShow->IsShown());
    // Coming online changes the mark, and the level from the earlier record stays.
    EXPECT_EQ(RowAt(2).roleLev->Text(), "Lv.7");
    DataCache::Instance().RemoveTeamMember(kAyla);
    // Bron moves from slot 2 to slot 1: a departure closes the gap, and the slot that becomes free
    // is at the end.
    EXPECT_EQ(RowAt(1).MemberRoleId(), kBron);
    EXPECT_EQ(RowAt(2).MemberRoleId(), 0);
    EXPECT_EQ(view->teamMembersCount->Text(), "队伍人数(2/10)");
    // A member in a slot whose record has not come shows the name alone.
    SetTeam({kPlayerId, kCora});
    EXPECT_EQ(RowAt(1).roleLev->Text(), "");
    // A missing record does not count as offline, and the slot is taken, so it offers no
    // invitation either.
    EXPECT_FALSE(RowAt(1).offlineShow->IsShown());
    EXPECT_FALSE(RowAt(1).btnInvitation->GetNode().IsShown());
}

// The member in slot 0 is the leader, so the order given to SetTeam decides which menu applies.
TEST_F(TeamViewTest, TheLeaderGetsFiveEntriesOnOthersAMemberThreeAndNobodyAnyOnTheirOwnOrAnEmptyRow) {
    Make(5);
    SetTeam({kPlayerId, kAyla});
    EXPECT_THAT(RowAt(1).MenuEntries(), testing::ElementsAreArray(TeamMemberItem::MenuNames));
    EXPECT_TRUE(RowAt(0).MenuEntries().empty());
    EXPECT_TRUE(RowAt(2).MenuEntries().empty());

    // Now Ayla leads and the player sits in slot 1, so the leader's row and another member's both
    // give the shorter menu.
    SetTeam({kAyla, kPlayerId, kBron});
    EXPECT_THAT(RowAt(0).MenuEntries(), testing::ElementsAreArray(TeamMemberItem::MenuNames2));
    EXPECT_THAT(RowAt(2).MenuEntries(), testing::ElementsAreArray(TeamMemberItem::MenuNames2));
    // The order is pinned because a choice comes back as an index: 0 hands over the lead, 1 kicks,
    // 2 looks at the player, 3 makes a friend and 4 whispers.
    EXPECT_THAT(TeamMemberItem::MenuNames,
                testing::ElementsAre("转移队长", "踢出队伍", "查看玩家", "加为好友", "私聊玩家"));

    // A tap on the own row opens nothing.
    RowAt(1).OnClick({.position = {300, 300}});
    EXPECT_FALSE(root->menuPopup->GetNode().IsShown());
    // The same tap on Bron's row does open the menu, so it was the own row that stopped the first
    // one.
    RowAt(2).OnClick({.position = {300, 300}});
    EXPECT_THAT(root->menuPopup->MenusName(), testing::ElementsAreArray(TeamMemberItem::MenuNames2));
}

// The menu has to remember the role and not the row, since a change in the team moves members
// between rows while it is open.
TEST_F(TeamViewTest, AChoiceActsOnTheRoleForWhichTheMenuWasOpenedThoughTheRowsHaveMovedSince) {
    Make(5);
    SetTeam({kPlayerId, kAyla, kBron, kCora});
    MenuPopup& menu = *root->menuPopup;

    // The menu opens on Bron's row; Ayla leaves and Cora moves into that row before the choice.
    RowAt(2).OnClick({.position = {300, 300}});
    // With Ayla gone, Bron sits in row 1 and Cora in row 2. Looking up row 2 only at the moment of
    // the choice would kick Cora.
    DataCache::Instance().RemoveTeamMember(kAyla);
    ASSERT_EQ(RowAt(2).MemberRoleId(), kCora);
    menu.OnMenuClicked(1);
    EXPECT_EQ(Next<nolt::team::NET_SIC_kick_member>().dwDestRoleID, kBron);

    // The kick was only asked for and no answer has come, so Bron is still in row 1. The new team
    // then leaves Bron out altogether, and the request for a new leader names Bron all the same.
    RowAt(1).OnClick({.position = {300, 300}});
    SetTeam({kPlayerId, kCora});
    menu.OnMenuClicked(0);
    EXPECT_EQ(Next<nolt::team::NET_SIC_change_leader>().dwNewLeader, kBron);

    // From here on row 1 is Cora's.
    RowAt(1).OnClick({.position = {300, 300}});
    menu.OnMenuClicked(3);
    EXPECT_EQ(Next<nolt::social::NET_SIC_role_make_friend>().dwDestRoleID, kCora);
    RowAt(1).OnClick({.position = {300, 300}});
    menu.OnMenuClicked(2);
    EXPECT_EQ(Next<nolt::NET_SIC_get_remote_role_equip_info>().dw_role_id, kCora);

    // A whisper opens the chat view, aimed at the member.
    RowAt(1).OnClick({.position = {300, 300}});
    menu.OnMenuClicked(4);
    auto* chat = root->FindView<ChatView>(ChatView::kName);
    EXPECT_TRUE(chat->IsOpened());
    EXPECT_EQ(chat->ChatTarget(), kCora);
}

TEST_F(TeamViewTest, LeavingAsksFirstAndOnlyOkLeavesAndClosesTheWindow) {
    Make(5);
    SetTeam({kPlayerId, kAyla});
    // Make leaves the window hidden, so it is opened here for its closing to be seen.
    view->Open(std::nullopt);
    auto& box = *shell->Find("messageBox")->GetComponent<MessageBoxView>();

    view->OnLeaveTeamClicked();
    ASSERT_TRUE(shell->Find("messageBox")->IsShown());
    // The question is the text that the fixture loaded for E_Client_302.
    EXPECT_EQ(shell->Find("messageBox/Content")->GetComponent<engine::Label>()->Text(), "Leave the team?");
    // Cancel leaves the window open, so the second try starts from the same state.
    box.OnCancellicked();
    EXPECT_TRUE(view->IsOpened());

    view->OnLeaveTeamClicked();
    box.OnOkClicked();
    EXPECT_FALSE(view->IsOpened());
    Next<nolt::team::NET_SIC_leave_team>();
    // The cancelled box sent nothing before it.
    EXPECT_THAT(passed, testing::Not(testing::Contains(sulo::kTypeCode<nolt::team::NET_SIC_leave_team>)));
}

TEST_F(TeamViewTest, TheTeamButtonOpensTheTeamWindowInATeamAndTheListOtherwise) {
    Make(5);
    root->OnBtnTeamClicked();
    EXPECT_TRUE(root->IsViewOpened(TeamListView::kName));
    EXPECT_FALSE(view->IsOpened());
    // Closed again, so that the last check speaks for the second press alone.
    root->CloseView(TeamListView::kName);

    // The player alone already makes a team.
    SetTeam({kPlayerId});
    root->OnBtnTeamClicked();
    EXPECT_TRUE(view->IsOpened());
    EXPECT_FALSE(root->IsViewOpened(TeamListView::kName));
}

/// The team list, opened, over the shell's tip; the list's request has been read.
class TeamListViewTest : public TeamViewTest {
protected:
    // The tips' texts are loaded before a click can raise one. They differ from one another, so
    // Tip tells which case was met.
    TeamListViewTest() {
        StringConfig::LoadFromFile("E_Team_5:No room\nE_Client_309:In a team\nE_Client_312:Asked\n");
        Make(5);
        list = root->FindView<TeamListView>(TeamListView::kName);
        root->OpenView(TeamListView::kName);
        // Reads the request that opening the list sent, so that a later Next for the same type
        // finds the one from the test's own refresh.
        Next<nolt::team::NET_C2S_Team_List>();
    }

    // Places in byProfs beyond the given classes keep their initial value, so a team with {3}
    // shows the states 3, 0 and 0. The row has three marks, so a fourth class would not be seen.
    static nolt::team::STeamListInfo Team(std::int32_t leader, std::uint8_t members, std::vector<std::uint8_t> profs) {
        nolt::team::STeamListInfo team{.dwLeaderID = leader, .byNum = members};
        std::ranges::copy(profs, team.byProfs.begin());
        return team;
    }

    void Answer(std::vector<nolt::team::STeamListInfo> teams) {
        // Counted before teams is moved into the message.
        const auto count = static_cast<int>(teams.size());
        Deliver(nolt::team::NET_S2C_Team_List{.dwMatchingTeamNum = static_cast<std::int16_t>(count),
                                              .listInfos = std::move(teams)});
        // The message travels over the channel and needs frames to arrive, so the wait is for the
        // row count and the note together. Let successive answers differ in size, since the
        // condition goes by the count alone.
        RunUntil([&] { return list->teamList->ItemCount() == count && list->emptyShow->IsShown() == (count == 0); });
        list->teamList->LayOutNow();
    }

    // Needs the rows to be laid out, which Answer does as its last step.
    TeamListItem& ListRow(int i) const { return *list->teamList->GetItemControl(i)->GetComponent<TeamListItem>(); }
    std::vector<std::int32_t> ClassesOf(int i) const {
        std::vector<std::int32_t> states;
        std::vector<gamebase::StateImage*> images;
        // The images come in the order of the row's children, so the states line up with the
        // classes given to Team.
        ListRow(i).teamRolesNode->GetComponentsInChildren(images);
        for (const auto* image : images) states.push_back(image->CurrentState());
        return states;
    }
    std::string Tip() const { return shell->Find("tip/text")->GetComponent<engine::Label>()->Text(); }

    TeamListView* list = nullptr;
};

TEST_F(TeamListViewTest, TeamsShowTheirLeadersNameOnceItIsKnownTheirFillAndTheirClasses) {
    Answer({Team(kAyla, 3, {1, 4, 2}), Team(kBron, 1, {3})});
    ASSERT_EQ(list->teamList->ItemCount(), 2);
    EXPECT_FALSE(list->emptyShow->IsShown());
    // While the leader's name is unknown the whole line stays blank, the fill included.
    EXPECT_EQ(ListRow(0).desc->Text(), "");
    DataPool::Instance().SetRoleName(kAyla, "Ayla");
    DataPool::Instance().SetRoleName(kBron, "Bron");
    // The rows get a moment to take up the names, whereas the team window's rows are read at once.
    RunSeconds(0.3);
    // The 3 is the member count from the answer, and the 10 is the number of slots that Make set.
    EXPECT_EQ(ListRow(0).desc->Text(), "Ayla的队伍(3/10)");
    EXPECT_EQ(ListRow(1).desc->Text(), "Bron的队伍(1/10)");
    EXPECT_THAT(ClassesOf(0), testing::ElementsAre(1, 4, 2));
    EXPECT_THAT(ClassesOf(1), testing::ElementsAre(3, 0, 0));

    // A refresh that finds no team leaves the note.
    list->OnRefreshTeamListClicked();
    Next<nolt::team::NET_C2S_Team_List>();
    Answer({});
    EXPECT_EQ(list->teamList->ItemCount(), 0);
    EXPECT_TRUE(list->emptyShow->IsShown());
}

TEST_F(TeamListViewTest, JoiningAsksTheLeaderOnlyWhileTheRoleHasNoTeam) {
    Answer({Team(kAyla, 3, {1, 4, 2})});
    ListRow(0).OnRequestJoinTeam();
    // Asking to join uses the same message as inviting a role, addressed to the leader.
    EXPECT_EQ(Next<nolt::team::NET_SIC_invite_join_team>().dwDestRoleID, kAyla);
    EXPECT_EQ(Tip(), "Asked");

    // Once the role has a team, the same click ends in a tip.
    SetTeam({kPlayerId});
    ListRow(0).OnRequestJoinTeam();
    EXPECT_EQ(Tip(), "In a team");
    // The refresh sends a known message after the click. Next notes what went before it, so an
    // invitation from the second click would be found in passed. The one from the first click was
    // returned by Next and is not noted there.
    list->OnRefreshTeamListClicked();
    Next<nolt::team::NET_C2S_Team_List>();
    EXPECT_THAT(passed, testing::Not(testing::Contains(sulo::kTypeCode<nolt::team::NET_SIC_invite_join_team>)));
}

TEST_F(TeamListViewTest, ARefusedFoundingKeepsTheListAndANewTeamReplacesItWithTheTeamWindow) {
    list->OnCreatTeamListClicked();
    Next<nolt::team::NET_SIC_own_create_team>();
    // The error number makes up the key of the tip: 5 leads to E_Team_5, whose text is "No room".
    Deliver(nolt::team::NET_SIS_own_create_team{.dwError = 5});
    RunUntil([&] { return Tip() == "No room"; });
    EXPECT_TRUE(list->IsOpened());

    list->OnCreatTeamListClicked();
    Next<nolt::team::NET_SIC_own_create_team>();
    Deliver(nolt::team::NET_SIS_own_create_team{.dwTeamId = 77});
    // The list was still open after the first click, so it is the server's answer with a team, and
    // not the click, that closes it and brings up the team window.
    RunUntil([&] { return !list->IsOpened(); });
    EXPECT_TRUE(view->IsOpened());
}

}  // namespace
}  // namespace game
