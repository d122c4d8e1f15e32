#pragma once

#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt::team {

/// Invites a role, or applies to the team that the role leads.
struct NET_SIC_invite_join_team {
    std::int32_t dwDestRoleID{};
    std::int32_t dwRoleNameCrc{};
};
DAVO_MESSAGE(NET_SIC_invite_join_team, dwDestRoleID, dwRoleNameCrc);

/// An invitation to a team.
struct NET_SIS_invite_join_team {
    std::int32_t dwLeaderID{};
    std::int32_t dwDestRoleID{};
    std::int32_t dwTeamMenRoleID{};  // the member who sent it
    std::int16_t level{};
    std::uint8_t byRebirthLv{};
    std::uint8_t roleType{};  // class
    std::uint8_t sex{};
    std::int32_t dwGuildID{};
};
DAVO_MESSAGE(NET_SIS_invite_join_team, dwLeaderID, dwDestRoleID, dwTeamMenRoleID, level, byRebirthLv, roleType, sex,
             dwGuildID);

/// Accepts or refuses an invitation, whose two ids it repeats.
struct NET_SIC_invite_reply {
    std::int32_t dwLeaderID{};
    std::int32_t dwTeamMenRoleID{};
    bool bAgree{};
};
DAVO_MESSAGE(NET_SIC_invite_reply, dwLeaderID, dwTeamMenRoleID, bAgree);

/// The outcome of answering an invitation.
struct NET_SIS_invite_reply {
    bool bAgree{};
    std::int32_t dw_error_code{};
    std::vector<std::int32_t> dwTeamMemID{};
};
DAVO_MESSAGE(NET_SIS_invite_reply, bAgree, dw_error_code, dwTeamMemID);

/// The outcome of an invitation, for the leader.
struct NET_SIS_invite_to_leader {
    std::int32_t dw_error_code{};  // names an E_Team text
};
DAVO_MESSAGE(NET_SIS_invite_to_leader, dw_error_code);

/// The result of a member's proposal to invite a role.
struct NET_SIS_member_invite_join_team {
    std::int32_t dwError{};
};
DAVO_MESSAGE(NET_SIS_member_invite_join_team, dwError);

/// Puts a member's proposal before the leader.
struct NET_SIS_member_invite_join_team_to_leader {
    std::int32_t dwDestRoleID{};  // the proposed role, which the fields from `level` on describe
    std::int32_t dwTeamMemID{};
    std::int16_t level{};
    std::uint8_t byRebirthLv{};
    std::uint8_t roleType{};  // class
    std::uint8_t sex{};
    std::int32_t dwGuildID{};
};
DAVO_MESSAGE(NET_SIS_member_invite_join_team_to_leader, dwDestRoleID, dwTeamMemID, level, byRebirthLv, roleType, sex,
             dwGuildID);

/// The leader's answer to a member's proposal.
struct NET_SIC_member_invite_join_team_replay {
    std::int32_t dwTeamMemID{};
    std::int32_t dwDestRoleID{};
    bool bAgree{};
};
DAVO_MESSAGE(NET_SIC_member_invite_join_team_replay, dwTeamMemID, dwDestRoleID, bAgree);

/// Names the role of a proposal that was answered.
struct NET_SIS_member_invite_join_team_reply {
    std::int32_t dwDestRoleID{};
};
DAVO_MESSAGE(NET_SIS_member_invite_join_team_reply, dwDestRoleID);

}  // namespace nolt::team
