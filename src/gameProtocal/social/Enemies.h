#pragma once

#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt::social {

/// One enemy.
struct tagEnemyInfo {
    std::int32_t dwEnemyID{};
    std::int16_t nLevel{};
    std::uint8_t byRebirthLv{};
    std::uint8_t eClassType{};
    std::uint8_t bySex{};
    std::uint8_t bOnline{};
    std::uint8_t isWatch{};
    std::int16_t killNum{};
    std::int16_t beKillNum{};
};
DAVO_MESSAGE(tagEnemyInfo, dwEnemyID, nLevel, byRebirthLv, eClassType, bySex, bOnline, isWatch, killNum, beKillNum);

/// The whole enemy list.
struct NET_SIS_send_enemy_list {
    std::vector<tagEnemyInfo> EnemyInfo{};
};
DAVO_MESSAGE(NET_SIS_send_enemy_list, EnemyInfo);

/// Adds an enemy.
struct NET_SIC_add_enemy {
    std::int32_t dwDestRoleID{};
};
DAVO_MESSAGE(NET_SIC_add_enemy, dwDestRoleID);

/// An enemy was added.
struct NET_SIS_add_enemy {
    tagEnemyInfo info{};
};
DAVO_MESSAGE(NET_SIS_add_enemy, info);

/// Removes one enemy.
struct NET_SIC_delete_enemy_list {
    std::int32_t dwDestRoleID{};
    std::uint8_t type{};
};
DAVO_MESSAGE(NET_SIC_delete_enemy_list, dwDestRoleID, type);

/// One enemy was removed.
struct NET_SIS_delete_enemy_list {
    std::int32_t dwDestRoleID{};
    std::int32_t dw_error_code{};
};
DAVO_MESSAGE(NET_SIS_delete_enemy_list, dwDestRoleID, dw_error_code);

}  // namespace nolt::social
