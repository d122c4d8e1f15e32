/*
 * Drives teams through mWorld: founding by invitation, applications, handing over the lead,
 * leaving, kicking, absence from the world, and the strollers' own behaviour. Tests make requests
 * for one role and then check what each role's link was sent, because the same event is told
 * differently to the leader, the members and the outsiders. A request to join depends on who is in
 * a team: between two roles without one it is an invitation, and from a lone role to a team member
 * it becomes an application to the leader. The order of packets within a link is checked as well
 * as their content.
 */
#include <functional>

#include <gmock/gmock.h>

#include "SteppedWorld.h"
#include "gameProtocal/chat/Chat.h"
#include "gameProtocal/team/Applications.h"
#include "gameProtocal/team/Invitations.h"
#include "gameProtocal/team/Members.h"
#include "gameProtocal/team/TeamList.h"
#include "gameProtocal/world/RemoteUnits.h"
#include "sandbox/Chat.h"
#include "sandbox/Teams.h"
#include "sulo.CoreModule/CodingHelper.h"
#include "sulo.CoreModule/Format.h"

namespace test {
namespace {

using namespace nolt;
using namespace nolt::team;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
namespace Refusal = sandbox::TeamRefusal;

// Without an argument the world has no strollers, so an invitation or an application comes from
// the roles that the test entered.
class WorldTeamsTest : public SteppedWorld {
protected:
    explicit WorldTeamsTest(std::size_t strollers = 0) : SteppedWorld(strollers) {}

    // Works for roles that the test entered; at() throws for other names. Strollers are looked up
    // in the world by name instead.
    std::int32_t Id(std::string_view name) { return mIds.at(std::string(name)); }

    std::string Command(std::string_view role, std::string_view command) { return mWorld.Command(Id(role), command); }

    // Takes a bare id for those whom Id cannot resolve: strollers, and the made-up id of a role
    // that is not in the world.
    void Invite(std::string_view role, std::int32_t destId) { mWorld.InviteToTeam(Id(role), {destId, 0}); }
    void Invite(std::string_view role, std::string_view dest) { Invite(role, Id(dest)); }

    /// The role answers the invitation that it was sent last.
    void Answer(std::string_view role, KeptLink& link, bool agrees) {
        const auto invitations = link.Taken<NET_SIS_invite_join_team>();
        // A failed ASSERT in a helper returns from the helper alone; the test itself goes on to
        // its next line.
        ASSERT_FALSE(invitations.empty());
        const auto& invitation = invitations.back();
        // Hands back both ids just as the invitation brought them, so the world can tell which
        // invitation is being answered.
        mWorld.AnswerInvitation(Id(role), {invitation.dwLeaderID, invitation.dwTeamMenRoleID, agrees});
    }

    /// The ids of the last composition that the link heard, and its team; nothing when it heard none.
    static std::optional<NET_SIS_team_leader_set> LastComposition(const Sent& sent) {
        const auto sets = Of<NET_SIS_team_leader_set>(sent);
        // Nothing means that no composition was sent, which the tests use to show that a team did
        // not change. A composition with team id 0 says something else: the role has been told
        // that it is in no team.
        if (sets.empty()) return std::nullopt;
        return sets.back();
    }

    // Collects the codes of NET_SIS_invite_to_leader in the order of arrival. That packet carries
    // refusals of invitations and of applications alike; kicking, leaving, founding and handing
    // over the lead report theirs in their own packets.
    static std::vector<std::int32_t> Refusals(const Sent& sent) {
        std::vector<std::int32_t> codes;
        for (const auto& refusal : Of<NET_SIS_invite_to_leader>(sent)) codes.push_back(refusal.dw_error_code);
        return codes;
    }

    /// Ayla leads a team with Bren, formed by invitation.
    void FormTeam(KeptLink& ayla, KeptLink& bren) {
        // The answer must come before the links are drained, since it reads the invitation from
        // Bren's link. Both links are empty afterwards, so a test starts from a formed team
        // without leftovers.
        Invite("Ayla", "Bren");
        Answer("Bren", bren, true);
        ayla.TakeAll();
        bren.TakeAll();
        ASSERT_NE(mWorld.TeamIdOf(Id("Ayla")), 0);
    }
};

// Checks the three moments of founding: nothing exists while the invitation is open, both members
// are told on the answer, and a later onlooker sees them as one team.
TEST_F(WorldTeamsTest, AnAcceptedInvitationFoundsATeamThatEveryMemberHearsOf) {
    auto ayla = Enter("Ayla", kTown, kSquare, 2);
    auto bren = Enter("Bren", kTown, {kSquare.x + 1, kSquare.y});
    Invite("Ayla", "Bren");
    const auto invitations = bren->Taken<NET_SIS_invite_join_team>();
    ASSERT_EQ(invitations.size(), 1U);
    EXPECT_EQ(invitations[0].dwLeaderID, Id("Ayla"));
    EXPECT_EQ(invitations[0].dwTeamMenRoleID, Id("Ayla"));
    EXPECT_EQ(invitations[0].roleType, 2) << "the leader's class";
    EXPECT_EQ(mWorld.TeamIdOf(Id("Ayla")), 0) << "the team comes with the answer";

    // Answered directly because the invitation has already been taken from the link, where the
    // helper would look for it.
    mWorld.AnswerInvitation(Id("Bren"), {Id("Ayla"), Id("Ayla"), true});
    const std::int32_t teamId = mWorld.TeamIdOf(Id("Ayla"));
    ASSERT_NE(teamId, 0);
    EXPECT_EQ(mWorld.TeamIdOf(Id("Bren")), teamId);
    for (auto* link : {ayla.get(), bren.get()}) {
        const Sent sent = link->TakeAll();
        const auto composition = LastComposition(sent);
        ASSERT_TRUE(composition);
        EXPECT_EQ(composition->dwTeamID, teamId);
        // The order in dwRoleID carries meaning: the first id is the leader, here the one who
        // invited.
        EXPECT_THAT(composition->dwRoleID, ElementsAre(Id("Ayla"), Id("Bren"))) << "the leader first";
        const auto states = Of<NET_SIS_role_state_to_team>(sent);
        ASSERT_EQ(states.size(), 1U) << "the state of the other member";
        // Each of the two gets the state of the other and not its own.
        EXPECT_NE(states[0].dw_role_id, link == ayla.get() ? Id("Ayla") : Id("Bren"));
        EXPECT_TRUE(states[0].b_online);
        EXPECT_EQ(states[0].dwMapID, kTown);
        EXPECT_GT(states[0].nMaxHP, 0);
    }

    // A role that comes into view later sees both marked as one team.
    auto cole = Enter("Cole", kTown, {kSquare.x, kSquare.y + 1});
    sandbox::PacketSession::Replies seen;
    // The records of units in view come with the replies of a load, so Cole joins again on the
    // same link and loads the map with a list that the test can read.
    mWorld.Join(Id("Cole"), cole);
    mWorld.LoadComplete(Id("Cole"), seen);
    std::map<std::int32_t, std::int32_t> teamOf;
    for (const auto& packet : seen) {
        if (packet->msgDataTypeCode != sulo::kTypeCode<NET_SIS_get_remote_role_state>) continue;
        const sulo::ByteView body = packet->msgData.GetAllReadBuff();
        const auto record = Decoded<NET_SIS_get_remote_role_state>(sulo::Bytes(body.begin(), body.end()));
        teamOf[record.RoleData.dwID] = record.RoleData.dwTeamID;
    }
    // For a role without a record, operator[] gives 0. The team id was asserted to be nonzero, so
    // a missing record fails here too.
    EXPECT_EQ(teamOf[Id("Ayla")], teamId);
    EXPECT_EQ(teamOf[Id("Bren")], teamId);
}

// A refusal ends the invitation for good: the inviter is told, and a later change of mind finds
// nothing to accept.
TEST_F(WorldTeamsTest, ARefusedInvitationTellsTheSenderAndFoundsNothing) {
    auto ayla = Enter("Ayla", kTown, kSquare);
    auto bren = Enter("Bren", kTown, kSquare);
    Invite("Ayla", "Bren");
    Answer("Bren", *bren, false);
    EXPECT_THAT(Refusals(ayla->TakeAll()), ElementsAre(Refusal::kDeclined));
    EXPECT_EQ(mWorld.TeamIdOf(Id("Ayla")), 0);
    // The same answer once more finds nothing to answer.
    mWorld.AnswerInvitation(Id("Bren"), {Id("Ayla"), Id("Ayla"), true});
    // The decline was told to Ayla, who had invited; this refusal goes to Bren, who answers
    // something that is no longer there.
    EXPECT_THAT(Refusals(bren->TakeAll()), ElementsAre(Refusal::kNoLongerOpen));
    EXPECT_EQ(mWorld.TeamIdOf(Id("Bren")), 0);
}

// Two full-fledged teams and one lone role cover the refusals; at the end no composition may have
// been sent to any of the four team members.
TEST_F(WorldTeamsTest, RequestsThatCannotBeMetAreRefusedWithTheirCodes) {
    auto ayla = Enter("Ayla", kTown, kSquare);
    auto bren = Enter("Bren", kTown, kSquare);
    auto cole = Enter("Cole", kTown, kSquare);
    auto dara = Enter("Dara", kTown, kSquare);
    FormTeam(*ayla, *bren);
    // The command puts both into a team at once, with no invitation to answer.
    ASSERT_THAT(Command("Cole", "team Dara"), HasSubstr("are in the team"));
    for (auto* link : {ayla.get(), bren.get(), cole.get(), dara.get()}) link->TakeAll();

    // The link in told is the one that must hear the code. It is a plain pointer, valid because
    // the test's own variables hold the links longer than the list of cases.
    struct Case {
        std::string_view what;
        std::function<void()> act;
        KeptLink* told;
        std::int32_t code;
    };
    const std::int32_t nobody = 999'999;
    const std::vector<Case> cases{
        {"invites itself", [&] { Invite("Ayla", "Ayla"); }, ayla.get(), Refusal::kYourself},
        {"invites a role not in the world", [&] { Invite("Ayla", nobody); }, ayla.get(), Refusal::kNotInWorld},
        {"invites a member of another team", [&] { Invite("Ayla", "Cole"); }, ayla.get(), Refusal::kInTeamAlready},
        {"answers an application as a member",
         [&] {
             // Bren is in the team but does not lead it, and is refused for that before it matters
             // that Cole never applied.
             mWorld.AnswerApplication(Id("Bren"), {Id("Cole"), true});
         },
         bren.get(), Refusal::kNotLeader},
        {"answers an application that never came",
         [&] {
             // Ayla does lead, so here it is the missing application that decides the code.
             mWorld.AnswerApplication(Id("Ayla"), {Id("Cole"), true});
         },
         ayla.get(), Refusal::kNoLongerOpen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        // Requires exactly one refusal with this code, and drains the link for the next case that
        // uses it.
        EXPECT_THAT(Refusals(c.told->TakeAll()), ElementsAre(c.code));
    }

    // Each of the team's own answers carries its refusal.
    mWorld.KickFromTeam(Id("Bren"), {Id("Ayla")});
    EXPECT_THAT(bren->Taken<NET_SIS_kick_member>(),
                ElementsAre(testing::Field(&NET_SIS_kick_member::dw_error_code, Refusal::kNotLeader)));
    // Cole has a team, but not Ayla's; being a member somewhere else does not make him one here.
    mWorld.KickFromTeam(Id("Ayla"), {Id("Cole")});
    EXPECT_THAT(ayla->Taken<NET_SIS_kick_member>(),
                ElementsAre(testing::Field(&NET_SIS_kick_member::dw_error_code, Refusal::kNotMember)));
    mWorld.HandTeamLead(Id("Ayla"), {Id("Ayla")});
    EXPECT_THAT(ayla->Taken<NET_SIS_change_leader>(),
                ElementsAre(testing::Field(&NET_SIS_change_leader::dw_error_code, Refusal::kYourself)));
    mWorld.FoundTeam(Id("Ayla"));
    EXPECT_THAT(ayla->Taken<NET_SIS_own_create_team>(),
                ElementsAre(testing::Field(&NET_SIS_own_create_team::dwError, Refusal::kHaveTeam)));
    // Eve enters this late because the other four are all in a team, and this refusal needs a role
    // without one.
    auto eve = Enter("Eve", kTown, kSquare);
    mWorld.LeaveTeam(Id("Eve"));
    EXPECT_THAT(eve->Taken<NET_SIS_leave_team>(),
                ElementsAre(testing::Field(&NET_SIS_leave_team::dw_error_code, Refusal::kNoTeam)));
    for (auto* link : {ayla.get(), bren.get(), cole.get(), dara.get()}) {
        EXPECT_FALSE(LastComposition(link->TakeAll())) << "no refusal changes a team";
    }
}

// One applicant is turned down and then admitted, which shows who hears what: a refusal reaches
// the applicant as a reply, an admission as the composition of the team.
TEST_F(WorldTeamsTest, AnApplicationWaitsForTheLeaderAndOnlyARefusalIsToldToTheApplicant) {
    auto ayla = Enter("Ayla", kTown, kSquare);
    auto bren = Enter("Bren", kTown, kSquare);
    auto cole = Enter("Cole", kTown, kSquare, 3);
    FormTeam(*ayla, *bren);

    // Asking a member applies to its team's leader, and only once at a time.
    Invite("Cole", "Bren");
    Invite("Cole", "Ayla");
    // The request to Bren already went to Ayla as leader, so the second one meets an application
    // that still waits. It brings one refusal, and Ayla gets one application and not two.
    EXPECT_THAT(Refusals(cole->TakeAll()), ElementsAre(Refusal::kAppliedAlready));
    EXPECT_TRUE(bren->Taken<NET_SIS_apply_data>().empty());
    auto applications = ayla->Taken<NET_SIS_apply_data>();
    ASSERT_EQ(applications.size(), 1U);
    EXPECT_EQ(applications[0].st_ApplyRoleData.dw_role_id, Id("Cole"));
    EXPECT_EQ(applications[0].st_ApplyRoleData.eClassEx, 3);
    EXPECT_NE(applications[0].st_ApplyRoleData.dw_time, 0);

    mWorld.AnswerApplication(Id("Ayla"), {Id("Cole"), false});
    const auto refused = cole->Taken<NET_SIS_apply_join_team_reply>();
    ASSERT_EQ(refused.size(), 1U);
    EXPECT_EQ(refused[0].dwApplyRoleID, Id("Cole"));
    EXPECT_EQ(refused[0].dwLeaderId, Id("Ayla"));
    EXPECT_EQ(refused[0].dwError, Refusal::kTurnedDown);

    // A refusal does not bar the applicant; once the old application is answered, a new one
    // reaches the leader again.
    Invite("Cole", "Ayla");
    ASSERT_EQ(ayla->Taken<NET_SIS_apply_data>().size(), 1U);
    mWorld.AnswerApplication(Id("Ayla"), {Id("Cole"), true});
    const Sent admitted = cole->TakeAll();
    EXPECT_TRUE(Of<NET_SIS_apply_join_team_reply>(admitted).empty()) << "an admission is told by the team itself";
    const auto composition = LastComposition(admitted);
    ASSERT_TRUE(composition);
    EXPECT_THAT(composition->dwRoleID, ElementsAre(Id("Ayla"), Id("Bren"), Id("Cole")));
    // One state for each of the two who were there before, Ayla and Bren; Cole gets none for
    // himself.
    EXPECT_EQ(Of<NET_SIS_role_state_to_team>(admitted).size(), 2U);
    EXPECT_LT(PlaceOf<NET_SIS_team_leader_set>(admitted), PlaceOf<NET_SIS_role_state_to_team>(admitted))
        << "its own team first, so that it marks the others as theirs come";
    const Sent member = bren->TakeAll();
    EXPECT_EQ(Of<NET_SIS_role_state_to_team>(member).size(), 1U) << "the newcomer's state";
    EXPECT_LT(PlaceOf<NET_SIS_role_state_to_team>(member), PlaceOf<NET_SIS_team_leader_set>(member))
        << "the state first, which adds the newcomer with a line in the log";
}

// An application can also end because another team takes the applicant, because the applicant
// leaves the world, or because the leader clears the box. In the first two the leader is told to
// delete it.
TEST_F(WorldTeamsTest, AnApplicationThatEndsOtherwiseLeavesTheLeadersBox) {
    auto ayla = Enter("Ayla", kTown, kSquare);
    auto bren = Enter("Bren", kTown, kSquare);
    auto cole = Enter("Cole", kTown, kSquare);
    auto dara = Enter("Dara", kTown, kSquare);
    // Founds a team of one without an invitation, which makes Ayla a leader who can be applied to.
    mWorld.FoundTeam(Id("Ayla"));
    mWorld.FoundTeam(Id("Bren"));
    for (auto* link : {ayla.get(), bren.get()}) link->TakeAll();

    // Cole asks both teams, and Bren takes it in: Ayla's box loses it.
    Invite("Cole", "Ayla");
    Invite("Cole", "Bren");
    mWorld.AnswerApplication(Id("Bren"), {Id("Cole"), true});
    EXPECT_THAT(ayla->Taken<NET_S2C_delete_apply_data>(),
                ElementsAre(testing::Field(&NET_S2C_delete_apply_data::dwRoleID, Id("Cole"))));
    // No reply comes from Ayla's team either: it did not turn Cole down, its application just
    // lapsed.
    EXPECT_TRUE(cole->Taken<NET_SIS_apply_join_team_reply>().empty());

    // Dara asks and goes away.
    Invite("Dara", "Ayla");
    // Drops the application itself, so the link is clear before Dara leaves.
    ayla->TakeAll();
    mWorld.Leave(Id("Dara"), *dara);
    EXPECT_THAT(ayla->Taken<NET_S2C_delete_apply_data>(),
                ElementsAre(testing::Field(&NET_S2C_delete_apply_data::dwRoleID, Id("Dara"))));
    // The application ended with Dara's departure, so agreeing to it now is refused and does not
    // bring an absent role into the team.
    mWorld.AnswerApplication(Id("Ayla"), {Id("Dara"), true});
    EXPECT_THAT(Refusals(ayla->TakeAll()), ElementsAre(Refusal::kNoLongerOpen));

    // The leader's clear button turns down whoever still waits.
    auto eve = Enter("Eve", kTown, kSquare);
    Invite("Eve", "Ayla");
    mWorld.ClearApplications(Id("Ayla"));
    // Clearing gives each applicant the same reply as a single refusal does.
    EXPECT_THAT(eve->Taken<NET_SIS_apply_join_team_reply>(),
                ElementsAre(testing::Field(&NET_SIS_apply_join_team_reply::dwError, Refusal::kTurnedDown)));
    // Agreeing after the clearing must not admit Eve, which shows that the application is gone
    // from the world and not just from the leader's view.
    mWorld.AnswerApplication(Id("Ayla"), {Id("Eve"), true});
    EXPECT_EQ(mWorld.TeamIdOf(Id("Eve")), 0);
}

// Bren blocks Ayla, and both ways of reaching Bren are tried: an invitation while he has no team,
// then an application once he leads one.
TEST_F(WorldTeamsTest, NoInvitationOrApplicationOfABlockedRoleReachesTheBlocker) {
    auto ayla = Enter("Ayla", kTown, kSquare);
    auto bren = Enter("Bren", kTown, kSquare);
    auto cole = Enter("Cole", kTown, kSquare);
    ASSERT_THAT(Command("Bren", "block Ayla"), HasSubstr("Ayla"));
    for (auto* link : {ayla.get(), bren.get()}) link->TakeAll();

    Invite("Ayla", "Bren");
    EXPECT_TRUE(bren->TakeAll().empty());
    EXPECT_TRUE(ayla->TakeAll().empty()) << "nor does the sender learn that it is blocked";
    // Bren answers an invitation that he was never shown. Since it must not have been kept either,
    // even a matching answer founds no team.
    mWorld.AnswerInvitation(Id("Bren"), {Id("Ayla"), Id("Ayla"), true});
    EXPECT_EQ(mWorld.TeamIdOf(Id("Bren")), 0);

    // With a team of his own, Bren is now asked to take others in, so Ayla's next request is an
    // application and goes through the other check.
    mWorld.FoundTeam(Id("Bren"));
    Invite("Cole", "Bren");
    bren->TakeAll();
    Invite("Ayla", "Bren");
    EXPECT_TRUE(bren->Taken<NET_SIS_apply_data>().empty());
    // The one who blocks may still invite.
    Invite("Bren", "Ayla");
    EXPECT_EQ(ayla->Taken<NET_SIS_invite_join_team>().size(), 1U);
}

TEST_F(WorldTeamsTest, TheLeadMovesWithTheApplicationsThatWait) {
    auto ayla = Enter("Ayla", kTown, kSquare);
    auto bren = Enter("Bren", kTown, kSquare);
    auto cole = Enter("Cole", kTown, kSquare);
    FormTeam(*ayla, *bren);
    // Left unanswered on purpose, so that an application is waiting when the lead changes hands.
    Invite("Cole", "Ayla");
    ayla->TakeAll();

    mWorld.HandTeamLead(Id("Ayla"), {Id("Bren")});
    for (auto* link : {ayla.get(), bren.get()}) {
        const Sent sent = link->TakeAll();
        const auto change = Of<NET_SIS_change_leader>(sent);
        ASSERT_EQ(change.size(), 1U);
        EXPECT_EQ(change[0].dwLeaderID, Id("Ayla"));
        EXPECT_EQ(change[0].dwNewLeaderID, Id("Bren"));
        EXPECT_EQ(change[0].dw_error_code, 0);
        // The application moves with the lead: Ayla is told to delete it and Bren receives it, one
        // packet each and none for the other side.
        EXPECT_EQ(Of<NET_S2C_delete_apply_data>(sent).size(), link == ayla.get() ? 1U : 0U);
        EXPECT_EQ(Of<NET_SIS_apply_data>(sent).size(), link == bren.get() ? 1U : 0U);
    }
    // The right to kick is gone at once for the former leader, although she is still a member.
    mWorld.KickFromTeam(Id("Ayla"), {Id("Bren")});
    EXPECT_THAT(ayla->Taken<NET_SIS_kick_member>(),
                ElementsAre(testing::Field(&NET_SIS_kick_member::dw_error_code, Refusal::kNotLeader)));
    // Cole had asked Ayla, yet Bren can admit him without a new application.
    mWorld.AnswerApplication(Id("Bren"), {Id("Cole"), true});
    EXPECT_EQ(mWorld.TeamIdOf(Id("Cole")), mWorld.TeamIdOf(Id("Bren")));
}

// Shrinks a team of three step by step, to two by leaving, to one by kicking, and to none. Those
// who stay are told the new composition before the notice of who left.
TEST_F(WorldTeamsTest, LeavingAndKickingTellTheRestTheirNewCompositionFirst) {
    auto ayla = Enter("Ayla", kTown, kSquare);
    auto bren = Enter("Bren", kTown, kSquare);
    auto cole = Enter("Cole", kTown, kSquare);
    FormTeam(*ayla, *bren);
    Invite("Ayla", "Cole");
    Answer("Cole", *cole, true);
    // Kept to compare with later: the team must be the same one after its leader has gone.
    const std::int32_t teamId = mWorld.TeamIdOf(Id("Ayla"));
    for (auto* link : {ayla.get(), bren.get(), cole.get()}) link->TakeAll();

    // The leader leaves: the next member leads.
    mWorld.LeaveTeam(Id("Ayla"));
    // Team id 0 tells the one who left that it has no team any more.
    EXPECT_EQ(LastComposition(ayla->TakeAll())->dwTeamID, 0);
    for (auto* link : {bren.get(), cole.get()}) {
        const Sent sent = link->TakeAll();
        ASSERT_LT(PlaceOf<NET_SIS_team_leader_set>(sent), PlaceOf<NET_SIS_leave_team>(sent));
        // Bren was second behind Ayla and now stands first, which is what makes him the leader.
        EXPECT_THAT(LastComposition(sent)->dwRoleID, ElementsAre(Id("Bren"), Id("Cole")));
        const auto left = Of<NET_SIS_leave_team>(sent);
        ASSERT_EQ(left.size(), 1U);
        // False for leaving the team of one's own will; the test after this one sees true, for a
        // member who goes out of the world.
        EXPECT_FALSE(left[0].bLeaveLine);
        EXPECT_EQ(left[0].dw_role_id, Id("Ayla"));
        EXPECT_EQ(left[0].dwLeaderID, Id("Bren"));
    }

    mWorld.KickFromTeam(Id("Bren"), {Id("Cole")});
    EXPECT_EQ(LastComposition(cole->TakeAll())->dwTeamID, 0);
    const Sent sent = bren->TakeAll();
    EXPECT_THAT(LastComposition(sent)->dwRoleID, ElementsAre(Id("Bren")));
    EXPECT_THAT(Of<NET_SIS_kick_member>(sent),
                ElementsAre(testing::Field(&NET_SIS_kick_member::dwDestRoleID, Id("Cole"))));
    EXPECT_EQ(mWorld.TeamIdOf(Id("Bren")), teamId) << "a team of one stays";
    // When the last member leaves, the team itself ends, so the listing below finds nothing.
    mWorld.LeaveTeam(Id("Bren"));
    EXPECT_EQ(mWorld.TeamIdOf(Id("Bren")), 0);
    EXPECT_EQ(Command("Bren", "teams"), "there are no teams");
}

// Leaving the world is not leaving the team. Membership outlasts the absence, the lead does not,
// and the return has to rebuild the team view on both sides.
TEST_F(WorldTeamsTest, AMemberWhoLeavesTheWorldStaysAndIsWelcomedBack) {
    auto ayla = Enter("Ayla", kTown, kSquare);
    auto bren = Enter("Bren", kTown, kSquare);
    FormTeam(*ayla, *bren);
    const std::int32_t teamId = mWorld.TeamIdOf(Id("Ayla"));

    mWorld.Leave(Id("Ayla"), *ayla);
    Sent sent = bren->TakeAll();
    const auto gone = Of<NET_SIS_leave_team>(sent);
    ASSERT_EQ(gone.size(), 1U);
    // The flag marks a member who has gone offline but still belongs to the team, so the others
    // must not drop her.
    EXPECT_TRUE(gone[0].bLeaveLine);
    EXPECT_EQ(gone[0].dw_role_id, Id("Ayla"));
    EXPECT_THAT(Of<NET_SIS_change_leader>(sent),
                ElementsAre(testing::Field(&NET_SIS_change_leader::dwNewLeaderID, Id("Bren"))))
        << "the lead passes to a member who is there";
    EXPECT_EQ(mWorld.TeamIdOf(Id("Ayla")), teamId);
    EXPECT_THAT(mWorld.TeamPositions(Id("Bren")).sInfo, ElementsAre(testing::Field(&SRolePos::dw_role_id, Id("Bren"))))
        << "only the members in the world have a place";

    // A return comes on a new link, so nothing of what Ayla was sent before is mixed with the
    // packets of her welcome.
    auto back = std::make_shared<KeptLink>();
    mWorld.Join(Id("Ayla"), back);
    sandbox::PacketSession::Replies replies;
    mWorld.LoadComplete(Id("Ayla"), replies);
    // The load hands its replies to the caller. Passing them on to the link brings them into one
    // sequence, in which the places of units and team can be compared.
    back->Send(replies);
    sent = back->TakeAll();
    const auto composition = LastComposition(sent);
    ASSERT_TRUE(composition);
    EXPECT_EQ(composition->dwTeamID, teamId);
    // Ayla comes back as second: the lead that passed to Bren in her absence stays with him.
    EXPECT_THAT(composition->dwRoleID, ElementsAre(Id("Bren"), Id("Ayla")));
    EXPECT_GT(PlaceOf<NET_SIS_team_leader_set>(sent), PlaceOf<NET_SIS_get_remote_role_state>(sent))
        << "after the units of the map, so that teammates are marked among them";
    EXPECT_THAT(Of<NET_SIS_role_state_to_team>(sent),
                ElementsAre(testing::Field(&NET_SIS_role_state_to_team::dw_role_id, Id("Bren"))));
    sent = bren->TakeAll();
    const auto state = Of<NET_SIS_role_state_to_team>(sent);
    ASSERT_EQ(state.size(), 1U);
    EXPECT_TRUE(state[0].b_online);
    // The state comes first, so the others have the current data of the member by the time it is
    // announced as online.
    EXPECT_LT(PlaceOf<NET_SIS_role_state_to_team>(sent), PlaceOf<NET_SIS_member_online>(sent));
    EXPECT_THAT(Of<NET_SIS_member_online>(sent),
                ElementsAre(testing::Field(&NET_SIS_member_online::dw_role_id, Id("Ayla"))));

    // A later map is news for the others only.
    ASSERT_THAT(Command("Ayla", "goto 2"), HasSubstr("went to"));
    // Emptied so that packets of the first load are not sent to the link again, where the old
    // composition would spoil the next check.
    replies.clear();
    mWorld.LoadComplete(Id("Ayla"), replies);
    back->Send(replies);
    // Ayla already knows her team, so a change of map does not send it to her once more; Bren gets
    // her state with the new map.
    EXPECT_FALSE(LastComposition(back->TakeAll()));
    const auto moved = bren->Taken<NET_SIS_role_state_to_team>();
    ASSERT_EQ(moved.size(), 1U);
    EXPECT_EQ(moved[0].dwMapID, 2);
}

// Of the teams present, Dara is shown one. Cole's is left out because its leader is away, and Ayla
// does not see her own.
TEST_F(WorldTeamsTest, TheListShowsTheOtherTeamsWithRoomAndALeaderInTheWorld) {
    auto ayla = Enter("Ayla", kTown, kSquare, 2);
    auto bren = Enter("Bren", kTown, kSquare, 4);
    auto cole = Enter("Cole", kTown, kSquare);
    auto dara = Enter("Dara", kTown, kSquare);
    FormTeam(*ayla, *bren);
    mWorld.FoundTeam(Id("Cole"));
    // Cole's team goes on existing while he is away, but there is nobody in the world to answer an
    // application.
    mWorld.Leave(Id("Cole"), *cole);

    const auto list = mWorld.TeamList(Id("Dara"));
    ASSERT_EQ(list.listInfos.size(), 1U);
    EXPECT_EQ(list.dwMatchingTeamNum, 1);
    const STeamListInfo& team = list.listInfos[0];
    EXPECT_EQ(team.dwLeaderID, Id("Ayla"));
    EXPECT_EQ(team.byNum, 2);
    // The classes stand in the order of the members: 2 for Ayla, 4 for Bren, and 0 where a place
    // is free.
    EXPECT_EQ(team.byProfs[0], 2);
    EXPECT_EQ(team.byProfs[1], 4);
    EXPECT_EQ(team.byProfs[2], 0);
    EXPECT_TRUE(mWorld.TeamList(Id("Ayla")).listInfos.empty()) << "not the asker's own";
}

// Fills a team to the limit taken from sandbox::Teams, so the test still holds when that number
// changes.
TEST_F(WorldTeamsTest, ATeamTakesNoMoreThanItsSlots) {
    std::vector<std::shared_ptr<KeptLink>> links;
    // The <= is intended: it enters one role more than a team holds. With a limit of 4, say, these
    // would be R0 to R4.
    for (std::size_t i = 0; i <= sandbox::Teams::kMaxMembers; ++i) {
        links.push_back(Enter("R" + std::to_string(i), kTown, kSquare));
    }
    // Starts at 1 because R0 is the one who takes the others in. R1 up to the limit less one,
    // together with R0, make the team exactly full.
    for (std::size_t i = 1; i < sandbox::Teams::kMaxMembers; ++i) {
        ASSERT_THAT(Command("R0", "team R" + std::to_string(i)), HasSubstr("are in the team"));
    }
    const std::string last = "R" + std::to_string(sandbox::Teams::kMaxMembers);
    links.back()->TakeAll();
    // The full team refuses at once, so the application does not wait for an answer by R0.
    Invite(last, "R0");
    EXPECT_THAT(Refusals(links.back()->TakeAll()), ElementsAre(Refusal::kTeamFull));
    // A full team is not listed either, so a role is not offered a team that it cannot join.
    EXPECT_TRUE(mWorld.TeamList(Id(last)).listInfos.empty());
}

// The same helpers in a world with strollers, who act by themselves once time passes.
class WorldStrollerTeamsTest : public WorldTeamsTest {
protected:
    // Asks for six strollers; the tests below rely on the names, the teams and the lone ones among
    // them.
    WorldStrollerTeamsTest() : WorldTeamsTest(6) {}

    // Strollers have no entry in mIds, so they are found in the world. The name must belong to one
    // of them, since the result is used without a check.
    std::int32_t Stroller(std::string_view name) { return *mWorld.FindByName(name); }
};

// Covers both ways to team up with a stroller: a lone one who is invited, and a team that is asked
// to take the player in.
TEST_F(WorldStrollerTeamsTest, StrollersAcceptInvitationsAndTakeApplicantsIn) {
    auto ayla = Enter("Ayla", kTown, kSquare);
    const auto listed = mWorld.TeamList(Id("Ayla")).listInfos;
    ASSERT_EQ(listed.size(), 2U) << "the town's two teams";
    EXPECT_EQ(listed[0].dwLeaderID, Stroller("Brannoc"));
    EXPECT_EQ(listed[0].byNum, 2);

    // Isolde, in no team, accepts a moment later and greets her new team.
    Invite("Ayla", Stroller("Isolde"));
    EXPECT_EQ(mWorld.TeamIdOf(Id("Ayla")), 0);
    // Strollers answer when the world is stepped, not within the request. That is why the team id
    // is still 0 just before and set after these two seconds.
    Pass(2s);
    ASSERT_NE(mWorld.TeamIdOf(Id("Ayla")), 0);
    const Sent sent = ayla->TakeAll();
    EXPECT_THAT(LastComposition(sent)->dwRoleID, ElementsAre(Id("Ayla"), Stroller("Isolde")));
    const auto state = Of<NET_SIS_role_state_to_team>(sent);
    ASSERT_EQ(state.size(), 1U);
    EXPECT_EQ(state[0].nLevel, 9);
    EXPECT_TRUE(state[0].b_online);
    const auto greeting = Of<NET_SIS_role_char>(sent);
    ASSERT_EQ(greeting.size(), 1U);
    EXPECT_EQ(greeting[0].byChannel, sandbox::Chat::kTeam);
    EXPECT_EQ(greeting[0].dwSrcRoleID, Stroller("Isolde"));

    // Bren asks Brannoc's team, and Brannoc takes it in.
    auto bren = Enter("Bren", kTown, kSquare);
    // Oswin is only a member, so the request becomes an application to Brannoc, his leader, who
    // decides on it.
    Invite("Bren", Stroller("Oswin"));
    Pass(2s);
    EXPECT_EQ(mWorld.TeamIdOf(Id("Bren")), mWorld.TeamIdOf(Stroller("Brannoc")));
    EXPECT_THAT(LastComposition(bren->TakeAll())->dwRoleID,
                ElementsAre(Stroller("Brannoc"), Stroller("Oswin"), Id("Bren")));
}

// Waits through minutes of stepped time for what strollers do of their own accord. The moments are
// not fixed, so the checks set limits instead of exact counts.
TEST_F(WorldStrollerTeamsTest, StrollersInviteLonePlayersAroundThemAndAskToJoinTheirTeams) {
    // Isolde keeps to her spot, and Ayla stands beside her; Bren stays out of every stroller's sight.
    auto ayla = Enter("Ayla", kTown, kSquare);
    const sandbox::Point spot = mWorld.WhereIs(Stroller("Isolde"))->second;
    // Sends Isolde to the spot where she already stands, so that she stays there and Ayla can be
    // placed beside her.
    ASSERT_THAT(Command("Ayla", sulo::Format("move Isolde {0} {1}", spot.x, spot.y)), HasSubstr("walks to"));
    ASSERT_THAT(Command("Ayla", sulo::Format("goto 1 {0} {1}", spot.x, spot.y)), HasSubstr("went to"));
    // Bren is on map 2, away from the strollers of the town, and shows that being without a team
    // is not enough to be invited.
    auto bren = Enter("Bren", 2, {15.36F, 33.28F});
    Pass(1min);
    EXPECT_TRUE(ayla->Taken<NET_SIS_invite_join_team>().empty()) << "not at once";
    // Invitations of the first minute were taken above, so the limit of five applies to these six
    // minutes.
    Pass(6min);
    const auto invitations = ayla->Taken<NET_SIS_invite_join_team>();
    ASSERT_FALSE(invitations.empty());
    EXPECT_LE(invitations.size(), 5U) << "now and then, not every moment";
    EXPECT_TRUE(bren->Taken<NET_SIS_invite_join_team>().empty());

    // With a team of her own Ayla is no longer invited but asked, so the same neighbours now send
    // applications.
    mWorld.FoundTeam(Id("Ayla"));
    ayla->TakeAll();
    Pass(10min);
    const auto applications = ayla->Taken<NET_SIS_apply_data>();
    ASSERT_FALSE(applications.empty());
    // Which stroller asks is left to the world, so the id is read from the packet instead of being
    // named.
    const std::int32_t applicant = applications.front().st_ApplyRoleData.dw_role_id;
    mWorld.AnswerApplication(Id("Ayla"), {applicant, true});
    EXPECT_EQ(mWorld.TeamIdOf(applicant), mWorld.TeamIdOf(Id("Ayla")));
}

// The commands build on one another: the later ones need the team, the application and the leader
// that the earlier ones set up, so their order must be kept.
TEST_F(WorldStrollerTeamsTest, AGameMasterSetsUpEveryTeamState) {
    auto ayla = Enter("Ayla", kTown, kSquare);
    auto bren = Enter("Bren", kTown, kSquare);
    EXPECT_EQ(Command("Ayla", "team"), "Ayla is in no team");
    // The named stroller is the one who invites, and the role that gives the command receives it.
    EXPECT_EQ(Command("Ayla", "team invite Maelis"), "Maelis invites Ayla");
    EXPECT_THAT(ayla->Taken<NET_SIS_invite_join_team>(),
                ElementsAre(testing::Field(&NET_SIS_invite_join_team::dwLeaderID, Stroller("Maelis"))));
    EXPECT_THAT(Command("Ayla", "team Bren"), HasSubstr("Ayla and Bren are in the team"));
    EXPECT_THAT(Command("Ayla", "team apply Torvald"), HasSubstr("Torvald asks to join"));
    EXPECT_THAT(ayla->Taken<NET_SIS_apply_data>(),
                ElementsAre(testing::Field(&NET_SIS_apply_data::st_ApplyRoleData,
                                           testing::Field(&tagApplyRoleData::dw_role_id, Stroller("Torvald")))));
    EXPECT_THAT(Command("Ayla", "team leader Bren"), HasSubstr("Bren leads"));
    // The count of 1 is Torvald's application, which has followed the lead from Ayla to Bren.
    EXPECT_THAT(Command("Ayla", "team"), HasSubstr("Bren (leads), Ayla; 1 asking to join"));
    EXPECT_THAT(Command("Ayla", "team kick Ayla"), HasSubstr("Ayla is out of the team"));
    // Being kicked is told to Ayla as a composition with team id 0, and the disbanding below is
    // told to Bren in the same way.
    EXPECT_EQ(LastComposition(ayla->TakeAll())->dwTeamID, 0);
    EXPECT_THAT(Command("Bren", "team disband"), HasSubstr("is no more"));
    EXPECT_EQ(LastComposition(bren->TakeAll())->dwTeamID, 0);
    // The strollers' own team is still listed, so disbanding ended no more than Bren's.
    EXPECT_THAT(Command("Ayla", "teams"), HasSubstr("Brannoc (leads), Oswin"));
}

}  // namespace
}  // namespace test
