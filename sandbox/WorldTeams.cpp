// Teams in the world: invitations and applications, the lead, kicks and departures, members who go offline and come
// back, and the town's strollers, who take part.
#include <algorithm>
#include <array>

#include "sandbox/Chat.h"
#include "sandbox/Combat.h"
#include "sandbox/Containers.h"
#include "sandbox/Messages.h"
#include "sandbox/RoleRecord.h"
#include "sandbox/RoleState.h"
#include "sandbox/World.h"
#include "sulo.CoreModule/CodingHelper.h"
#include "sulo.CoreModule/Format.h"

namespace sandbox {
namespace {

using namespace nolt;
using namespace nolt::team;
using Clock = World::Clock;

// How long a stroller takes to answer, and how often one of them asks a player of its own accord.
constexpr std::chrono::milliseconds kStrollerAnswerDelay{1'500};
// Counted from the first call of TickTeams rather than from the start of the process: a first tick
// at T plans the first move for T + 120 s.
constexpr std::chrono::seconds kFirstTeamMove{120};
// With kLongestTeamPause, this bounds the random pause after each move. Both ends can be drawn, so
// two moves are planned 90 to 180 s apart.
constexpr std::chrono::seconds kShortestTeamPause{90};
constexpr std::chrono::seconds kLongestTeamPause{180};

/// Two strollers who walk the town as a team, and one who leads a team of its own that waits for members.
struct StrollerTeam {
    // Both are names, looked up through FindByName when the teams are formed. An empty member
    // means that the leader starts alone.
    std::string_view leader;
    std::string_view member;
};
constexpr std::array<StrollerTeam, 2> kStrollerTeams{{{"Brannoc", "Oswin"}, {"Kestrel", ""}}};

// What a stroller says to its new team.
constexpr std::array<std::string_view, 3> kGreetings{
    "Hello, team! Lead the way.",
    "Glad to be with you. Shall we hunt?",
    "大家好!",
};

/// The equipment templates of the eight display slots, in slot order.
std::array<std::int32_t, 8> EquipTypesOf(const tagAvatarEquip& avatar) {
    // Slots that the avatar doesn't mention stay 0.
    std::array<std::int32_t, 8> types{};
    for (const tagEquipDisplay& display : avatar.sAvatarEquipBase.AvatarEquip) {
        // The position comes with the data and is used as an index, so anything from 8 up is
        // passed over. If two entries name the same slot, the later one wins.
        if (display.byDisplayPos < types.size()) types[display.byDisplayPos] = display.dw_data_id;
    }
    return types;
}

}  // namespace

// The test for "there to take part" used throughout: a connected player passes, a resident only if
// it is a role, isn't marked offline and keeps no stall. A role can be a member of a team and
// still fail it, because members who go offline keep their place.
bool World::IsTeamable(std::int32_t roleId) const {
    if (mPlayers.contains(roleId)) return true;
    const auto resident = mResidents.find(roleId);
    // A stall keeper minds its stall.
    return resident != mResidents.end() && resident->second.isRole && !mOfflineStrollers.contains(roleId) &&
           !IsStallKeeper(roleId);
}

// The receiver comes first and the asker second; swapped, it would ask whether the asker has
// blocked the receiver.
bool World::HidesTeamRequests(std::int32_t roleId, std::int32_t fromId) const {
    return IsBlocked(roleId, fromId);
}

// Does nothing for a role that isn't a connected player. Callers rely on this to send to every
// member or applicant without first sorting out strollers and absent players.
void World::ToRole(std::int32_t roleId, const Replies& packets) const {
    if (const auto player = mPlayers.find(roleId); player != mPlayers.end()) player->second.link->Send(packets);
}

void World::ToTeam(const Teams::Team& team, const Replies& packets, std::int32_t exceptId) const {
    for (const std::int32_t member : team.members) {
        if (member != exceptId) ToRole(member, packets);
    }
}

// Looks for the role among the connected players, then the residents, then the stored roles, and
// fills the state from the first that has it. For an id found in none of them, only the id and the
// leader flag are set and the rest stays zero.
NET_SIS_role_state_to_team World::TeamStateOf(std::int32_t roleId) const {
    NET_SIS_role_state_to_team state{};
    state.dw_role_id = roleId;
    state.b_leader = mTeams.IsLeader(roleId);
    // Sets what the three sources have in common and starts HP and MP at their maximum. The
    // branches for players and residents must therefore write their current values after calling
    // it, or the role would show as unhurt.
    const auto fill = [&state](std::int32_t classType, std::uint8_t sex, std::uint8_t level, const Vitals& vitals) {
        state.eClassEx = static_cast<std::uint8_t>(classType);
        state.bySex = sex;
        state.AvatarAtt.bySex = sex;
        state.nLevel = level;
        state.nMaxHP = vitals.maxHp;
        state.nHP = vitals.maxHp;
        state.nMaxMP = vitals.maxMp;
        state.nMP = vitals.maxMp;
    };
    const Clock::time_point now = mOptions.now();
    if (const auto found = mPlayers.find(roleId); found != mPlayers.end()) {
        const Player& player = found->second;
        const Role& role = player.role;
        const Vitals vitals = PlayerVitals(player);
        fill(role.classType, role.sex, role.level, vitals);
        // Damage is kept as the amount lost: with a maximum of 500 and hurt at 120, the team sees
        // 380.
        state.nHP = vitals.maxHp - player.hurt;
        state.nMP = vitals.maxMp - player.mpUsed;
        const Point at = player.motion.At(now);
        state.dwMapID = player.mapId;
        state.fX = at.x;
        // Positions here are flat, so the point's y goes into the packet's Z.
        state.fZ = at.y;
        state.dwEquipTypeID = EquipTypesOf(player.bag ? player.bag->Avatar() : StarterAvatar(role.classType, role.sex));
        state.b_online = true;
        state.dwServerID = role.serverId;
        state.dwGuildID = player.guildId;
        return state;
    }
    if (const auto found = mResidents.find(roleId); found != mResidents.end() && found->second.isRole) {
        const Resident& stroller = found->second;
        fill(stroller.classType, stroller.sex, stroller.level, VitalsOf(stroller.classType, stroller.level));
        state.nHP = stroller.maxHp - stroller.hurt;
        const Point at = stroller.motion.At(now);
        state.dwMapID = stroller.mapId;
        state.fX = at.x;
        state.fZ = at.y;
        state.dwEquipTypeID =
            EquipTypesOf(stroller.outfit ? stroller.outfit->Avatar() : StarterAvatar(stroller.classType, stroller.sex));
        // A resident marked offline is still found in mResidents, so being in this branch isn't
        // enough to count as online.
        state.b_online = IsTeamable(roleId);
        state.dwGuildID = stroller.guildId;
        return state;
    }
    // A member offline, as it was when it was last seen.
    if (const auto role = mStore.FindRole(roleId)) {
        // HP and MP stay at the full values that fill gives, and b_online keeps the false it was
        // initialised with.
        fill(role->classType, role->sex, role->level, VitalsOf(role->classType, role->level));
        state.dwMapID = role->mapId;
        state.fX = role->x;
        state.fZ = role->y;
        state.dwEquipTypeID =
            EquipTypesOf(StoredLooks(mStore, roleId).value_or(StarterAvatar(role->classType, role->sex)));
        state.dwServerID = role->serverId;
    }
    return state;
}

// Carries the refusal code to the role in an invite_to_leader packet, whether the request
// concerned an invitation or an application. Kicks, departures and changes of lead report refusals
// in their own packets.
void World::RefuseTeamRequest(std::int32_t roleId, std::int32_t code) const {
    ToRole(roleId, Messages::Alone(NET_SIS_invite_to_leader{code}));
}

// Sends the whole member list rather than a difference, so it has to be called after mTeams has
// been changed.
void World::TellComposition(const Teams::Team& team) const {
    ToTeam(team, Messages::Alone(NET_SIS_team_leader_set{team.id, team.members}));
}

// Invitations and applications

void World::InviteToTeam(std::int32_t roleId, const NET_SIC_invite_join_team& request) {
    // Requests are taken only from connected players; strollers reach the same steps through
    // StrollerTeamMove and TeamCommand.
    if (!mPlayers.contains(roleId)) return;
    const std::int32_t destId = request.dwDestRoleID;
    if (destId == roleId) return RefuseTeamRequest(roleId, TeamRefusal::kYourself);
    if (!IsTeamable(destId)) return RefuseTeamRequest(roleId, TeamRefusal::kNotInWorld);
    const Teams::Team* own = mTeams.TeamOf(roleId);
    const Teams::Team* theirs = mTeams.TeamOf(destId);
    // Only this one of the four combinations becomes an application. If neither has a team, the
    // invitation founds one once it is accepted; if the asker has a team, mTeams.Invite decides.
    // For an application the block list that counts is that of the team's leader, not of the
    // member who was clicked on.
    if (!own && theirs) {
        // A role in no team asks to join the other's team.
        if (HidesTeamRequests(theirs->Leader(), roleId)) return;
        // The mTeams calls return 0 for success and a refusal code otherwise, so a code that tests
        // true ends the request here.
        if (const std::int32_t code = mTeams.Apply(roleId, theirs->id)) return RefuseTeamRequest(roleId, code);
        return PutApplicationBefore(*theirs, roleId);
    }
    // Whoever blocks the asker hears nothing of it, and the asker nothing back.
    if (HidesTeamRequests(destId, roleId)) return;
    // A second invitation of the same role waits in the same place as the first.
    const bool isRepeated = mTeams.IsInvited(destId, roleId);
    // Whether the invitation is a repeat has to be asked before this call, since afterwards the
    // invitation is on record either way.
    if (const std::int32_t code = mTeams.Invite(roleId, destId)) return RefuseTeamRequest(roleId, code);
    // A teamless sender stands as its own leader. If 7 has no team and invites 9, the leader and
    // sender are 7 and 7; if 8 invites 9 into the team that 7 leads, they are 7 and 8.
    // AcceptInvitation reads the pair to tell whether a team may be founded.
    if (!isRepeated) SendInvitation(destId, own ? own->Leader() : roleId, roleId);
}

// Delivers an invitation that mTeams.Invite has already recorded. A player gets a packet and
// answers through AnswerInvitation; for anyone else an answer is queued, which TickTeams carries
// out.
void World::SendInvitation(std::int32_t inviteeId, std::int32_t leaderId, std::int32_t senderId) {
    if (!mPlayers.contains(inviteeId)) {
        // The filled invitation marks this entry as an answer to an invitation, and the applicant
        // id of 0 is unused. PutApplicationBefore queues the opposite: no invitation, but an
        // applicant.
        mPendingTeamAnswers.push_back(
            {mOptions.now() + kStrollerAnswerDelay, inviteeId, Teams::Invitation{inviteeId, leaderId, senderId}, 0});
        return;
    }
    // The invitation names the team's leader, and shows its level and class.
    const NET_SIS_role_state_to_team leader = TeamStateOf(leaderId);
    NET_SIS_invite_join_team invitation{};
    invitation.dwLeaderID = leaderId;
    // The invitee, leader and sender together identify the invitation; the reply must bring the
    // last two back for TakeInvitation to find it.
    invitation.dwDestRoleID = inviteeId;
    invitation.dwTeamMenRoleID = senderId;
    invitation.level = leader.nLevel;
    invitation.roleType = leader.eClassEx;
    invitation.sex = leader.bySex;
    invitation.dwGuildID = leader.dwGuildID;
    ToRole(inviteeId, Messages::Alone(invitation));
}

void World::AnswerInvitation(std::int32_t roleId, const NET_SIC_invite_reply& answer) {
    if (!mPlayers.contains(roleId)) return;
    // Taken before the answer is looked at, so that agreeing and declining both use the invitation
    // up. A reply that matches no open invitation ends at the next line.
    const auto invitation = mTeams.TakeInvitation(roleId, answer.dwLeaderID, answer.dwTeamMenRoleID);
    if (!invitation) return RefuseTeamRequest(roleId, TeamRefusal::kNoLongerOpen);
    // The one who sent the invitation hears of the refusal, which need not be the team's leader.
    if (!answer.bAgree) return RefuseTeamRequest(invitation->senderId, TeamRefusal::kDeclined);
    // Here the invitee is a player and learns why joining failed. When a stroller accepts in
    // TickTeams, the code goes to the sender instead, as a stroller has no connection to hear it
    // on.
    if (const std::int32_t code = AcceptInvitation(*invitation)) RefuseTeamRequest(roleId, code);
}

// Shared by a player's reply and a stroller's planned answer. The caller must have taken the
// invitation out of mTeams first and must report a nonzero result itself; on 0 everyone has
// already been told.
std::int32_t World::AcceptInvitation(const Teams::Invitation& invitation) {
    if (mTeams.TeamOf(invitation.inviteeId)) return TeamRefusal::kHaveTeam;
    // The named leader must still lead. If the lead has passed on since the invitation was sent,
    // the team counts as not found here, even though it may still exist.
    const Teams::Team* team = mTeams.IsLeader(invitation.leaderId) ? mTeams.TeamOf(invitation.leaderId) : nullptr;
    // An invitation from a role in no team founds its team, when the sender is still in the world and teamless.
    if (!team && invitation.leaderId == invitation.senderId && IsTeamable(invitation.senderId)) {
        // Gives null when the sender has come to be in a team in the meantime, and the invitation
        // then ends as no longer open.
        team = mTeams.Found(invitation.senderId);
        if (team) {
            // A founder has its team now, so what it asked of others is taken back. The founder
            // hears of its new team before the newcomer's state arrives through OnJoinedTeam.
            WithdrawApplications(invitation.senderId);
            TellComposition(*team);
        }
    }
    if (!team) return TeamRefusal::kNoLongerOpen;
    // From here on the team is named by its id, which is what both Join and OnJoinedTeam look it
    // up by.
    const std::int32_t teamId = team->id;
    if (const std::int32_t code = mTeams.Join(teamId, invitation.inviteeId)) return code;
    OnJoinedTeam(teamId, invitation.inviteeId);
    return 0;
}

void World::FoundTeam(std::int32_t roleId) {
    if (!mPlayers.contains(roleId)) return;
    NET_SIS_own_create_team answer{};
    // Found refuses by returning null when the role already has a team.
    const Teams::Team* team = mTeams.Found(roleId);
    if (!team) {
        answer.dwError = TeamRefusal::kHaveTeam;
        return ToRole(roleId, Messages::Alone(answer));
    }
    answer.dwTeamId = team->id;
    // The answer with the new id goes out before the composition, so the client learns that its
    // request succeeded before it is shown the team.
    ToRole(roleId, Messages::Alone(answer));
    WithdrawApplications(roleId);
    TellComposition(*team);
}

NET_S2C_Team_List World::TeamList(std::int32_t roleId) const {
    NET_S2C_Team_List list{};
    const std::int32_t own = mTeams.TeamIdOf(roleId);
    for (const Teams::Team* team : mTeams.All()) {
        // Leaves out the asker's own team, full teams, and teams whose leader is away and could
        // not answer an application.
        if (team->id == own || !team->HasRoom() || !IsTeamable(team->Leader())) continue;
        STeamListInfo info{};
        info.dwLeaderID = team->Leader();
        info.byNum = static_cast<std::uint8_t>(team->members.size());
        // Stops at whichever is shorter, the member list or the packet's fixed arrays; places
        // without a member stay zero.
        for (std::size_t k = 0; k < team->members.size() && k < info.byProfs.size(); ++k) {
            const NET_SIS_role_state_to_team member = TeamStateOf(team->members[k]);
            info.byProfs[k] = member.eClassEx;
            info.bySex[k] = member.bySex;
        }
        // Teams here have no level limits, so each one is listed with the widest range.
        info.dwMinLevel = 1;
        info.dwMaxLevel = Combat::kHighestLevel;
        list.listInfos.push_back(info);
    }
    list.dwMatchingTeamNum = static_cast<std::int16_t>(list.listInfos.size());
    return list;
}

// Only brings an application to the leader's notice; mTeams must already hold it, or the leader's
// answer would find nothing to take. For a connected player it is a packet, for a stroller who is
// there a planned answer, and for an absent leader nothing, until OnTeamMemberLoaded shows it.
void World::PutApplicationBefore(const Teams::Team& team, std::int32_t applicantId) {
    const std::int32_t leaderId = team.Leader();
    if (!mPlayers.contains(leaderId)) {
        // A stroller takes the applicant in; a player offline finds the application waiting when it comes back.
        if (IsTeamable(leaderId)) {
            mPendingTeamAnswers.push_back({mOptions.now() + kStrollerAnswerDelay, leaderId, std::nullopt, applicantId});
        }
        return;
    }
    ToRole(leaderId, Messages::Alone(ApplicationOf(applicantId)));
}

NET_SIS_apply_data World::ApplicationOf(std::int32_t applicantId) const {
    const NET_SIS_role_state_to_team applicant = TeamStateOf(applicantId);
    NET_SIS_apply_data application{};
    tagApplyRoleData& data = application.st_ApplyRoleData;
    data.dw_role_id = applicantId;
    // The time at which the packet is built, not that of the request. An application shown again
    // after a login or a change of lead carries the newer time.
    data.dw_time = PackServerDate(WallClockNow());
    data.eClassEx = applicant.eClassEx;
    data.bySex = applicant.bySex;
    data.nLevel = applicant.nLevel;
    data.dwGuildID = applicant.dwGuildID;
    data.dwEquipTypeID = applicant.dwEquipTypeID;
    data.AvatarAtt = applicant.AvatarAtt;
    return application;
}

void World::WithdrawApplications(std::int32_t applicantId) {
    // mTeams removes the applications and returns the ids of the teams that held them, so that
    // each leader's list can be corrected. The result of Find is used unchecked, which requires
    // those teams to still exist.
    for (const std::int32_t teamId : mTeams.WithdrawApplications(applicantId)) {
        ToRole(mTeams.Find(teamId)->Leader(), Messages::Alone(NET_S2C_delete_apply_data{applicantId}));
    }
}

void World::AnswerApplication(std::int32_t roleId, const NET_SIC_apply_join_team_reply& answer) {
    if (!mPlayers.contains(roleId)) return;
    const Teams::Team* team = mTeams.TeamOf(roleId);
    if (!team) return RefuseTeamRequest(roleId, TeamRefusal::kNoTeam);
    if (team->Leader() != roleId) return RefuseTeamRequest(roleId, TeamRefusal::kNotLeader);
    // Only failures are reported to the leader here; AnswerApplicant tells the applicant and the
    // team itself.
    if (const std::int32_t code = AnswerApplicant(team->id, answer.dwDestRoleID, answer.bApply)) {
        RefuseTeamRequest(roleId, code);
    }
}

// Used for a player's reply and for a stroller who leads. The team must exist and the caller must
// have checked that the answer comes from its leader. The returned code is meant for the leader,
// while the applicant hears through turnDown or OnJoinedTeam.
std::int32_t World::AnswerApplicant(std::int32_t teamId, std::int32_t applicantId, bool admits) {
    const std::int32_t leaderId = mTeams.Find(teamId)->Leader();
    // The application is used up before anything else is decided, so it is gone even if the
    // applicant turns out to be away or the team full.
    if (!mTeams.TakeApplication(teamId, applicantId)) return TeamRefusal::kNoLongerOpen;
    const auto turnDown = [&](std::int32_t code) {
        ToRole(applicantId, Messages::Alone(NET_SIS_apply_join_team_reply{leaderId, applicantId, code}));
    };
    if (!admits) {
        turnDown(TeamRefusal::kTurnedDown);
        // Turning someone down is a request carried out, hence 0: the leader gets no refusal.
        return 0;
    }
    if (!IsTeamable(applicantId)) return TeamRefusal::kNotInWorld;
    if (const std::int32_t code = mTeams.Join(teamId, applicantId)) {
        // The applicant waits no longer for a team that has no room; one that joined another knows where it is.
        if (code == TeamRefusal::kTeamFull) turnDown(code);
        return code;
    }
    OnJoinedTeam(teamId, applicantId);
    return 0;
}

void World::ClearApplications(std::int32_t roleId) {
    if (!mPlayers.contains(roleId)) return;
    const Teams::Team* team = mTeams.TeamOf(roleId);
    if (!team) return RefuseTeamRequest(roleId, TeamRefusal::kNoTeam);
    if (team->Leader() != roleId) return RefuseTeamRequest(roleId, TeamRefusal::kNotLeader);
    // Loops over the list that TakeApplications hands out, since the team's own list is being
    // emptied. Applicants who are away are skipped by ToRole.
    for (const std::int32_t applicantId : mTeams.TakeApplications(team->id)) {
        ToRole(applicantId,
               Messages::Alone(NET_SIS_apply_join_team_reply{roleId, applicantId, TeamRefusal::kTurnedDown}));
    }
}

// Changes of the team

void World::OnJoinedTeam(std::int32_t teamId, std::int32_t roleId) {
    // Whoever has joined one team no longer asks to join others. Join must already have succeeded
    // by now, since the composition below has to include the newcomer.
    WithdrawApplications(roleId);
    const Teams::Team& team = *mTeams.Find(teamId);
    // Built once and sent both to the old members and, twice, to the newcomer, so all of them see
    // the same list.
    const NET_SIS_team_leader_set composition{team.id, team.members};
    // The members hear of the newcomer's state first: it adds the newcomer to their team and its name to their log,
    // and marks its figure as a teammate's.
    Replies told;
    Messages::Reply(told, TeamStateOf(roleId));
    Messages::Reply(told, composition);
    // The newcomer is left out because it gets its own packets below, in a different order.
    ToTeam(team, told, roleId);
    // The newcomer hears its team first, so that the figures of the others are marked as they come; the composition
    // once more shows their states, which fill their places without a word of it.
    Replies news;
    Messages::Reply(news, composition);
    for (const std::int32_t member : team.members) {
        if (member != roleId) Messages::Reply(news, TeamStateOf(member));
    }
    Messages::Reply(news, composition);
    ToRole(roleId, news);
    // Only a stroller says hello. The greeting comes last, when the players in the team already
    // know who is speaking.
    if (const auto stroller = mResidents.find(roleId); stroller != mResidents.end()) {
        // The remainder by the array's size gives an index from 0 to 2.
        SayToTeam(stroller->second, kGreetings[mRandom() % kGreetings.size()]);
    }
}

// Tells everyone about a departure that mTeams.Leave has already carried out, so the role is no
// longer among the members and needs its own packet. The kicked flag only chooses which notice the
// others get.
void World::OnLeftTeam(std::int32_t roleId, const Teams::Departure& departure, bool kicked) {
    // Team 0 with no members tells the client that it is in no team.
    ToRole(roleId, Messages::Alone(NET_SIS_team_leader_set{0, {}}));
    // Null means that the departure dissolved the team; the Departure then still holds the
    // applicants, who can no longer be read from the team.
    const Teams::Team* team = mTeams.Find(departure.teamId);
    if (!team) {
        // The last member has gone, and with it the team that the applicants waited on.
        for (const std::int32_t applicantId : departure.droppedApplicants) {
            // The role that left was the last member, so the applications were on its list and are
            // cleared from there too.
            ToRole(roleId, Messages::Alone(NET_S2C_delete_apply_data{applicantId}));
            ToRole(applicantId,
                   Messages::Alone(NET_SIS_apply_join_team_reply{roleId, applicantId, TeamRefusal::kNoLongerOpen}));
        }
        return;
    }
    // The composition first, so that a new leader is announced before the departure.
    TellComposition(*team);
    if (kicked) {
        ToTeam(*team, Messages::Alone(NET_SIS_kick_member{roleId, 0}));
    } else {
        // The false marks a real departure. OnTeamMemberGone sends the same packet with true for a
        // member who only went offline and keeps its place.
        ToTeam(*team, Messages::Alone(NET_SIS_leave_team{false, roleId, team->Leader(), 0}));
    }
    // An ordinary member's departure leaves the lead where it was, and the applications can stay
    // with the same leader.
    if (departure.formerLeader != departure.leader) OnLeadMoved(*team, departure.formerLeader);
}

void World::OnLeadMoved(const Teams::Team& team, std::int32_t formerLeader) {
    // Must run after mTeams has the new leader: the former leader's list is cleared here, and
    // PutApplicationBefore reads the new one from the team. If the former leader is offline, these
    // packets go nowhere.
    for (const std::int32_t applicantId : team.applicants) {
        ToRole(formerLeader, Messages::Alone(NET_S2C_delete_apply_data{applicantId}));
    }
    // A copy: a stroller's answer is only planned here, but the list is the team's.
    const std::vector<std::int32_t> applicants = team.applicants;
    for (const std::int32_t applicantId : applicants) PutApplicationBefore(team, applicantId);
}

void World::HandTeamLead(std::int32_t roleId, const NET_SIC_change_leader& request) {
    if (!mPlayers.contains(roleId)) return;
    const std::int32_t newLeader = request.dwNewLeader;
    // The requested leader is repeated in each refusal, with a nonzero code; the same packet with
    // code 0 announces success to the whole team.
    const auto refuse = [&](std::int32_t code) {
        ToRole(roleId, Messages::Alone(NET_SIS_change_leader{roleId, newLeader, code}));
    };
    const Teams::Team* team = mTeams.TeamOf(roleId);
    if (!team) return refuse(TeamRefusal::kNoTeam);
    // The lead goes only to a member who is there to take it.
    if (mTeams.TeamIdOf(newLeader) == team->id && !IsTeamable(newLeader)) return refuse(TeamRefusal::kNotInWorld);
    // A target outside the team gets past the check above and is left for HandLead to refuse, as
    // is a role that doesn't lead.
    if (const std::int32_t code = mTeams.HandLead(roleId, newLeader)) return refuse(code);
    ToTeam(*team, Messages::Alone(NET_SIS_change_leader{roleId, newLeader, 0}));
    // The team pointer is still the one read before, but its Leader() is now the new one, which is
    // what OnLeadMoved needs.
    OnLeadMoved(*team, roleId);
}

void World::KickFromTeam(std::int32_t roleId, const NET_SIC_kick_member& request) {
    if (!mPlayers.contains(roleId)) return;
    const std::int32_t destId = request.dwDestRoleID;
    const auto refuse = [&](std::int32_t code) { ToRole(roleId, Messages::Alone(NET_SIS_kick_member{destId, code})); };
    // The order decides which code is given: someone in no team hears that first, then whether it
    // leads, then whether the target fits. Nothing is changed until all four checks have passed.
    const Teams::Team* team = mTeams.TeamOf(roleId);
    if (!team) return refuse(TeamRefusal::kNoTeam);
    if (team->Leader() != roleId) return refuse(TeamRefusal::kNotLeader);
    if (destId == roleId) return refuse(TeamRefusal::kYourself);
    if (mTeams.TeamIdOf(destId) != team->id) return refuse(TeamRefusal::kNotMember);
    // The check above has just placed the target in this team, so Leave has a departure to return
    // and its result is used directly.
    OnLeftTeam(destId, *mTeams.Leave(destId), true);
}

void World::LeaveTeam(std::int32_t roleId) {
    if (!mPlayers.contains(roleId)) return;
    const auto departure = mTeams.Leave(roleId);
    // There is no team to name a leader from, so that field is 0.
    if (!departure) return ToRole(roleId, Messages::Alone(NET_SIS_leave_team{false, roleId, 0, TeamRefusal::kNoTeam}));
    OnLeftTeam(roleId, *departure, false);
}

NET_SIS_role_position_to_team World::TeamPositions(std::int32_t roleId) const {
    NET_SIS_role_position_to_team positions{};
    const Teams::Team* team = mTeams.TeamOf(roleId);
    if (!team) return positions;
    for (const std::int32_t member : team->members) {
        // Members who are offline or have no known place are left out, so the list can be shorter
        // than the team. The asking role is in it too.
        if (const auto where = WhereIs(member); where && IsTeamable(member)) {
            positions.sInfo.push_back({member, where->first, where->second.x, where->second.y});
        }
    }
    return positions;
}

// Members who go and come back

void World::OnTeamMemberGone(std::int32_t roleId) {
    // Open invitations and applications end when a role goes offline, but its membership doesn't:
    // it is found again by OnTeamMemberLoaded.
    mTeams.DropInvitations(roleId);
    WithdrawApplications(roleId);
    const Teams::Team* team = mTeams.TeamOf(roleId);
    if (!team) return;
    // The true tells the others that the member is offline rather than out of the team.
    ToTeam(*team, Messages::Alone(NET_SIS_leave_team{true, roleId, team->Leader(), 0}), roleId);
    // The departed role must already fail IsTeamable at this point, or the search below could pick
    // it as its own successor.
    if (team->Leader() != roleId) return;
    // The lead passes to the first member who is there, so that the team can still take members in.
    const auto next = std::ranges::find_if(team->members, [&](std::int32_t id) { return IsTeamable(id); });
    // With nobody there the lead stays with the absent role. TeamList hides the team meanwhile,
    // and its applications wait.
    if (next == team->members.end()) return;
    // Copied before HandLead, because next points into the member list that the call may change.
    const std::int32_t newLeader = *next;
    mTeams.HandLead(roleId, newLeader);
    ToTeam(*team, Messages::Alone(NET_SIS_change_leader{roleId, newLeader, 0}));
    OnLeadMoved(*team, roleId);
}

// Runs whenever a player has finished loading. What the player itself must hear is added to
// replies, for the caller to send; what the others hear is sent from here.
void World::OnTeamMemberLoaded(Player& player, Replies& replies) {
    const std::int32_t roleId = player.role.id;
    // On later loads, such as after a change of map, the client still knows its team, and only the
    // others need the new state.
    if (player.knowsItsTeam) return TellTeamOfState(roleId);
    // Set even when there is no team: a team joined later is announced by OnJoinedTeam, so this
    // first telling isn't needed again.
    player.knowsItsTeam = true;
    const Teams::Team* team = mTeams.TeamOf(roleId);
    if (!team) return;
    // After the units of the map, so that its client marks the teammates among them.
    Messages::Reply(replies, NET_SIS_team_leader_set{team->id, team->members});
    for (const std::int32_t member : team->members) {
        if (member != roleId) Messages::Reply(replies, TeamStateOf(member));
    }
    // Once more, so that the states just heard show in its team's places.
    Messages::Reply(replies, NET_SIS_team_leader_set{team->id, team->members});
    // The state goes ahead of the online notice, so the others have current values when the member
    // is shown as back.
    Replies back;
    Messages::Reply(back, TeamStateOf(roleId));
    Messages::Reply(back, NET_SIS_member_online{roleId});
    ToTeam(*team, back, roleId);
    if (team->Leader() != roleId) return;
    // The applications that came while it was away; its box of them is new.
    for (const std::int32_t applicantId : team->applicants) Messages::Reply(replies, ApplicationOf(applicantId));
}

// Leaves out the role itself and does nothing for a role in no team, so it can be called without
// checking first.
void World::TellTeamOfState(std::int32_t roleId) const {
    if (const Teams::Team* team = mTeams.TeamOf(roleId)) ToTeam(*team, Messages::Alone(TeamStateOf(roleId)), roleId);
}

// The strollers

void World::SayToTeam(const Resident& stroller, std::string_view text) {
    const std::int32_t teamId = mTeams.TeamIdOf(stroller.id);
    // An id of 0 stands for no team.
    if (teamId == 0) return;
    NET_SIS_role_char line{};
    line.dwSrcRoleID = stroller.id;
    line.byChannel = Chat::kTeam;
    line.bySex = stroller.sex;
    line.n64SenderId = stroller.id;
    line.szMsg = sulo::CodingHelper::GetUnicodeChars(text);
    Deliver(line, ReadersOf(Chat::kTeam, stroller.mapId, {}, teamId, 0), {});
}

void World::FormStrollerTeams() {
    for (const StrollerTeam& planned : kStrollerTeams) {
        const auto leaderId = FindByName(planned.leader);
        // A leader who can't be found, isn't there or already has a team gives null, and that pair
        // is skipped without affecting the next.
        const Teams::Team* team = leaderId && IsTeamable(*leaderId) ? mTeams.Found(*leaderId) : nullptr;
        if (!team || planned.member.empty()) continue;
        if (const auto memberId = FindByName(planned.member); memberId && IsTeamable(*memberId)) {
            // Joins through mTeams directly, without invitation or delay, and without the packets
            // and greeting of OnJoinedTeam.
            mTeams.Join(team->id, *memberId);
        }
    }
}

void World::TickTeams(Clock::time_point now) {
    // Taken out first: an answer may plan another.
    std::vector<PendingTeamAnswer> due;
    // The predicate copies each due answer before it is erased, so the loop below works on its own
    // list and mPendingTeamAnswers may grow meanwhile.
    std::erase_if(mPendingTeamAnswers, [&](const PendingTeamAnswer& answer) {
        if (now < answer.at) return false;
        due.push_back(answer);
        return true;
    });
    for (const PendingTeamAnswer& answer : due) {
        if (answer.invitation) {
            const Teams::Invitation& invitation = *answer.invitation;
            // Much can happen during the 1.5 s delay: if the invitation has been dropped since,
            // the stroller's answer is dropped too.
            if (!mTeams.TakeInvitation(invitation.inviteeId, invitation.leaderId, invitation.senderId)) continue;
            if (const std::int32_t code = AcceptInvitation(invitation)) RefuseTeamRequest(invitation.senderId, code);
            continue;
        }
        // The stroller takes the applicant in while it still leads the team.
        const Teams::Team* team = mTeams.TeamOf(answer.strollerId);
        // The team is looked up anew for each answer, since an earlier one in this same loop may
        // have changed it.
        if (team && team->Leader() == answer.strollerId) AnswerApplicant(team->id, answer.applicantId, true);
    }

    // A time point with its default value means that no move is planned yet. The first tick only
    // sets the time, and the next line returns.
    if (mNextTeamMove == Clock::time_point{}) mNextTeamMove = now + kFirstTeamMove;
    if (now < mNextTeamMove) return;
    std::uniform_int_distribution<long> pause(kShortestTeamPause.count(), kLongestTeamPause.count());
    // Counted from now and not from the planned time, so moves missed during a long gap between
    // ticks aren't made up in a burst.
    mNextTeamMove = now + std::chrono::seconds(pause(mRandom));
    StrollerTeamMove(now);
}

// Collects every pair of stroller and nearby player for which a request makes sense, then makes
// one of them at random. The conditions keep out requests that are already open, so a player isn't
// asked the same thing again while the first still waits.
void World::StrollerTeamMove(Clock::time_point now) {
    struct Move {
        std::int32_t strollerId = 0;
        std::int32_t playerId = 0;
        /// To the team that the player leads; otherwise an invitation of the player.
        bool applies = false;
    };
    std::vector<Move> moves;
    for (const auto& [strollerId, stroller] : mResidents) {
        // Passes over residents who aren't roles, are offline or keep a stall.
        if (!IsTeamable(strollerId)) continue;
        const Teams::Team* own = mTeams.TeamOf(strollerId);
        const Point at = stroller.motion.At(now);
        for (const auto& [playerId, player] : mPlayers) {
            // A stroller asks only those it sees around it.
            const bool isNear = player.inView && player.mapId == stroller.mapId &&
                                Distance(player.motion.At(now), at) <= Chat::kNearbyReach;
            if (!isNear || HidesTeamRequests(playerId, strollerId)) continue;
            const Teams::Team* theirs = mTeams.TeamOf(playerId);
            if (!own && theirs && theirs->Leader() == playerId && theirs->HasRoom() &&
                std::ranges::find(theirs->applicants, strollerId) == theirs->applicants.end()) {
                // A stroller without a team asks only a player who leads one with room; an
                // ordinary member couldn't let it in.
                moves.push_back({strollerId, playerId, true});
            } else if (!theirs && (!own || (own->Leader() == strollerId && own->HasRoom())) &&
                       !mTeams.IsInvited(playerId, strollerId)) {
                // The player has no team here, and the stroller either has none or leads one with
                // room. A stroller who is merely a member doesn't invite for its leader.
                moves.push_back({strollerId, playerId, false});
            }
        }
    }
    if (moves.empty()) return;
    // Each pair is equally likely, not each stroller: one standing near three players has three
    // chances against one for a stroller near a single player.
    const Move move = moves[mRandom() % moves.size()];
    if (move.applies) {
        const Teams::Team* team = mTeams.TeamOf(move.playerId);
        // A refusal is dropped in silence, as the stroller has no one to tell; the next move comes
        // after the usual pause.
        if (mTeams.Apply(move.strollerId, team->id) == 0) PutApplicationBefore(*team, move.strollerId);
        return;
    }
    if (mTeams.Invite(move.strollerId, move.playerId) == 0) {
        // As with a player's invitation, a stroller without a team names itself as leader, and its
        // team is founded when the player accepts.
        const Teams::Team* own = mTeams.TeamOf(move.strollerId);
        SendInvitation(move.playerId, own ? own->Leader() : move.strollerId, move.strollerId);
    }
}

// A game master's commands

std::string World::NameOf(std::int32_t roleId) const {
    if (const auto player = mPlayers.find(roleId); player != mPlayers.end()) return player->second.role.name;
    if (const auto resident = mResidents.find(roleId); resident != mResidents.end()) return resident->second.name;
    if (const auto role = mStore.FindRole(roleId)) return role->name;
    return std::to_string(roleId);
}

// For a team 4 of two strollers who are both there, the result reads "team 4: Brannoc (leads),
// Oswin"; applicants, if there are any, are counted at the end.
std::string World::DescribeTeam(const Teams::Team& team) const {
    std::string text = sulo::Format("team {0}:", team.id);
    for (const std::int32_t member : team.members) {
        // The leader is set off by a space and the others by a comma, which reads properly as long
        // as the leader is first in the list.
        text += (member == team.Leader() ? " " : ", ") + NameOf(member);
        if (member == team.Leader()) text += " (leads)";
        if (!IsTeamable(member)) text += " (offline)";
    }
    if (!team.applicants.empty()) text += sulo::Format("; {0} asking to join", team.applicants.size());
    return text;
}

// Returns the text to show the game master, or nullopt when the words aren't a team command it
// knows. There must be at least one word. Most forms act at once through mTeams without asking the
// roles concerned; only "invite" and "apply" go through the usual requests.
std::optional<std::string> World::TeamCommand(Player& player, const std::vector<std::string>& words) {
    const std::int32_t roleId = player.role.id;
    const std::string& name = player.role.name;
    if (words[0] == "teams" && words.size() == 1) {
        std::string text;
        for (const Teams::Team* team : mTeams.All()) text += (text.empty() ? "" : "; ") + DescribeTeam(*team);
        return text.empty() ? "there are no teams" : text;
    }
    if (words[0] != "team" || words.size() > 3) return std::nullopt;
    const Teams::Team* own = mTeams.TeamOf(roleId);
    const auto refused = [](std::int32_t code) { return sulo::Format("refused with E_Team_{0}", code); };
    if (words.size() == 1) return own ? DescribeTeam(*own) : name + " is in no team";
    // These two words are matched before names are looked up, so a role called "none" or "disband"
    // can't be named in the two-word form.
    if (words.size() == 2 && (words[1] == "none" || words[1] == "disband")) {
        if (!own) return name + " is in no team";
        if (words[1] == "none") {
            LeaveTeam(roleId);
            return name + " has left the team";
        }
        // Read before the team is disbanded, as own must not be used after that.
        const std::int32_t leaderId = own->Leader();
        // Keeps a copy of the team, whose members and applicants are still to be told.
        const Teams::Team gone = *mTeams.Disband(own->id);
        for (const std::int32_t member : gone.members) {
            ToRole(member, Messages::Alone(NET_SIS_team_leader_set{0, {}}));
        }
        // The leader's list is cleared and each applicant is told that its request is no longer
        // open, as when the last member leaves a team.
        for (const std::int32_t applicantId : gone.applicants) {
            ToRole(leaderId, Messages::Alone(NET_S2C_delete_apply_data{applicantId}));
            ToRole(applicantId,
                   Messages::Alone(NET_SIS_apply_join_team_reply{leaderId, applicantId, TeamRefusal::kNoLongerOpen}));
        }
        return sulo::Format("the team {0} is no more", gone.id);
    }

    // The name is the last word in both forms: "team Oswin" and "team kick Oswin".
    const std::string& who = words.back();
    const auto otherId = FindByName(who);
    if (!otherId || !IsTeamable(*otherId)) return "no player or simulated player is called " + who;
    const std::int32_t other = *otherId;
    const std::string otherName = NameOf(other);
    const bool isStroller = !mPlayers.contains(other);
    if (words.size() == 2) {
        // The two share the team of whichever has one, or start one that the role leads.
        if (other == roleId) return "name another role";
        const Teams::Team* theirs = mTeams.TeamOf(other);
        if (own && theirs) {
            // Equal pointers mean the same team. Two different teams are left as they are, not
            // merged.
            return own == theirs ? sulo::Format("{0} and {1} are in the team {2} already", name, otherName, own->id)
                                 : sulo::Format("{0} and {1} are in two teams", name, otherName);
        }
        // The one without a team joins the other. If only the named role has a team, the game
        // master joins it; if only the game master has one, or neither does, the named role joins.
        std::int32_t joiner = roleId;
        if (!theirs) {
            joiner = other;
            if (!own) {
                own = mTeams.Found(roleId);
                WithdrawApplications(roleId);
                // The game master is told of its new team first, and OnJoinedTeam then adds the
                // second member.
                TellComposition(*own);
            }
            theirs = own;
        }
        const std::int32_t teamId = theirs->id;
        if (const std::int32_t code = mTeams.Join(teamId, joiner)) return refused(code);
        OnJoinedTeam(teamId, joiner);
        return sulo::Format("{0} and {1} are in the team {2}", name, otherName, teamId);
    }

    const std::string& verb = words[1];
    if (verb == "leader") {
        // Works on the team of the named role, which need not be the game master's own.
        const Teams::Team* team = mTeams.TeamOf(other);
        if (!team) return otherName + " is in no team";
        const std::int32_t formerLeader = team->Leader();
        if (formerLeader == other) return otherName + " leads the team already";
        mTeams.HandLead(formerLeader, other);
        // From here on it goes as in HandTeamLead: the change is announced to the whole team, then
        // the applications move to the new leader.
        ToTeam(*team, Messages::Alone(NET_SIS_change_leader{formerLeader, other, 0}));
        OnLeadMoved(*team, formerLeader);
        return sulo::Format("{0} leads the team {1}", otherName, team->id);
    }
    if (verb == "kick") {
        const auto departure = mTeams.Leave(other);
        if (!departure) return otherName + " is in no team";
        // The team hears of it as an ordinary kick, though no leader asked for it.
        OnLeftTeam(other, *departure, true);
        return sulo::Format("{0} is out of the team {1}", otherName, departure->teamId);
    }
    if (verb == "invite") {
        // A stroller invites the role.
        if (!isStroller) return otherName + " is not a simulated player";
        if (const std::int32_t code = mTeams.Invite(other, roleId)) return refused(code);
        const Teams::Team* theirs = mTeams.TeamOf(other);
        // Sent even if the same invitation is already open, since IsInvited isn't asked here as it
        // is in InviteToTeam.
        SendInvitation(roleId, theirs ? theirs->Leader() : other, other);
        return sulo::Format("{0} invites {1}", otherName, name);
    }
    if (verb == "apply") {
        // A stroller asks to join the role's team.
        if (!isStroller) return otherName + " is not a simulated player";
        if (!own || own->Leader() != roleId) return name + " leads no team";
        if (const std::int32_t code = mTeams.Apply(other, own->id)) return refused(code);
        // The leader is the game master, a connected player, so the application appears at once
        // and waits for an ordinary reply.
        PutApplicationBefore(*own, other);
        return sulo::Format("{0} asks to join the team {1}", otherName, own->id);
    }
    // Three words with an unknown verb. This is reached only after the name was found, so a wrong
    // name is reported before a wrong verb.
    return std::nullopt;
}

}  // namespace sandbox
