#pragma once

#include "gameProtocal/guild/Guild.h"
#include "gameProtocal/guild/GuildRecords.h"
#include "gameProtocal/team/Applications.h"
#include "gameProtocal/team/Invitations.h"
#include "gameProtocal/team/Members.h"
#include "gameProtocal/team/TeamList.h"

/// Every message and record in team/ and guild/.
#define DAVO_TEAM_CLASSES(X)                                 \
    X(nolt::team::NET_SIC_invite_join_team)                  \
    X(nolt::team::NET_SIS_invite_join_team)                  \
    X(nolt::team::NET_SIC_invite_reply)                      \
    X(nolt::team::NET_SIS_invite_reply)                      \
    X(nolt::team::NET_SIS_invite_to_leader)                  \
    X(nolt::team::NET_SIS_member_invite_join_team)           \
    X(nolt::team::NET_SIS_member_invite_join_team_to_leader) \
    X(nolt::team::NET_SIC_member_invite_join_team_replay)    \
    X(nolt::team::NET_SIS_member_invite_join_team_reply)     \
    X(nolt::team::NET_SIS_team_leader_set)                   \
    X(nolt::team::NET_SIS_get_team_id)                       \
    X(nolt::team::NET_SIC_change_leader)                     \
    X(nolt::team::NET_SIS_change_leader)                     \
    X(nolt::team::NET_SIC_kick_member)                       \
    X(nolt::team::NET_SIS_kick_member)                       \
    X(nolt::team::NET_SIC_leave_team)                        \
    X(nolt::team::NET_SIS_leave_team)                        \
    X(nolt::team::NET_SIS_member_online)                     \
    X(nolt::team::NET_SIC_dismiss_team)                      \
    X(nolt::team::NET_SIS_dismiss_team)                      \
    X(nolt::team::NET_SIS_role_state_to_team)                \
    X(nolt::team::SRolePos)                                  \
    X(nolt::team::NET_SIC_role_position_to_team)             \
    X(nolt::team::NET_SIS_role_position_to_team)             \
    X(nolt::team::STeamListInfo)                             \
    X(nolt::team::NET_C2S_Team_List)                         \
    X(nolt::team::NET_S2C_Team_List)                         \
    X(nolt::team::NET_SIC_own_create_team)                   \
    X(nolt::team::NET_SIS_own_create_team)                   \
    X(nolt::team::NET_SIC_change_team_att)                   \
    X(nolt::team::NET_SIS_change_team_att)                   \
    X(nolt::team::NET_SIC_change_team_can_join)              \
    X(nolt::team::NET_SIS_change_team_can_join)              \
    X(nolt::team::tagApplyRoleData)                          \
    X(nolt::team::NET_SIS_apply_data)                        \
    X(nolt::team::NET_SIC_apply_join_team_reply)             \
    X(nolt::team::NET_SIS_apply_join_team_reply)             \
    X(nolt::team::NET_S2C_delete_apply_data)                 \
    X(nolt::team::NET_SIC_clean_apply)                       \
    X(nolt::guild::tagGuildBase)                             \
    X(nolt::guild::tagGuildMember)                           \
    X(nolt::guild::NET_SIS_get_role_init_state_guild)        \
    X(nolt::guild::NET_SIS_synchronize_guild_info)           \
    X(nolt::guild::NET_SIS_invite_league_result)             \
    X(nolt::guild::NET_SIS_relieve_league)
