#include "sandbox/Teams.h"

#include <algorithm>
#include <utility>

namespace sandbox {

const Teams::Team* Teams::Find(std::int32_t teamId) const {
    const auto found = mTeams.find(teamId);
    return found == mTeams.end() ? nullptr : &found->second;
}

Teams::Team* Teams::FindMutable(std::int32_t teamId) {
    const auto found = mTeams.find(teamId);
    return found == mTeams.end() ? nullptr : &found->second;
}

const Teams::Team* Teams::TeamOf(std::int32_t roleId) const {
    const auto found = mTeamOfRole.find(roleId);
    return found == mTeamOfRole.end() ? nullptr : Find(found->second);
}

std::int32_t Teams::TeamIdOf(std::int32_t roleId) const {
    const Team* team = TeamOf(roleId);
    return team ? team->id : 0;
}

bool Teams::IsLeader(std::int32_t roleId) const {
    const Team* team = TeamOf(roleId);
    return team && team->Leader() == roleId;
}

std::vector<const Teams::Team*> Teams::All() const {
    std::vector<const Team*> all;
    for (const auto& [id, team] : mTeams) all.push_back(&team);
    return all;
}

const Teams::Team* Teams::Found(std::int32_t leaderId) {
    if (leaderId == 0 || mTeamOfRole.contains(leaderId)) return nullptr;
    const std::int32_t id = mNextId++;
    Team& team = mTeams[id];
    team.id = id;
    team.members.push_back(leaderId);
    mTeamOfRole[leaderId] = id;
    return &team;
}

std::int32_t Teams::Join(std::int32_t teamId, std::int32_t roleId) {
    Team* team = FindMutable(teamId);
    if (!team) return TeamRefusal::kNoLongerOpen;
    if (mTeamOfRole.contains(roleId)) return TeamRefusal::kInTeamAlready;
    if (!team->HasRoom()) return TeamRefusal::kTeamFull;
    team->members.push_back(roleId);
    mTeamOfRole[roleId] = teamId;
    return 0;
}

std::optional<Teams::Departure> Teams::Leave(std::int32_t roleId) {
    const auto of = mTeamOfRole.find(roleId);
    if (of == mTeamOfRole.end()) return std::nullopt;
    Team& team = mTeams.at(of->second);
    mTeamOfRole.erase(of);
    Departure departure{team.id, team.Leader(), 0, {}};
    std::erase(team.members, roleId);
    departure.leader = team.Leader();
    if (team.members.empty()) {
        departure.droppedApplicants = std::move(team.applicants);
        mTeams.erase(team.id);
    }
    return departure;
}

std::int32_t Teams::HandLead(std::int32_t leaderId, std::int32_t newLeaderId) {
    const auto of = mTeamOfRole.find(leaderId);
    if (of == mTeamOfRole.end()) return TeamRefusal::kNoTeam;
    Team& team = mTeams.at(of->second);
    if (team.Leader() != leaderId) return TeamRefusal::kNotLeader;
    if (newLeaderId == leaderId) return TeamRefusal::kYourself;
    const auto place = std::ranges::find(team.members, newLeaderId);
    if (place == team.members.end()) return TeamRefusal::kNotMember;
    // The two change places, as the members' clients change them on hearing of it.
    std::iter_swap(team.members.begin(), place);
    return 0;
}

std::optional<Teams::Team> Teams::Disband(std::int32_t teamId) {
    const auto found = mTeams.find(teamId);
    if (found == mTeams.end()) return std::nullopt;
    Team team = std::move(found->second);
    mTeams.erase(found);
    for (const std::int32_t member : team.members) mTeamOfRole.erase(member);
    return team;
}

std::int32_t Teams::Invite(std::int32_t senderId, std::int32_t inviteeId) {
    if (senderId == inviteeId) return TeamRefusal::kYourself;
    if (mTeamOfRole.contains(inviteeId)) return TeamRefusal::kInTeamAlready;
    const Team* team = TeamOf(senderId);
    if (team && !team->HasRoom()) return TeamRefusal::kTeamFull;
    // A second invitation from the same sender takes the place of the first.
    std::erase_if(mInvitations,
                  [&](const Invitation& i) { return i.inviteeId == inviteeId && i.senderId == senderId; });
    mInvitations.push_back({inviteeId, team ? team->Leader() : senderId, senderId});
    return 0;
}

std::optional<Teams::Invitation> Teams::TakeInvitation(std::int32_t inviteeId, std::int32_t leaderId,
                                                       std::int32_t senderId) {
    const auto found = std::ranges::find_if(mInvitations, [&](const Invitation& i) {
        return i.inviteeId == inviteeId && i.leaderId == leaderId && i.senderId == senderId;
    });
    if (found == mInvitations.end()) return std::nullopt;
    const Invitation invitation = *found;
    mInvitations.erase(found);
    return invitation;
}

bool Teams::IsInvited(std::int32_t inviteeId, std::int32_t senderId) const {
    return std::ranges::any_of(mInvitations,
                               [&](const Invitation& i) { return i.inviteeId == inviteeId && i.senderId == senderId; });
}

void Teams::DropInvitations(std::int32_t roleId) {
    std::erase_if(mInvitations, [&](const Invitation& i) { return i.inviteeId == roleId || i.senderId == roleId; });
}

std::int32_t Teams::Apply(std::int32_t applicantId, std::int32_t teamId) {
    Team* team = FindMutable(teamId);
    if (!team) return TeamRefusal::kNoLongerOpen;
    if (mTeamOfRole.contains(applicantId)) return TeamRefusal::kHaveTeam;
    if (!team->HasRoom()) return TeamRefusal::kTeamFull;
    if (std::ranges::find(team->applicants, applicantId) != team->applicants.end()) {
        return TeamRefusal::kAppliedAlready;
    }
    team->applicants.push_back(applicantId);
    return 0;
}

bool Teams::TakeApplication(std::int32_t teamId, std::int32_t applicantId) {
    Team* team = FindMutable(teamId);
    return team && std::erase(team->applicants, applicantId) > 0;
}

std::vector<std::int32_t> Teams::TakeApplications(std::int32_t teamId) {
    Team* team = FindMutable(teamId);
    return team ? std::exchange(team->applicants, {}) : std::vector<std::int32_t>{};
}

std::vector<std::int32_t> Teams::WithdrawApplications(std::int32_t applicantId) {
    std::vector<std::int32_t> teams;
    for (auto& [id, team] : mTeams) {
        if (std::erase(team.applicants, applicantId) > 0) teams.push_back(id);
    }
    return teams;
}

}  // namespace sandbox
