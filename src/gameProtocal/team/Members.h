#pragma once

#include "gameProtocal/role/Avatar.h"
#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt::team {

/// The own team and its members.
struct NET_SIS_team_leader_set {
    std::int32_t dwTeamID{};
    std::vector<std::int32_t> dwRoleID{};  // the leader comes first
};
DAVO_MESSAGE(NET_SIS_team_leader_set, dwTeamID, dwRoleID);

/// The id of the own team.
struct NET_SIS_get_team_id {
    std::int32_t dwTeamID{};
};
DAVO_MESSAGE(NET_SIS_get_team_id, dwTeamID);

/// Hands the lead to a member.
struct NET_SIC_change_leader {
    std::int32_t dwNewLeader{};
};
DAVO_MESSAGE(NET_SIC_change_leader, dwNewLeader);

/// The lead has moved.
struct NET_SIS_change_leader {
    std::int32_t dwLeaderID{};  // the former leader
    std::int32_t dwNewLeaderID{};
    std::int32_t dw_error_code{};  // names an E_Team text
};
DAVO_MESSAGE(NET_SIS_change_leader, dwLeaderID, dwNewLeaderID, dw_error_code);

/// Removes a member.
struct NET_SIC_kick_member {
    std::int32_t dwDestRoleID{};
};
DAVO_MESSAGE(NET_SIC_kick_member, dwDestRoleID);

/// A member was removed.
struct NET_SIS_kick_member {
    std::int32_t dwDestRoleID{};
    std::int32_t dw_error_code{};  // names an E_Team text
};
DAVO_MESSAGE(NET_SIS_kick_member, dwDestRoleID, dw_error_code);

/// Leaves the team.
struct NET_SIC_leave_team {};
DAVO_MESSAGE(NET_SIC_leave_team);

/// A member left or went offline.
struct NET_SIS_leave_team {
    bool bLeaveLine{};  // true: offline, and still a member
    std::int32_t dw_role_id{};
    std::int32_t dwLeaderID{};
    std::int32_t dw_error_code{};  // names an E_Team text
};
DAVO_MESSAGE(NET_SIS_leave_team, bLeaveLine, dw_role_id, dwLeaderID, dw_error_code);

/// A member came back online.
struct NET_SIS_member_online {
    std::int32_t dw_role_id{};
};
DAVO_MESSAGE(NET_SIS_member_online, dw_role_id);

/// Dissolves the team.
struct NET_SIC_dismiss_team {};
DAVO_MESSAGE(NET_SIC_dismiss_team);

/// The result of dissolving the team.
struct NET_SIS_dismiss_team {
    std::int32_t dwError{};
};
DAVO_MESSAGE(NET_SIS_dismiss_team, dwError);

/// The state of one member.
struct NET_SIS_role_state_to_team {
    std::int32_t dw_role_id{};
    std::int32_t dwMapID{};
    std::uint8_t eClassEx{};
    std::uint8_t bySex{};
    std::uint8_t byRebirthLv{};
    std::int16_t nLevel{};
    std::int32_t nMaxHP{};
    std::int32_t nHP{};
    std::int32_t nMaxMP{};
    std::int32_t nMP{};
    float fX{};
    float fZ{};
    std::array<std::int32_t, 8> dwEquipTypeID{};  // item template ids, by display slot
    tagAvatarAtt AvatarAtt{};
    std::int32_t n32_Rating{};
    bool b_online{};
    bool b_leader{};
    std::int32_t dwJointime{};
    std::int32_t dwServerID{};
    std::int32_t dwGuildID{};
    tagAvatarFashion sFashionData{};
};
DAVO_MESSAGE(NET_SIS_role_state_to_team, dw_role_id, dwMapID, eClassEx, bySex, byRebirthLv, nLevel, nMaxHP, nHP, nMaxMP,
             nMP, fX, fZ, dwEquipTypeID, AvatarAtt, n32_Rating, b_online, b_leader, dwJointime, dwServerID, dwGuildID,
             sFashionData);

/// Where one member is.
struct SRolePos {
    std::int32_t dw_role_id{};
    std::int32_t dw_map_id{};
    float fX{};
    float fZ{};
};
DAVO_MESSAGE(SRolePos, dw_role_id, dw_map_id, fX, fZ);

/// Asks where the members are.
struct NET_SIC_role_position_to_team {};
DAVO_MESSAGE(NET_SIC_role_position_to_team);

/// Where the members are.
struct NET_SIS_role_position_to_team {
    std::vector<SRolePos> sInfo{};
};
DAVO_MESSAGE(NET_SIS_role_position_to_team, sInfo);

}  // namespace nolt::team
