/*
 * Drives the rows and pages of the social lists in a scene that the fixture builds, with a script
 * module that only logs its calls. A test puts a list into DataCache, finds the drawn row by its
 * path and checks its texts, its colours or the menu that a tap opens. Menu entries and buttons
 * are called directly, and the messages they send are read back in sending order, so a Read has to
 * name the type of the next message. The last test opens and closes SocialView itself to see how
 * often it asks for fresh lists.
 */
#include <memory>

#include "engine/input/InputEvent.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/SelectableShow.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/ui/PooledNameLabel.h"
#include "gameCore/views/items/ChatView.h"
#include "gameCore/views/social/BlackListItem.h"
#include "gameCore/views/social/BlackPage.h"
#include "gameCore/views/social/BrotherListItem.h"
#include "gameCore/views/social/BrotherPage.h"
#include "gameCore/views/social/CoupleListItem.h"
#include "gameCore/views/social/CouplePage.h"
#include "gameCore/views/social/FoeListItem.h"
#include "gameCore/views/social/FriendListItem.h"
#include "gameCore/views/social/FriendPage.h"
#include "gameCore/views/social/MentorListItem.h"
#include "gameCore/views/social/SocialView.h"
#include "gameCore/views/social/SocialViewsFixture.h"
#include "gameProtocal/role/InitState.h"
#include "gameProtocal/team/Invitations.h"
#include "gameProtocal/title/Titles.h"

namespace game::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::int32_t kAyla = 11;
constexpr std::int32_t kBran = 12;

/// The colour of each column of a row, name first.
std::vector<engine::Color> Colours(const SocialListItem& row, std::initializer_list<const engine::Label*> own) {
    // The four columns shared by the rows come first and the row's own follow in the order given,
    // so an expected list has to keep that order.
    std::vector<engine::Color> colours{row.roleName->showText->GetColor(), row.roleProf->GetColor(),
                                       row.roleLev->GetColor(), row.roleSex->GetColor()};
    for (const engine::Label* label : own) colours.push_back(label->GetColor());
    return colours;
}

// Reads the same columns in the same order as Colours. An empty list of own labels leaves the
// row's own columns out of the comparison.
std::vector<std::string> Texts(const SocialListItem& row, std::initializer_list<const engine::Label*> own) {
    std::vector<std::string> texts{row.roleName->showText->Text(), row.roleProf->Text(), row.roleLev->Text(),
                                   row.roleSex->Text()};
    for (const engine::Label* label : own) texts.push_back(label->Text());
    return texts;
}

class SocialViewTest : public SocialViewsFixture {
protected:
    // The base constructor has already built the scene. The names are cached before a test loads a
    // list, so that the rows have them at once and no lookup gets ahead of a message that a test
    // reads.
    SocialViewTest() {
        DataPool::Instance().SetRoleName(kAyla, "Ayla");
        DataPool::Instance().SetRoleName(kBran, "Bran");
    }

    static void LoadBrothers(std::vector<nolt::social::SBrotherMemberSync> brothers) {
        DataCache::Instance().InitPlayerBrotherList(
            nolt::social::NET_S2C_SyncBrotherMemberList{.sInfo = std::move(brothers)});
    }

    /// The next message that the client sent is the marker, which this sends now: nothing went out before it.
    void ExpectNothingSent() {
        // An earlier request would be read in the marker's place and fail the check, so messages
        // that a test expects have to be read before this is called.
        NetManager::Send(nolt::title::NET_SIC_get_role_titles{});
        RunFrames();
        EXPECT_TRUE(Read<nolt::title::NET_SIC_get_role_titles>().has_value());
    }

    SocialView& View() const { return Get<SocialView>("views/SocialView"); }
};

// Friend gives class 2, level 12 and sex 1, which the row shows as "法师", "12" and "男"; 320 is the
// value passed in and fills the row's own column.
TEST_F(SocialViewTest, AFriendRowTakesTheColumnColoursWhileOnlineAndGreyInEveryColumnWhileOffline) {
    LoadFriends({Friend(kAyla, true, 320), Friend(kBran, false, 7)});
    const auto& online = Row<FriendListItem>("pages/friends/friendList");
    const auto& offline = Row<FriendListItem>("pages/friends/friendList", 1);

    EXPECT_THAT(Texts(online, {online.rfrival.Get()}), ElementsAre("Ayla", "法师", "12", "男", "320"));
    EXPECT_THAT(Colours(online, {online.rfrival.Get()}),
                ElementsAre(SocialView::DefaultNameColor, SocialView::DefaultProfColor, SocialView::DefaultLevColor,
                            SocialView::DefaultSexColor, SocialView::DefaultFrivalColor));
    const engine::Color grey = SocialView::OfflineColor;
    EXPECT_THAT(Colours(offline, {offline.rfrival.Get()}), ElementsAre(grey, grey, grey, grey, grey));

    // The friend comes online: the row turns to its colours.
    DataCache::Instance().TrySetFriendOnline(kBran, true);
    // The row is looked up again, so the check holds whether or not the list keeps its row
    // objects.
    EXPECT_EQ(Row<FriendListItem>("pages/friends/friendList", 1).roleProf->GetColor(), SocialView::DefaultProfColor);
}

TEST_F(SocialViewTest, ClassSexAndRelationValuesWithoutANameShowBlankAndAnUnboundRowIsEmpty) {
    auto odd = Friend(kAyla, true);
    // The record is altered before LoadFriends copies it; a later change would not reach the
    // cache. Class 9 and sex 7 have no name, and their blanks must leave the level at "12".
    odd->eClassType = 9;
    odd->bySex = 7;
    LoadFriends({odd});
    auto& row = Row<FriendListItem>("pages/friends/friendList");
    EXPECT_THAT(Texts(row, {}), ElementsAre("Ayla", "", "12", ""));

    DataCache::Instance().InitPlayerMentorList(nolt::master::NET_SIS_master_and_prentices{
        .stMember = {{.dw_role_id = kBran, .bOnline = 1, .eClass = 1, .bySex = 0, .eMemberType = 5}}});
    const auto& mentor = Row<MentorListItem>("pages/mentors/mentorList");
    EXPECT_EQ(mentor.roleRel->Text(), "");

    // The boxed 3 is not friend data, so the row counts as unbound, and RefreshUI has to clear
    // what the earlier friend left in all five columns.
    row.SetItemSource(gamebase::DataItem::Box(3));
    row.RefreshUI();
    EXPECT_THAT(Texts(row, {row.rfrival.Get()}), ElementsAre("", "", "", "", ""));
    EXPECT_EQ(row.roleName->nameType, PooledNameLabel::NameType::none);
}

// The kill and death numbers differ in each record, so swapped columns would show: the first row
// must read 4, then 2.
TEST_F(SocialViewTest, EnemiesShowKillsInGreenAndDeathsInRedWhileOnlineAndBothGreyWhileOffline) {
    nolt::social::NET_SIS_send_enemy_list enemies;
    enemies.EnemyInfo = {
        {.dwEnemyID = kAyla, .nLevel = 30, .eClassType = 1, .bySex = 0, .bOnline = 1, .killNum = 4, .beKillNum = 2},
        {.dwEnemyID = kBran, .nLevel = 31, .eClassType = 4, .bySex = 1, .bOnline = 0, .killNum = 1, .beKillNum = 9}};
    DataCache::Instance().InitPlayerFoes(std::move(enemies));
    const auto& online = Row<FoeListItem>("pages/foes/foeList");
    const auto& offline = Row<FoeListItem>("pages/foes/foeList", 1);
    EXPECT_THAT(Texts(online, {online.killedTimes.Get(), online.beKilledTimes.Get()}),
                ElementsAre("Ayla", "战士", "30", "女", "4", "2"));
    EXPECT_EQ(online.killedTimes->GetColor(), SocialView::DefaultKilledTimesColor);
    EXPECT_EQ(online.beKilledTimes->GetColor(), SocialView::DefaultBeKilledTimesColor);
    EXPECT_EQ(offline.killedTimes->GetColor(), SocialView::OfflineColor);
    EXPECT_EQ(offline.beKilledTimes->GetColor(), SocialView::OfflineColor);
}

// The brother records set no online state here; the row takes it from the friend list. Of the
// three cases, no such friend, an offline friend and an online friend, just the last one gives the
// column colours.
TEST_F(SocialViewTest, ABrotherIsOnlineOnlyWhileHeIsAnOnlineFriend) {
    LoadBrothers({{.dwRoleId = kAyla, .nLevel = 20, .byClass = 3, .byPos = 0, .bySex = 1, .nBrotherhood = 10},
                  {.dwRoleId = kBran, .nLevel = 21, .byClass = 3, .byPos = 2, .bySex = 0, .nBrotherhood = 20}});
    const auto& first = Row<BrotherListItem>("pages/brothers/brotherList");
    EXPECT_EQ(first.brotherDesc->Text(), DataCache::Instance().GetOtherBrotherDesc(0, 1));
    EXPECT_EQ(first.brotherhood->Text(), "10");
    // Not on the friend list, then an offline friend, then an online one.
    EXPECT_EQ(first.roleName->showText->GetColor(), SocialView::OfflineColor);
    const std::vector<nolt::social::SBrotherMemberSync> brothers{{.dwRoleId = kAyla, .byPos = 0, .bySex = 1}};
    // The brothers are loaded again after each change of the friend list, so that their row is
    // drawn with the new online state.
    LoadFriends({Friend(kAyla, false)});
    LoadBrothers(brothers);
    EXPECT_EQ(Row<BrotherListItem>("pages/brothers/brotherList").brotherDesc->GetColor(), SocialView::OfflineColor);
    LoadFriends({Friend(kAyla, true)});
    LoadBrothers(brothers);
    const auto& lit = Row<BrotherListItem>("pages/brothers/brotherList");
    EXPECT_EQ(lit.brotherDesc->GetColor(), SocialView::DefaultBrotherDescColor);
    EXPECT_EQ(lit.brotherhood->GetColor(), SocialView::DefaultBrotherhoodColor);
}

// The limit is only shown, not applied: ids 100 to 150 make 51 friends, and the line reads 51/50.
// The brothers' line counts the role as well, so two records make 3.
TEST_F(SocialViewTest, TheSummaryLinesCountFriendsOutOfFiftyAndBrothersWithTheRoleItself) {
    const auto& friends = Get<FriendPage>("pages/friends");
    EXPECT_EQ(TextOf("pages/friends/count"), " 好友人数:<color=#ffe13e>0/50</color>");
    EXPECT_TRUE(friends.emptyNote->IsShown());
    LoadFriends({Friend(20, true), Friend(21, false), Friend(22, true)});
    EXPECT_EQ(TextOf("pages/friends/count"), " 好友人数:<color=#ffe13e>3/50</color>");
    EXPECT_FALSE(friends.emptyNote->IsShown());
    std::vector<std::shared_ptr<nolt::social::tagFriendInfo>> many;
    for (std::int32_t id = 100; id < 151; ++id) many.push_back(Friend(id, false));
    LoadFriends(many);
    EXPECT_EQ(TextOf("pages/friends/count"), " 好友人数:<color=#ffe13e>51/50</color>");

    EXPECT_EQ(TextOf("pages/brothers/count"), "当前还没有结拜!");
    EXPECT_TRUE(Get<BrotherPage>("pages/brothers").emptyNote->IsShown());
    // The total is 10 and 20 from the records plus the 5 that the role has of its own, which the
    // fixture sets: 35.
    LoadBrothers({{.dwRoleId = kAyla, .nBrotherhood = 10}, {.dwRoleId = kBran, .nBrotherhood = 20}});
    EXPECT_EQ(TextOf("pages/brothers/count"),
              "结拜人数:<color=#ffe13e>3</color><space=80>结拜总义气值:<color=#ffe13e>35</color>");
    EXPECT_FALSE(Get<BrotherPage>("pages/brothers").emptyNote->IsShown());
}

// A tap has three effects to check: the menu, the list's selected index and the row's own selected
// state. The entry handlers are static and take the row's data as an argument, so they are called
// without going through the menu.
TEST_F(SocialViewTest, ATapOnAFriendOpensItsMenuAndSelectsTheRowAndItsEntriesAct) {
    LoadFriends({Friend(kAyla, true), Friend(kBran, true)});
    auto& row = Row<FriendListItem>("pages/friends/friendList", 1);
    row.OnClick(engine::PointerEvent{});
    EXPECT_THAT(MenuShown(), ElementsAre("查看", "组队", "私聊", "拉黑"));
    EXPECT_EQ(Get<gamebase::CustomListView>("pages/friends/friendList").SelectedIndex(), 1);
    EXPECT_TRUE(row.GetNode().GetComponent<gamebase::SelectableShow>()->Selected());

    const std::any bran = row.data();
    FriendListItem::OnMenuClicked(1, "组队", bran);
    FriendListItem::OnMenuClicked(3, "拉黑", bran);
    RunFrames();
    // The reads follow the order of the calls above: the invitation comes out first, then the
    // block.
    const auto invite = Read<nolt::team::NET_SIC_invite_join_team>();
    ASSERT_TRUE(invite.has_value());
    EXPECT_EQ(invite->dwDestRoleID, kBran);
    const auto block = Read<nolt::social::NET_SIC_move_to_black_list>();
    ASSERT_TRUE(block.has_value());
    EXPECT_EQ(block->dwDestRoleID, kBran);

    // A private line: the chat window takes the friend as its target and opens.
    FriendListItem::OnMenuClicked(2, "私聊", bran);
    auto& chat = Get<ChatView>("views/ChatView");
    EXPECT_EQ(chat.ChatTarget(), kBran);
    EXPECT_TRUE(chat.IsOpened());
}

TEST_F(SocialViewTest, TheSpouseRowNamesTheRelationAndItsFourthEntryCastsOutThroughTheScriptModule) {
    // The page draws once, before its first frame: the spouse had not been a friend then.
    EXPECT_TRUE(Get<CouplePage>("pages/couple").emptyNote->IsShown());
    LoadFriends({Friend(kAyla, true), Friend(kSpouse, true, 99)});
    EXPECT_EQ(Get<gamebase::CustomListView>("pages/couple/coupleList").ItemCount(), 0);

    // A change of the friend list does not redraw this page, which is why the list above still has
    // no row. The refresh looks for the spouse again and finds the friend.
    Get<CouplePage>("pages/couple").RefreshUI();
    const auto& spouse = Row<CoupleListItem>("pages/couple/coupleList");
    EXPECT_EQ(spouse.roleRel->Text(), "老公");
    EXPECT_EQ(spouse.rfrival->Text(), "99");
    EXPECT_EQ(spouse.roleRel->GetColor(), SocialView::DefaultMentorShipColor);
    Row<CoupleListItem>("pages/couple/coupleList").OnClick(engine::PointerEvent{});
    EXPECT_THAT(MenuShown(), ElementsAre("查看", "组队", "私聊", "踢出"));

    // Only a module that has the kick for one role serves it; without one the player is told why nothing happens.
    script.methods = {{"KickBrotherRole", 2}};
    // The module has the method with 2 parameters, but the entry passes just the role id, so
    // nothing is called and the player gets the tip instead.
    CoupleListItem::OnMenuClicked(3, "踢出", std::any(spouse.data()));
    EXPECT_THAT(script.calls, IsEmpty());
    EXPECT_EQ(TipText(), "No kick without the module.");

    script.methods = {{"KickBrotherRole", 1}};
    CoupleListItem::OnMenuClicked(3, "踢出", std::any(spouse.data()));
    LoadBrothers({{.dwRoleId = kBran}});
    BrotherListItem::OnMenuClicked(3, "踢出", std::any(Row<BrotherListItem>("pages/brothers/brotherList").data()));
    // Both kinds of row call the same method, each with the id of its own role: 40 for the spouse
    // and 12 for kBran.
    EXPECT_THAT(script.calls, ElementsAre("KickBrotherRole 40", "KickBrotherRole 12"));
}

TEST_F(SocialViewTest, MentorRowsNameTheRelationAndBlackListRowsOnlySelectAndCarryTheirButtons) {
    DataCache::Instance().InitPlayerMentorList(nolt::master::NET_SIS_master_and_prentices{
        .stMember = {{.dw_role_id = kAyla, .byLevel = 40, .bOnline = 1, .eClass = 2, .bySex = 1, .eMemberType = 1},
                     {.dw_role_id = kBran, .byLevel = 18, .bOnline = 0, .eClass = 2, .bySex = 0, .eMemberType = 2}}});
    EXPECT_EQ(Row<MentorListItem>("pages/mentors/mentorList").roleRel->Text(), "师傅");
    EXPECT_EQ(Row<MentorListItem>("pages/mentors/mentorList", 1).roleRel->Text(), "同门");
    Row<MentorListItem>("pages/mentors/mentorList").OnClick(engine::PointerEvent{});
    EXPECT_THAT(MenuShown(), ElementsAre("查看", "组队", "私聊"));
    // The mentor's menu has to go first; left open, it would hide whether the tap on the black
    // list row opens one.
    root->menuPopup->Hide();

    nolt::social::NET_SIS_send_black_list blacks;
    blacks.BlackInfo = {{.dwBlackID = kAyla, .bOnline = 1}, {.dwBlackID = kBran}};
    DataCache::Instance().InitPlayerBlacks(std::move(blacks));
    auto& blocked = Row<BlackListItem>("pages/blacks/blackList", 1);
    blocked.OnClick(engine::PointerEvent{});
    EXPECT_THAT(MenuShown(), IsEmpty());
    EXPECT_EQ(Get<gamebase::CustomListView>("pages/blacks/blackList").SelectedIndex(), 1);

    blocked.OnAttentionClicked();
    blocked.OnRemoveClicked();
    RunFrames();
    const auto befriend = Read<nolt::social::NET_SIC_role_make_friend>();
    ASSERT_TRUE(befriend.has_value());
    EXPECT_EQ(befriend->dwDestRoleID, kBran);
    const auto unblock = Read<nolt::social::NET_SIC_delete_black_list>();
    ASSERT_TRUE(unblock.has_value());
    EXPECT_EQ(unblock->dwDestRoleID, kBran);
    EXPECT_FALSE(Get<BlackPage>("pages/blacks").emptyNote->IsShown());
}

// The openings come at about 0, 4 and 5.5 seconds. The second is within five seconds and sends
// nothing. The third is 1.5 seconds after the second but more than five after the last requests,
// so it sends again: an opening that asks for nothing does not restart the wait.
TEST_F(SocialViewTest, OpeningAsksForFreshFriendAndBrotherListsAtMostOnceInFiveSeconds) {
    // Whatever the clock says now, six seconds on are more than five since the program started.
    RunSeconds(6);
    root->OpenView("SocialView");
    RunFrames();
    // One opening sends the same message type twice, and eType tells the two apart: brothers
    // first, then friends.
    const auto brothers = Read<nolt::NET_SIC_get_role_init_state>();
    const auto friends = Read<nolt::NET_SIC_get_role_init_state>();
    ASSERT_TRUE(brothers.has_value() && friends.has_value());
    EXPECT_EQ(brothers->eType, nolt::NET_SIC_get_role_init_state::ERIT_Brother);
    EXPECT_EQ(friends->eType, nolt::NET_SIC_get_role_init_state::ERIT_Friend);

    View().Close();
    RunSeconds(4);
    root->OpenView("SocialView");
    ExpectNothingSent();
    View().Close();
    RunSeconds(1.5);
    root->OpenView("SocialView");
    RunFrames();
    EXPECT_TRUE(Read<nolt::NET_SIC_get_role_init_state>().has_value());
    EXPECT_TRUE(Read<nolt::NET_SIC_get_role_init_state>().has_value());
}

}  // namespace
}  // namespace game::test
