#pragma once

#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt::team {

/// One team that takes applications.
struct STeamListInfo {
    std::int32_t dwLeaderID{};
    std::uint8_t byNum{};                    // how many members it has
    std::array<std::uint8_t, 10> byProfs{};  // their classes
    std::array<std::uint8_t, 10> bySex{};
    std::int32_t dwMinLevel{};
    std::int32_t dwMaxLevel{};
    std::int32_t dwMinTransmigration{};  // rebirth level
    std::int32_t dwMaxTransmigration{};
};
DAVO_MESSAGE(STeamListInfo, dwLeaderID, byNum, byProfs, bySex, dwMinLevel, dwMaxLevel, dwMinTransmigration,
             dwMaxTransmigration);

/// Asks for the teams that match a target.
struct NET_C2S_Team_List {
    std::uint8_t dwFatherTarget{};  // the target's category
    std::uint8_t dwSonTarget{};     // the target within it
    std::int32_t nType{};
};
DAVO_MESSAGE(NET_C2S_Team_List, dwFatherTarget, dwSonTarget, nType);

/// The matching teams.
struct NET_S2C_Team_List {
    std::int16_t dwMatchingTeamNum{};
    std::vector<STeamListInfo> listInfos{};
};
DAVO_MESSAGE(NET_S2C_Team_List, dwMatchingTeamNum, listInfos);

/// Founds a team, with its target and the levels and rebirth levels that it admits.
struct NET_SIC_own_create_team {
    std::uint8_t dwFatherTarget{};
    std::uint8_t dwSonTarget{};
    std::int16_t dwMinLevel{};
    std::int16_t dwMaxLevel{};
    std::uint8_t dwMinTransmigration{};
    std::uint8_t dwMaxTransmigration{};
};
DAVO_MESSAGE(NET_SIC_own_create_team, dwFatherTarget, dwSonTarget, dwMinLevel, dwMaxLevel, dwMinTransmigration,
             dwMaxTransmigration);

/// The result of founding a team.
struct NET_SIS_own_create_team {
    std::int32_t dwError{};  // names an E_Team text
    std::int32_t dwTeamId{};
};
DAVO_MESSAGE(NET_SIS_own_create_team, dwError, dwTeamId);

/// Changes the team's target and the levels that it admits.
struct NET_SIC_change_team_att {
    std::int32_t dwFatherTarget{};
    std::int32_t dwSonTarget{};
    std::int32_t dwMinLevel{};
    std::int32_t dwMaxLevel{};
    std::int32_t dwMinTransmigration{};
    std::int32_t dwMaxTransmigration{};
};
DAVO_MESSAGE(NET_SIC_change_team_att, dwFatherTarget, dwSonTarget, dwMinLevel, dwMaxLevel, dwMinTransmigration,
             dwMaxTransmigration);

/// The team's new target and levels.
struct NET_SIS_change_team_att {
    std::uint8_t byBroadcastType{};
    std::uint8_t dwFatherTarget{};
    std::uint8_t dwSonTarget{};
    std::int16_t dwMinLevel{};
    std::int16_t dwMaxLevel{};
    std::uint8_t dwMinTransmigration{};
    std::uint8_t dwMaxTransmigration{};
    bool bMathing{};  // the team takes part in matching
    std::int32_t dwError{};
};
DAVO_MESSAGE(NET_SIS_change_team_att, byBroadcastType, dwFatherTarget, dwSonTarget, dwMinLevel, dwMaxLevel,
             dwMinTransmigration, dwMaxTransmigration, bMathing, dwError);

/// Opens or closes the team to applications.
struct NET_SIC_change_team_can_join {
    bool canJoin{};
};
DAVO_MESSAGE(NET_SIC_change_team_can_join, canJoin);

/// The team was opened or closed to applications.
struct NET_SIS_change_team_can_join {
    bool canJoin{};
};
DAVO_MESSAGE(NET_SIS_change_team_can_join, canJoin);

}  // namespace nolt::team
