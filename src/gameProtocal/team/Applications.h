#pragma once

#include "gameProtocal/role/Avatar.h"
#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt::team {

/// A role that asks to join the team.
struct tagApplyRoleData {
    std::int32_t dw_role_id{};
    std::int32_t dw_time{};  // a packed server date
    std::uint8_t eClassEx{};
    std::uint8_t bySex{};
    std::int16_t nLevel{};
    std::uint8_t byRebirthLv{};
    std::int32_t dwGuildID{};
    std::array<std::int32_t, 8> dwEquipTypeID{};  // item template ids, by display slot
    tagAvatarAtt AvatarAtt{};
    std::int32_t stEquipTeamInfo{};
};
DAVO_MESSAGE(tagApplyRoleData, dw_role_id, dw_time, eClassEx, bySex, nLevel, byRebirthLv, dwGuildID, dwEquipTypeID,
             AvatarAtt, stEquipTeamInfo);

/// An application, for the leader.
struct NET_SIS_apply_data {
    tagApplyRoleData st_ApplyRoleData{};
};
DAVO_MESSAGE(NET_SIS_apply_data, st_ApplyRoleData);

/// The leader's answer to an application.
struct NET_SIC_apply_join_team_reply {
    std::int32_t dwDestRoleID{};
    bool bApply{};  // true admits the role
};
DAVO_MESSAGE(NET_SIC_apply_join_team_reply, dwDestRoleID, bApply);

/// An application was answered.
struct NET_SIS_apply_join_team_reply {
    std::int32_t dwLeaderId{};
    std::int32_t dwApplyRoleID{};
    std::int32_t dwError{};
};
DAVO_MESSAGE(NET_SIS_apply_join_team_reply, dwLeaderId, dwApplyRoleID, dwError);

/// An application has ended unanswered.
struct NET_S2C_delete_apply_data {
    std::int32_t dwRoleID{};
};
DAVO_MESSAGE(NET_S2C_delete_apply_data, dwRoleID);

/// Drops all pending applications.
struct NET_SIC_clean_apply {};
DAVO_MESSAGE(NET_SIC_clean_apply);

}  // namespace nolt::team
