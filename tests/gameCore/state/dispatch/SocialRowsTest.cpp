/*
 * Sends the social, marriage and team messages through the dispatcher and checks what each one
 * leaves behind: the tip, the message box, the model's lists, the units in the scene, the script
 * calls, the message log and the packets sent back. The fixture loads its own short texts, so
 * every expected string can be traced to a key in its constructor. Most cases send a refused
 * answer first and the successful one later, since a refusal must change nothing but the tip or
 * the log.
 */
#include <gmock/gmock.h>

#include "engine/ui/Label.h"
#include "gameCore/app/HotFix.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/ModelFixture.h"
#include "gameCore/state/dispatch/RowsFixture.h"
#include "gameCore/ui/MessageBoxView.h"
#include "gameCore/ui/ShellFixture.h"
#include "gameProtocal/marry/Marriage.h"
#include "gameProtocal/master/Apprenticeship.h"
#include "gameProtocal/social/BlackList.h"
#include "gameProtocal/social/Enemies.h"
#include "gameProtocal/social/Friends.h"
#include "gameProtocal/team/Applications.h"
#include "gameProtocal/team/Members.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The social, marriage and team rows, in the world of the player kPlayerId, beside a shell for tips and boxes and an
/// interface that writes down the message log.
class SocialRowsTest : public test::RowsFixture {
protected:
    SocialRowsTest() {
        shell = &test::MakeShell().GetNode();
        StringConfig::LoadFromFile(
            "OK:OK\nCancel:Cancel\nE_Social_3:Not now\nE_Social_64:Friends now\nE_Social_65:Blocked\n"
            "E_Marry_0:{0} proposes\nE_Marry_3:Proposal sent\nE_Team_4:Leader only\nE_Client_303:Refused\n"
            "E_Client_307:{0} left\nE_Client_310:You joined\n");
        GameWorldUI::Install(ui);
        HotFix::SetHotFixCreator([this] { return engine::Ref<HotFix::IHotFixImpl>(&script); });
        // Only kOther gets a name. Texts with {0} therefore read "Ayla" for 7001 and stay nameless
        // for 7002.
        DataPool::Instance().SetRoleName(kOther, "Ayla");
    }
    ~SocialRowsTest() override {
        HotFix::SetHotFixCreator(nullptr);
        GameWorldUI::Install(nullptr);
        StringConfig::Clear();
    }

    /// The tip on show, then hidden, so that the next one can be told.
    std::string TakeTip() const {
        engine::Node* tip = shell->Find("tip");
        if (!tip->IsShown()) return {};
        std::string text = shell->Find("tip/text")->GetComponent<engine::Label>()->Text();
        tip->SetShown(false);
        return text;
    }
    /// The next message of that kind that the client sent, past the others.
    template <sulo::DataObject T>
    std::optional<T> NextSent() const {
        // Packets of other kinds are read and dropped, so a later call cannot find them. Ask for
        // messages in the order in which the client sent them.
        for (auto packet = ReadPacket(); packet; packet = ReadPacket()) {
            T message{};
            if (packet->msgDataTypeCode == sulo::kTypeCode<T> && packet->TryGet(message)) return message;
        }
        return std::nullopt;
    }
    MessageBoxView& Box() const { return *shell->Find("messageBox")->GetComponent<MessageBoxView>(); }

    static constexpr std::int32_t kOther = 7001;

    engine::Node* shell = nullptr;
    std::shared_ptr<test::ModelUI> ui = std::make_shared<test::ModelUI>();
    test::ModelScript script;
};

TEST_F(SocialRowsTest, RefusedAnswersShowTheirReasonAndLeaveTheListsAlone) {
    DataCache& model = DataCache::Instance();
    Receive(nolt::social::NET_SIS_send_enemy_list{.EnemyInfo = {{.dwEnemyID = kOther}}});
    Receive(nolt::social::NET_SIS_send_black_list{.BlackInfo = {{.dwBlackID = kOther}}});

    // The server still lists an enemy whose removal it refused.
    Receive(nolt::social::NET_SIS_delete_enemy_list{.dwDestRoleID = kOther, .dw_error_code = 3});
    EXPECT_EQ(TakeTip(), "Not now");
    // The find calls give a position, so 0 is the first entry and -1 means absent.
    EXPECT_EQ(model.FindFoeIndex(kOther), 0);
    Receive(nolt::social::NET_SIS_delete_black_list{.dwDestRoleID = kOther, .dw_error_code = 3});
    Receive(nolt::social::NET_SIS_role_make_friend{.dw_error_code = 3, .dwDestRoleID = kOther});
    EXPECT_EQ(TakeTip(), "Not now");
    EXPECT_EQ(model.FindBlackIndex(kOther), 0);
    // A refused friendship does not even create the list: it is still null, not empty.
    EXPECT_EQ(model.PlayerFriendList(), nullptr);

    // Leaving out dw_error_code keeps its default, which counts as success, so the same message
    // now removes the entry.
    Receive(nolt::social::NET_SIS_delete_enemy_list{.dwDestRoleID = kOther});
    EXPECT_EQ(model.FindFoeIndex(kOther), -1);
    // A broken relation reaches the script even when the list never held it.
    Receive(nolt::master::NET_SIS_master_prentice_break{.dw_role_id = kOther});
    EXPECT_THAT(script.calls, ElementsAre("OnMasterBreakResult"));
    Receive(nolt::social::NET_SIS_role_make_friend{.dwDestRoleID = kOther});
    EXPECT_EQ(TakeTip(), "Friends now");
    EXPECT_EQ(model.FindFirendIndex(kOther), 0);
    Receive(nolt::social::NET_SIS_move_to_black_list{.dwDestRoleID = 7002});
    EXPECT_EQ(TakeTip(), "Blocked");
    // Index 1, because kOther still holds index 0 after its removal was refused above.
    EXPECT_EQ(model.FindBlackIndex(7002), 1);
}

TEST_F(SocialRowsTest, AnOnlineNoticeReachesEveryListThatHoldsTheRole) {
    DataCache& model = DataCache::Instance();
    Receive(nolt::social::NET_SIS_send_friend_list{.FriendInfo = {{.dwFriendID = kOther}}});
    Receive(nolt::social::NET_SIS_send_enemy_list{.EnemyInfo = {{.dwEnemyID = kOther}}});
    Receive(nolt::social::NET_SIS_login_to_relation{.dw_role_id = kOther});
    EXPECT_TRUE(model.IsOnlineFriend(kOther));
    EXPECT_EQ(model.PlayerFoeList()->front()->bOnline, 1);

    // The offline notice counts by its role id alone, also when it comes short.
    const auto shortNotice = sulo::Packet::Creat(false);
    // The type code says logout while the body is an encoded login message, so the row has to get
    // the role id out of a body that was not written for its own type.
    shortNotice->Put(sulo::kTypeCode<nolt::social::NET_SIS_logout_to_relation>, {});
    sulo::Encode(nolt::social::NET_SIS_login_to_relation{.dw_role_id = kOther}, shortNotice->msgData);
    EXPECT_TRUE(GameSceneManager::Instance().OnNetRecived(*shortNotice));
    EXPECT_FALSE(model.IsOnlineFriend(kOther));
    EXPECT_EQ(model.PlayerFoeList()->front()->bOnline, 0);
}

TEST_F(SocialRowsTest, AProposalAsksTheOtherRoleAndItsAnswerGoesBack) {
    // The same message goes to both sides and dwSrcRoleID tells them apart. The player's own id
    // only confirms with a tip; another id opens the box.
    Receive(nolt::marry::NET_SIS_propose_to_both{.dwSrcRoleID = kPlayerId});
    EXPECT_EQ(TakeTip(), "Proposal sent");
    EXPECT_FALSE(Box().currentShowData());

    Receive(nolt::marry::NET_SIS_propose_to_both{.dwSrcRoleID = kOther});
    ASSERT_TRUE(Box().currentShowData());
    EXPECT_EQ(Box().currentShowData()->content, "Ayla proposes");
    Box().OnCancellicked();
    const auto refusal = NextSent<nolt::marry::NET_SIC_propose_reply>();
    ASSERT_TRUE(refusal);
    // The answer carries the proposer's id, so the box has to remember who asked until a button is
    // pressed.
    EXPECT_EQ(refusal->dwSrcRoleID, kOther);
    EXPECT_FALSE(refusal->bAgree);

    // A proposer whose name is not known yet is shown without one.
    Receive(nolt::marry::NET_SIS_propose_to_both{.dwSrcRoleID = 7002});
    // The missing name fills {0} with nothing, which leaves the leading space of "{0} proposes".
    EXPECT_EQ(Box().currentShowData()->content, " proposes");
    Box().OnOkClicked();
    // The earlier refusal has already been read from the channel, so this finds the second answer.
    EXPECT_TRUE(NextSent<nolt::marry::NET_SIC_propose_reply>()->bAgree);

    // The role enters the view before the answer comes, so the marriage can be checked on its unit
    // as well as in the model.
    CEntity& other = Role(kOther, {6, 5});
    Receive(nolt::marry::NET_SIS_propose_reply_to_both{.dwSrcRoleID = kOther, .dwDesRoleID = kPlayerId});
    EXPECT_EQ(DataCache::Instance().SpouseId(), kOther);
    EXPECT_EQ(other.spouseId, kPlayerId);
    EXPECT_THAT(script.calls, ElementsAre("OnMarrySuccess 7001 5000"));
    Receive(nolt::marry::NET_SIS_remote_role_divorce{
        .dw_error_code = 3, .src_dw_role_id = kPlayerId, .desc_dw_role_id = kOther});
    // Code 3 is looked up among the social texts here: E_Marry_3 would read "Proposal sent".
    EXPECT_EQ(TakeTip(), "Not now");
    EXPECT_EQ(other.spouseId, kPlayerId);
}

TEST_F(SocialRowsTest, TheTeamRowsMoveTheMembersAndMarkTheUnitsInView) {
    CEntity& other = Role(kOther, {6, 5});
    // kOther is listed first, and it is still the leader when the change is refused below.
    Receive(nolt::team::NET_SIS_team_leader_set{.dwTeamID = 9, .dwRoleID = {kOther, kPlayerId}});
    EXPECT_EQ(Player().teamId, 9);
    EXPECT_EQ(Scene().FrameUpdatedData().playerActorJoinTeam, 9);
    // The message as sent names no team, so the 9 on the unit comes from the team set before it.
    Receive(nolt::team::NET_SIS_role_state_to_team{.dw_role_id = kOther, .b_online = true});
    EXPECT_EQ(other.teamId, 9);

    Receive(nolt::team::NET_SIS_change_leader{.dwLeaderID = kOther, .dwNewLeaderID = kPlayerId, .dw_error_code = 4});
    EXPECT_EQ(TakeTip(), "Leader only");
    EXPECT_EQ(DataCache::Instance().playerTeamLeaderId(), kOther);

    // With bLeaveLine the member only goes offline: it keeps index 0 in the team with b_online
    // false. The kick below is what removes it and clears the team id on its unit.
    Receive(nolt::team::NET_SIS_leave_team{.bLeaveLine = true, .dw_role_id = kOther});
    EXPECT_FALSE(DataCache::Instance().TeamMembersDetail().at(kOther).b_online);
    EXPECT_EQ(DataCache::Instance().FindTeamMemberIndex(kOther), 0);
    Receive(nolt::team::NET_SIS_kick_member{.dwDestRoleID = kOther});
    EXPECT_EQ(DataCache::Instance().FindTeamMemberIndex(kOther), -1);
    EXPECT_EQ(other.teamId, 0);
    // One "Ayla left" stands for both messages, the one that took the member offline and the kick.
    EXPECT_THAT(ui->records, ElementsAre("You joined", "Ayla left"));

    // Only the player's own refused application is told.
    Receive(nolt::team::NET_SIS_apply_join_team_reply{.dwLeaderId = 3, .dwApplyRoleID = kOther});
    Receive(nolt::team::NET_SIS_apply_join_team_reply{.dwLeaderId = 3, .dwApplyRoleID = kPlayerId});
    EXPECT_THAT(ui->records, ElementsAre("You joined", "Ayla left", "Refused"));

    // The join noted at the start, 9, could otherwise still be there and spoil the check for 0
    // below.
    Scene().FrameUpdatedData().Clear();
    // Team id 0 means no team. The team left is reported as 9, so the old id has to be read before
    // the player's is overwritten.
    Receive(nolt::team::NET_SIS_team_leader_set{.dwTeamID = 0});
    EXPECT_EQ(Scene().FrameUpdatedData().playerActorLeaveTeam, 9);
    EXPECT_EQ(Scene().FrameUpdatedData().playerActorJoinTeam, 0);
    EXPECT_EQ(Player().teamId, 0);
}

}  // namespace
}  // namespace game
