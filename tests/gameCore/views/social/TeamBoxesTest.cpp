/*
 * Checks how the two team inboxes, the inviting box, the broadcast box and the notice button react
 * to server messages and clicks. A small interface root is built from template text, and server
 * messages go straight into the dispatcher, so their effect on rows and notice can be read right
 * after. What a click sends is read back from a connected game channel in sending order, with a
 * mark message to show that nothing else went out. Role, money and friend data sit in the shared
 * DataCache, cleared before and after a test. There is no shell, so refusals are picked out of the
 * log.
 */
#include <gmock/gmock.h>

#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "gameBase/UIKit/CustomListView.h"
#include "gameBase/UIKit/TabView.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/state/PlayerSetting.h"
#include "gameCore/state/dispatch/DispatchTable.h"
#include "gameCore/support/GameChannelTest.h"
#include "gameCore/ui/GameCostConfirmBox.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/views/social/TeamAcceptListItem.h"
#include "gameCore/views/social/TeamAcceptView.h"
#include "gameCore/views/social/TeamBroadcastView.h"
#include "gameCore/views/social/TeamInvitationListItem.h"
#include "gameCore/views/social/TeamInvitationView.h"
#include "gameCore/views/social/TeamInviteListItem.h"
#include "gameCore/views/social/TeamInviteView.h"
#include "gameProtocal/chat/Chat.h"
#include "gameProtocal/role/Attributes.h"
#include "gameProtocal/role/Money.h"
#include "gameProtocal/session/GameMaster.h"
#include "gameProtocal/social/Friends.h"
#include "gameProtocal/team/Applications.h"
#include "gameProtocal/team/Invitations.h"
#include "sulo.CoreModule/CodingHelper.h"
#include "sulo.CoreModule/Unicode.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A list of rows of one kind, each with its name and level labels.
std::string RowsJson(const std::string& list, const std::string& item) {
    // The label ids are built from the list's id, because three of these lists live in one
    // template and a $ reference must find its own labels: for "roles" the fields point at
    // $rolesName and $rolesLevel. The node names stay "name" and "level" in each list, and Shown
    // finds the labels by those.
    return R"({ "id": ")" + list +
           R"(", "rect": { "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1], "sizeDelta": [0, 0] },
      "components": [{ "component": "CustomListView", "fields": { "autoResetPivot": false } }],
      "children": [{ "name": "row", "rect": { "sizeDelta": [400, 60] },
        "components": [{ "component": ")" +
           item + R"(", "fields": { "roleName": "$)" + list + R"(Name", "roleLev": "$)" + list + R"(Level" } }],
        "children": [
          { "id": ")" +
           list +
           R"(Name", "name": "name", "rect": {}, "components": [{ "component": "Label" }, { "component": "PooledNameLabel" }] },
          { "id": ")" +
           list + R"(Level", "name": "level", "rect": {}, "components": [{ "component": "Label" }] } ] }] })";
}

/// The interface root with the notice button, and among its boxes the two inboxes, the broadcast box and the cost
/// box of world chat.
std::string RootJson() {
    // The boxes and the notice start hidden, so a test that sees one shown knows that a message or
    // a click did it. The notice's label has no id and is reached as the button's child. The
    // RowsJson texts are spliced between raw string pieces, so the brackets on both sides of a
    // splice must still match.
    return R"({
  "components": [{ "component": "GameUI", "fields": { "confirmBoxManager": "$boxes", "btnNotifyTeamAccept": "$notice" } }],
  "children": [
    { "id": "notice", "shown": false, "rect": {}, "components": [{ "component": "Image" }, { "component": "Button" }],
      "children": [{ "rect": {}, "components": [{ "component": "Label" }] }] },
    { "id": "boxes", "rect": {}, "components": [{ "component": "GameConfirmBoxManager" }],
      "children": [
        { "name": "TeamAcceptView", "shown": false, "rect": {},
          "components": [{ "component": "TeamAcceptView", "fields": { "acceptList": "$applications" } }],
          "children": [)" +
           RowsJson("applications", "TeamAcceptListItem") + R"(] },
        { "name": "TeamInviteView", "shown": false, "rect": {},
          "components": [{ "component": "TeamInviteView", "fields": { "acceptList": "$invitations" } }],
          "children": [)" +
           RowsJson("invitations", "TeamInviteListItem") + R"(] },
        { "name": "TeamInvitationView", "shown": false, "rect": {},
          "components": [{ "component": "TeamInvitationView", "fields": { "invitatableList": "$roles" } }],
          "children": [
            { "id": "pages", "rect": {}, "components": [{ "component": "TabView", "fields": { "OnSelectedChanged": "OnPageSelectChanged" } }],
              "children": [
                { "rect": {}, "components": [{ "component": "Image" }, { "component": "TabItem" }] },
                { "rect": {}, "components": [{ "component": "Image" }, { "component": "TabItem" }] } ] },
            )" +
           RowsJson("roles", "TeamInvitationListItem") + R"(
          ] },
        { "name": "TeamBroadcastView", "shown": false, "rect": {},
          "components": [{ "component": "TeamBroadcastView", "fields": {
            "contentInput": "$words", "channelWorld": "$world", "channelGuild": "$guild" } }],
          "children": [
            { "id": "words", "rect": { "sizeDelta": [400, 44] }, "components": [{ "component": "Image" }, { "component": "InputField" }],
              "children": [{ "rect": {}, "components": [{ "component": "FieldLabel" }] }] },
            { "id": "world", "rect": {}, "components": [{ "component": "Toggle" }] },
            { "id": "guild", "rect": {}, "components": [{ "component": "Toggle" }] }
          ] },
        { "name": "GameCostConfirmBox", "shown": false, "rect": {},
          "components": [{ "component": "GameCostConfirmBox", "fields": { "showText": "$costText", "noRemind": "$noRemind" } }],
          "children": [
            { "id": "costText", "rect": {}, "components": [{ "component": "Label" }] },
            { "id": "noRemind", "rect": {}, "components": [{ "component": "Toggle" }] }
          ] }
      ] }
  ]
})";
}

// The fixture registers the names that the expected rows use: 501 is Ayla, 502 Brann and 503 Cora.
constexpr std::int32_t kAyla = 501;
constexpr std::int32_t kBrann = 502;
constexpr std::int32_t kCora = 503;

// The level tells two applications of one role apart in the list, as in "Ayla 10" and "Ayla 11".
nolt::team::NET_SIS_apply_data Application(std::int32_t roleId, std::int16_t level = 10) {
    nolt::team::NET_SIS_apply_data data;
    data.st_ApplyRoleData.dw_role_id = roleId;
    data.st_ApplyRoleData.nLevel = level;
    data.st_ApplyRoleData.eClassEx = 2;
    return data;
}

// A memberId of 0 means that the leader sent the invitation: Invitation(501) carries 501 in both
// fields, while Invitation(501, 502) keeps them apart. The level is fixed at 30, hence rows such
// as "Ayla 30".
nolt::team::NET_SIS_invite_join_team Invitation(std::int32_t leaderId, std::int32_t memberId = 0) {
    return {.dwLeaderID = leaderId, .dwTeamMenRoleID = memberId == 0 ? leaderId : memberId, .level = 30, .roleType = 1};
}

/// The team boxes inside the interface root on a connected game channel, fed by the dispatcher's rows.
class TeamBoxesTest : public ::test::GameChannelTest {
protected:
    // The order matters: the shared data and settings are reset before the interface is made from
    // them, and the boxes can be looked up only once the root exists.
    TeamBoxesTest() {
        DataCache::ClearInstance();
        PlayerSetting::Instance() = PlayerSetting();
        ConnectChannel();
        // Names that have come: a lookup would go out between the answers that the tests read.
        DataPool::Instance().SetRoleName(kAyla, "Ayla");
        DataPool::Instance().SetRoleName(kBrann, "Brann");
        DataPool::Instance().SetRoleName(kCora, "Cora");
        GameUI::CreateInstance(engine::Template("gameui", RootJson()));
        RunFrames();
        TakeErrors();
        root = GameUI::Instance();
        applications = root->GetConfirmBox<TeamAcceptView>();
        invitations = root->GetConfirmBox<TeamInviteView>();
        // With no shell, a box meant for the player ends as a log warning, and this sink collects
        // its name. The line No shell to show the box "E_Client_404" loses the prefix and its last
        // character, the closing quote, which leaves E_Client_404. Other lines go on to the sink
        // that was there before.
        previousSink = engine::Log::SetSink([this](engine::Log::Level level, std::string_view line) {
            constexpr std::string_view kBoxLine = "No shell to show the box \"";
            if (level == engine::Log::Level::Warning && line.starts_with(kBoxLine)) {
                line.remove_prefix(kBoxLine.size());
                shownBoxes.emplace_back(line.substr(0, line.size() - 1));
            } else if (previousSink) {
                previousSink(level, line);
            }
        });
    }

    // The sink holds this fixture's address, so it must not outlive it. It goes first, and lines
    // logged during the rest of the tear-down reach the earlier sink.
    ~TeamBoxesTest() override {
        engine::Log::SetSink(previousSink);
        GameUI::DestoryInstance();
        PlayerSetting::Instance() = PlayerSetting();
        DataCache::ClearInstance();
    }

    /// Hands the message to the dispatcher as the channel would.
    template <sulo::DataObject T>
    static void Receive(const T& message) {
        // Dispatches on the spot, with neither the channel nor a frame in between, so a test can
        // check the result on its next line. The packet is a temporary that lives until the call
        // has returned.
        dispatch::GameRows().Dispatch(*sulo::Packet::Creat(message, false));
    }

    // Writes a fresh attribute record with the team id alone, so the other attributes fall back to
    // their defaults.
    static void JoinTeam(std::int32_t teamId) { DataCache::Instance().InitPlayerRoleAttData({.dwTeamId = teamId}); }

    /// The rows of a box's list, laid out.
    template <class Row>
    static std::vector<Row*> Rows(const engine::Ref<gamebase::CustomListView>& list) {
        // The layout comes first so that the list has a control for each item. Fetch the rows
        // again after an answer or a message, because by then a row may show another role.
        list->LayOutNow();
        std::vector<Row*> rows;
        for (int i = 0; i < list->ItemCount(); ++i) rows.push_back(list->GetItemControl(i)->GetComponent<Row>());
        return rows;
    }

    /// Each row's name and level, as "name level".
    template <class Row>
    static std::vector<std::string> Shown(const engine::Ref<gamebase::CustomListView>& list) {
        std::vector<std::string> shown;
        for (Row* row : Rows<Row>(list)) {
            // The row's type depends on the template parameter, so the word template has to stand
            // before GetComponent for the angle brackets to be read as its argument.
            const auto text = [row](std::string_view part) {
                return row->GetNode().Find(part)->template GetComponent<engine::Label>()->Text();
            };
            shown.push_back(text("name") + " " + text("level"));
        }
        return shown;
    }
    std::vector<std::string> ShownApplications() const { return Shown<TeamAcceptListItem>(applications->acceptList); }
    std::vector<std::string> ShownInvitations() const { return Shown<TeamInviteListItem>(invitations->acceptList); }

    bool NoticeShows() const { return root->btnNotifyTeamAccept->GetNode().IsShown(); }
    std::string NoticeCaption() const {
        return root->btnNotifyTeamAccept->GetNode().GetComponentInChildren<engine::Label>()->Text();
    }

    /// Something that the boxes never send: when it comes next, nothing went before it.
    void SendMark() const {
        // The mark takes the same channel as the answers, so anything that a box had sent earlier
        // would be read before it.
        nolt::NET_SIC_gm_command mark;
        sulo::CodingHelper::EncodeUnicode("mark", mark.szCommand);
        NetManager::Send(mark);
    }
    // Call this right after SendMark. Messages that a test expects must have been read by then, or
    // the first of them stands in the mark's place.
    void ExpectMarkNext() const { EXPECT_TRUE(Read<nolt::NET_SIC_gm_command>().has_value()) << "nothing went first"; }

    // These three point into the interface that GameUI holds. They end with DestoryInstance and
    // are not deleted here.
    GameUI* root = nullptr;
    TeamAcceptView* applications = nullptr;
    TeamInviteView* invitations = nullptr;
    // Holds names in the order in which they were logged. The fixture does not empty it, so a test
    // with several refusals clears it in between.
    std::vector<std::string> shownBoxes;
    // Filled only when SetSink returns, at which time the new sink is already in place; hence the
    // null check inside the sink.
    engine::Log::Sink previousSink;
};

// Applications are kept one by one, not one per role: a role that applies again gets another row,
// and a withdrawal by role id takes out its latest one.
TEST_F(TeamBoxesTest, TwoApplicationsOfOneRoleAreTwoRowsAndTheServerWithdrawsTheLater) {
    Receive(Application(kAyla, 10));
    Receive(Application(kBrann, 12));
    Receive(Application(kAyla, 11));
    EXPECT_THAT(ShownApplications(), ElementsAre("Ayla 10", "Brann 12", "Ayla 11"));
    EXPECT_TRUE(NoticeShows());
    EXPECT_EQ(NoticeCaption(), "Team request");

    // Two of the three rows are Ayla's, with levels 10 and 11. The later one, level 11, goes, and
    // the order of the others stays.
    Receive(nolt::team::NET_S2C_delete_apply_data{.dwRoleID = kAyla});
    EXPECT_THAT(ShownApplications(), ElementsAre("Ayla 10", "Brann 12"));
    // A role without an application changes nothing.
    Receive(nolt::team::NET_S2C_delete_apply_data{.dwRoleID = kCora});
    EXPECT_EQ(applications->AcceptDatas().size(), 2U);
    // This takes Ayla's remaining row. Brann's application still waits, so the notice has to stay
    // until that is gone as well.
    Receive(nolt::team::NET_S2C_delete_apply_data{.dwRoleID = kAyla});
    EXPECT_TRUE(NoticeShows());
    Receive(nolt::team::NET_S2C_delete_apply_data{.dwRoleID = kBrann});
    EXPECT_THAT(ShownApplications(), IsEmpty());
    EXPECT_FALSE(NoticeShows());
}

// The rows are fetched anew before each click, since an answer removes its row and shifts the
// later ones.
TEST_F(TeamBoxesTest, EachAnswerGoesForItsOwnRowAndTheLastHidesTheNotice) {
    Receive(Application(kAyla));
    Receive(Application(kBrann));
    Receive(Application(kCora));

    // The middle row answers for its own role; the rows below move up into its place.
    Rows<TeamAcceptListItem>(applications->acceptList)[1]->OnAcceptClicked();
    auto reply = Read<nolt::team::NET_SIC_apply_join_team_reply>();
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->dwDestRoleID, kBrann);
    EXPECT_TRUE(reply->bApply);
    // The answered application leaves the data at once, without word from the server, and Cora
    // moves from index 2 to index 1.
    ASSERT_EQ(applications->AcceptDatas().size(), 2U);
    EXPECT_EQ(applications->AcceptDatas()[1]->st_ApplyRoleData.dw_role_id, kCora);

    // The row that now shows the last application refuses it, and the first accepts the first.
    Rows<TeamAcceptListItem>(applications->acceptList)[1]->OnRefuseClicked();
    reply = Read<nolt::team::NET_SIC_apply_join_team_reply>();
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->dwDestRoleID, kCora);
    EXPECT_FALSE(reply->bApply);
    EXPECT_TRUE(NoticeShows());
    Rows<TeamAcceptListItem>(applications->acceptList)[0]->OnAcceptClicked();
    EXPECT_EQ(Read<nolt::team::NET_SIC_apply_join_team_reply>()->dwDestRoleID, kAyla);
    // Three clicks gave three replies, and the mark shows that there was no fourth.
    SendMark();
    ExpectMarkNext();
    EXPECT_THAT(ShownApplications(), IsEmpty());
    EXPECT_FALSE(NoticeShows());

    // An invitation's answer repeats the leader and the member who sent it.
    Receive(Invitation(kAyla, kBrann));
    Rows<TeamInviteListItem>(invitations->acceptList)[0]->OnRefuseClicked();
    // The leader, 501, and the sender, 502, differ here; with equal ids a swap of the two fields
    // would not be noticed.
    const auto answer = Read<nolt::team::NET_SIC_invite_reply>();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->dwLeaderID, kAyla);
    EXPECT_EQ(answer->dwTeamMenRoleID, kBrann);
    EXPECT_FALSE(answer->bAgree);
    EXPECT_THAT(ShownInvitations(), IsEmpty());
    EXPECT_FALSE(NoticeShows());
}

// Both buttons empty their list and hide the notice. The difference lies in what is sent.
TEST_F(TeamBoxesTest, TheApplicationsClearButtonTellsTheServerAndTheInvitationsOneDoesNot) {
    Receive(Application(kAyla));
    Receive(Application(kBrann));
    applications->OnClearClicked();
    // One message stands for both applications, and it is the next thing on the channel, with no
    // refusal for a role before it.
    EXPECT_TRUE(Read<nolt::team::NET_SIC_clean_apply>().has_value());
    EXPECT_THAT(ShownApplications(), IsEmpty());
    EXPECT_FALSE(NoticeShows());

    Receive(Invitation(kAyla));
    Receive(Invitation(kBrann));
    EXPECT_TRUE(NoticeShows());
    invitations->OnClearClicked();
    // When the mark comes next, the two invitations were dropped without an answer to those who
    // sent them.
    SendMark();
    ExpectMarkNext();
    EXPECT_THAT(ShownInvitations(), IsEmpty());
    EXPECT_FALSE(NoticeShows());
}

// The two inboxes share one notice button, so an entry of one kind throws out those of the other.
// The caption and the box behind the button follow the kind that came last.
TEST_F(TeamBoxesTest, OneKindOfNoticeWaitsAtATimeAndTheButtonOpensItsBox) {
    Receive(Invitation(kAyla));
    Receive(Invitation(kBrann));
    EXPECT_THAT(ShownInvitations(), ElementsAre("Ayla 30", "Brann 30"));
    EXPECT_EQ(NoticeCaption(), "Invitation");
    root->OpenTeamNotifyConfirm();
    EXPECT_TRUE(invitations->IsShown());
    // Closed by hand, so that the later check on this box tells which of the two the button
    // opened.
    invitations->Close();

    // An application empties the invitations, rows and all, and the button now opens the applications.
    Receive(Application(kCora));
    EXPECT_THAT(ShownInvitations(), IsEmpty());
    EXPECT_THAT(invitations->InviteDatas(), IsEmpty());
    EXPECT_TRUE(NoticeShows());
    EXPECT_EQ(NoticeCaption(), "Team request");
    root->OpenTeamNotifyConfirm();
    EXPECT_TRUE(applications->IsShown());
    EXPECT_FALSE(invitations->IsShown());

    // And the reverse; closing a box keeps what it holds.
    applications->Close();
    Receive(Application(kBrann));
    // Cora's application is still held from before the box was closed, so Brann's makes two.
    EXPECT_EQ(applications->AcceptDatas().size(), 2U);
    Receive(Invitation(kAyla));
    EXPECT_THAT(ShownApplications(), IsEmpty());
    EXPECT_THAT(ShownInvitations(), ElementsAre("Ayla 30"));

    // A role in a team takes no invitations: nothing changes.
    JoinTeam(77);
    Receive(Invitation(kBrann));
    // With team 77 set, Brann's invitation is dropped. Ayla's came before the role joined and is
    // not withdrawn by joining.
    EXPECT_EQ(invitations->InviteDatas().size(), 1U);
    EXPECT_EQ(NoticeCaption(), "Invitation");
}

TEST_F(TeamBoxesTest, ApplicationsNeverExpireByThemselves) {
    // Dated long ago; only the server's withdrawal or an answer ends them.
    auto old = Application(kAyla);
    old.st_ApplyRoleData.dw_time = 1;
    Receive(old);
    // The frames give a removal by time the chance to happen, were there one.
    RunFrames(3);
    EXPECT_EQ(applications->AcceptDatas().size(), 1U);
    EXPECT_TRUE(NoticeShows());
}

// The list is read when a page is chosen, not when the box is reopened, so a change in the friend
// data stays unseen until then.
TEST_F(TeamBoxesTest, TheInvitingBoxListsEveryFriendAndKeepsItsListUntilThePageChanges) {
    const auto friendOf = [](std::int32_t id, std::int16_t level, std::uint8_t online) {
        nolt::social::tagFriendInfo info;
        info.dwFriendID = id;
        info.nLevel = level;
        info.eClassType = 3;
        info.bOnline = online;
        return info;
    };
    // Brann is offline and has the lower level and the higher id, so putting online friends, high
    // levels or low ids first would each turn the expected order round.
    DataCache::Instance().InitPlayerFriendList({.FriendInfo = {friendOf(kBrann, 12, 0), friendOf(kAyla, 20, 1)}});
    auto* box = root->confirmBoxManager->GetConfirmBox<TeamInvitationView>();
    // The pointer is followed right below, so a missing box has to stop the test here.
    ASSERT_NE(box, nullptr);
    box->Open();
    RunFrames();
    // Offline friends too, in the list's order.
    EXPECT_THAT(Shown<TeamInvitationListItem>(box->invitatableList), ElementsAre("Brann 12", "Ayla 20"));

    // A later friend shows only once the page is chosen again; reopening keeps the list.
    DataCache::Instance().InitPlayerFriendList({.FriendInfo = {friendOf(kCora, 5, 1)}});
    box->Close();
    box->Open();
    RunFrames();
    EXPECT_THAT(Shown<TeamInvitationListItem>(box->invitatableList), ElementsAre("Brann 12", "Ayla 20"));
    auto& pages = *box->GetNode().GetComponentInChildren<gamebase::TabView>();
    // Nobody is nearby without a map.
    pages.SetSelectedIndex(1);
    EXPECT_THAT(Shown<TeamInvitationListItem>(box->invitatableList), IsEmpty());
    // The first page has to be left and chosen again for its list to be read anew. The second
    // InitPlayerFriendList replaced the earlier friends, so Cora stands alone.
    pages.SetSelectedIndex(0);
    EXPECT_THAT(Shown<TeamInvitationListItem>(box->invitatableList), ElementsAre("Cora 5"));

    // The row invites its role and stays.
    Rows<TeamInvitationListItem>(box->invitatableList)[0]->OnInvitationClicked();
    const auto invitation = Read<nolt::team::NET_SIC_invite_join_team>();
    ASSERT_TRUE(invitation.has_value());
    EXPECT_EQ(invitation->dwDestRoleID, kCora);
    // Unlike a row in the two inboxes, this one outlives its click.
    EXPECT_THAT(Shown<TeamInvitationListItem>(box->invitatableList), ElementsAre("Cora 5"));
}

// Adds the broadcast box to the same setup. Its tests set guild and silver, send through the box's
// own controls and read the chat lines from the channel.
class TeamBroadcastTest : public TeamBoxesTest {
protected:
    // The base constructor has made the interface by now, so the box can be looked up.
    TeamBroadcastTest() { box = root->confirmBoxManager->GetConfirmBox<TeamBroadcastView>(); }

    /// The words and the channels, then the send button, with the box open.
    void Broadcast(std::string_view words, bool world, bool guild) const {
        // Words and both toggles are set on each call, so nothing carries over from a broadcast
        // that left the box open.
        box->Open();
        box->mContentInput->SetText(words);
        box->mChannelWorld->SetOn(world);
        box->mChannelGuild->SetOn(guild);
        box->OnSendClicked();
    }

    /// The next chat line sent, as "channel: text".
    std::string SentLine() const {
        // The channel number goes in front because both channels get the same text: 3 is the
        // guild's and 5 the world's. If no chat line can be read, the word "nothing" shows up in
        // the failed comparison.
        const auto sent = Read<nolt::NET_SIC_role_char>();
        if (!sent) return "nothing";
        return std::to_string(sent->byChannel) + ": " +
               sulo::ToUtf8(std::u16string_view(sent->szMsg.data(), sent->szMsg.size()));
    }

    // Guild and silver decide whether a broadcast may go. The guild ids -1 and 0 both count as
    // having no guild.
    static void GiveRole(std::int32_t guildId, std::int64_t silver) {
        DataCache::Instance().InitPlayerRoleAttData({.dwGuildID = guildId});
        DataCache::Instance().InitMoney({.n64BagSilver = silver});
    }

    TeamBroadcastView* box = nullptr;
};

// The space before the link is there even without words. The numbers are the members and then the
// slots, so 3 and 10 give (3/10).
TEST_F(TeamBroadcastTest, TheLineIsTheWordsThenTheLinkWithTheTeamsSize) {
    EXPECT_EQ(TeamBroadcastView::BuildLine("", 3, 10), " <link=team><color=green>[进入队伍]</color></link>(3/10)");
    EXPECT_EQ(TeamBroadcastView::BuildLine("Two more for the crypt", 1, 5),
              "Two more for the crypt <link=team><color=green>[进入队伍]</color></link>(1/5)");
}

TEST_F(TeamBroadcastTest, BothChannelsGetTheSameLineAndTheWorldsWaitsForItsCost) {
    // The silver equals the cost exactly, which is enough.
    GiveRole(9, config.worldChatCost);
    // The role has no team here, so the line gives its size as 0.
    const std::string line = TeamBroadcastView::BuildLine("", 0, config.teamMemberMaxNum);
    Broadcast("", true, true);

    // The world's line waits for the player to accept its cost; the guild's has gone.
    auto* cost = root->GetConfirmBox<GameCostConfirmBox>();
    ASSERT_TRUE(cost->IsShown());
    EXPECT_EQ(SentLine(), "3: " + line);
    // The broadcast box closes without waiting for the answer about the cost.
    EXPECT_FALSE(box->IsShown());
    cost->OnOkClicked();
    EXPECT_EQ(SentLine(), "5: " + line);
    // No refusal was logged, so guild and silver both passed.
    EXPECT_THAT(shownBoxes, IsEmpty());
}

// A condition counts only for its own channel: the fourth case has no guild, yet is refused for
// its silver, as the guild channel is off. One refusal holds back both channels, even the one that
// could have gone.
TEST_F(TeamBroadcastTest, WithoutAGuildOrTheSilverNothingGoesAndTheBoxStaysOpen) {
    // E_Client_404 answers a missing guild and E_Client_405 too little silver. The third case
    // depends on 1999 being below config.worldChatCost.
    const struct {
        std::int32_t guildId;
        std::int64_t silver;
        bool world;
        bool guild;
        std::string_view refusal;
    } cases[] = {
        {.guildId = -1, .silver = 1000000, .world = true, .guild = true, .refusal = "E_Client_404"},
        {.guildId = 0, .silver = 1000000, .world = false, .guild = true, .refusal = "E_Client_404"},
        {.guildId = 9, .silver = 1999, .world = true, .guild = true, .refusal = "E_Client_405"},
        {.guildId = -1, .silver = 0, .world = true, .guild = false, .refusal = "E_Client_405"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        GiveRole(c.guildId, c.silver);
        Broadcast("Anyone?", c.world, c.guild);
        EXPECT_THAT(shownBoxes, ElementsAre(c.refusal));
        // The sink only adds names, so the list is emptied for the next case.
        shownBoxes.clear();
        EXPECT_TRUE(box->IsShown());
        // A refusal keeps the words, so the player need not type them again.
        EXPECT_EQ(box->mContentInput->Text(), "Anyone?");
    }
    // Neither channel: the box closes without a word.
    Broadcast("Anyone?", false, false);
    EXPECT_FALSE(box->IsShown());
    // One mark serves the whole test: it comes next only if neither the four refused broadcasts
    // nor the one without a channel sent a line.
    SendMark();
    ExpectMarkNext();
}

}  // namespace
}  // namespace game
