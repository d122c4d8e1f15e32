#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace sandbox {

/// The refusals of team requests, as the client's "E_Team_" texts number them.
namespace TeamRefusal {
/// The other role is not in the world.
inline constexpr std::int32_t kNotInWorld = 1;
/// The other role is in a team already.
inline constexpr std::int32_t kInTeamAlready = 2;
inline constexpr std::int32_t kTeamFull = 3;
inline constexpr std::int32_t kNotLeader = 4;
/// The named role is not a member of the asker's team.
inline constexpr std::int32_t kNotMember = 5;
/// The asker is in no team.
inline constexpr std::int32_t kNoTeam = 6;
/// An invitation, a kick or a hand-over that names the asker itself.
inline constexpr std::int32_t kYourself = 7;
/// The invited role said no.
inline constexpr std::int32_t kDeclined = 8;
/// The asker is in a team already.
inline constexpr std::int32_t kHaveTeam = 9;
/// The invitation or application answered is no longer open: its team changed or went meanwhile.
inline constexpr std::int32_t kNoLongerOpen = 10;
/// The asker's application to that team still waits for an answer.
inline constexpr std::int32_t kAppliedAlready = 11;
/// The leader turned the application down.
inline constexpr std::int32_t kTurnedDown = 12;
}  // namespace TeamRefusal

/// The teams of the world: who is in which, in order with the leader first, the invitations on their way and the
/// applications that wait for a leader's answer. It knows nothing of connections, and whether a role is online is
/// the world's to say; the world tells the clients what changed.
class Teams {
public:
    /// As many members as the client's team has slots.
    static constexpr std::size_t kMaxMembers = 10;

    struct Team {
        std::int32_t id = 0;
        /// The leader first.
        std::vector<std::int32_t> members;
        /// The roles that asked to join, oldest first.
        std::vector<std::int32_t> applicants;

        std::int32_t Leader() const { return members.empty() ? 0 : members.front(); }
        bool HasRoom() const { return members.size() < kMaxMembers; }
    };

    /// An invitation that waits for the invited role's answer: the team's leader (or the sender, who leads the team
    /// that the answer founds) and the member who sent it.
    struct Invitation {
        std::int32_t inviteeId = 0;
        std::int32_t leaderId = 0;
        std::int32_t senderId = 0;
    };

    /// What a role's leaving did to its team.
    struct Departure {
        std::int32_t teamId = 0;
        /// The leader before, and after: 0 when nobody is left and the team has gone.
        std::int32_t formerLeader = 0;
        std::int32_t leader = 0;
        /// The applications that waited on a team that has gone.
        std::vector<std::int32_t> droppedApplicants;
    };

    const Team* Find(std::int32_t teamId) const;
    /// The team that the role is in, or null.
    const Team* TeamOf(std::int32_t roleId) const;
    /// 0 for a role in no team.
    std::int32_t TeamIdOf(std::int32_t roleId) const;
    bool IsLeader(std::int32_t roleId) const;
    /// Every team, in the order founded.
    std::vector<const Team*> All() const;

    /// A new team that the role leads alone; null when the role is in a team already.
    const Team* Found(std::int32_t leaderId);
    /// The role joins the team at its end: 0, or the refusal.
    std::int32_t Join(std::int32_t teamId, std::int32_t roleId);
    /// The role leaves its team; a leader's lead goes to the next member, and a team with nobody left goes.
    std::optional<Departure> Leave(std::int32_t roleId);
    /// The member takes the lead, and the former leader its place: 0, or the refusal.
    std::int32_t HandLead(std::int32_t leaderId, std::int32_t newLeaderId);
    /// Dissolves the team: its former members, leader first, and the applications that waited on it.
    std::optional<Team> Disband(std::int32_t teamId);

    /// The sender invites the role, which is in no team: 0 with the invitation kept, or the refusal.
    std::int32_t Invite(std::int32_t senderId, std::int32_t inviteeId);
    /// The invitation to that role with those ids, taken away; nothing when none waits.
    std::optional<Invitation> TakeInvitation(std::int32_t inviteeId, std::int32_t leaderId, std::int32_t senderId);
    /// Whether an invitation from the sender waits for the role's answer.
    bool IsInvited(std::int32_t inviteeId, std::int32_t senderId) const;
    /// Drops the invitations that the role sent and received.
    void DropInvitations(std::int32_t roleId);

    /// The role, in no team, asks to join the team: 0 with the application kept, or the refusal.
    std::int32_t Apply(std::int32_t applicantId, std::int32_t teamId);
    /// Takes the role's application to the team away; false when none waits.
    bool TakeApplication(std::int32_t teamId, std::int32_t applicantId);
    /// Takes every application to the team away, oldest first.
    std::vector<std::int32_t> TakeApplications(std::int32_t teamId);
    /// Takes away the role's applications to any team: the teams that they were waiting on.
    std::vector<std::int32_t> WithdrawApplications(std::int32_t applicantId);

private:
    Team* FindMutable(std::int32_t teamId);

    std::map<std::int32_t, Team> mTeams;
    std::map<std::int32_t, std::int32_t> mTeamOfRole;
    std::vector<Invitation> mInvitations;
    std::int32_t mNextId = 1;
};

}  // namespace sandbox
