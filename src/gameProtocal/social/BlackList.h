#pragma once

#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt::social {

/// One blocked role.
struct tagBlackInfo {
    std::int32_t dwBlackID{};
    std::int16_t nLevel{};
    std::uint8_t eClassType{};
    std::uint8_t bySex{};
    std::uint8_t bOnline{};
    std::uint8_t byRebirthLv{};
};
DAVO_MESSAGE(tagBlackInfo, dwBlackID, nLevel, eClassType, bySex, bOnline, byRebirthLv);

/// The whole black list.
struct NET_SIS_send_black_list {
    std::vector<tagBlackInfo> BlackInfo{};
};
DAVO_MESSAGE(NET_SIS_send_black_list, BlackInfo);

/// Blocks a role.
struct NET_SIC_move_to_black_list {
    std::int32_t dwDestRoleID{};
};
DAVO_MESSAGE(NET_SIC_move_to_black_list, dwDestRoleID);

/// The result of blocking a role.
struct NET_SIS_move_to_black_list {
    std::int32_t dw_error_code{};  // names an E_Social text
    std::int32_t dwDestRoleID{};
    std::uint8_t byOldGroup{};
    std::int16_t nLevel{};
    std::uint8_t eClassType{};
    std::uint8_t by_sex{};
    std::uint8_t bOnline{};
    std::uint8_t byRebirthLv{};
};
DAVO_MESSAGE(NET_SIS_move_to_black_list, dw_error_code, dwDestRoleID, byOldGroup, nLevel, eClassType, by_sex, bOnline,
             byRebirthLv);

/// Unblocks a role.
struct NET_SIC_delete_black_list {
    std::int32_t dwDestRoleID{};
};
DAVO_MESSAGE(NET_SIC_delete_black_list, dwDestRoleID);

/// The result of unblocking a role.
struct NET_SIS_delete_black_list {
    std::int32_t dwDestRoleID{};
    std::int32_t dw_error_code{};  // names an E_Social text
};
DAVO_MESSAGE(NET_SIS_delete_black_list, dwDestRoleID, dw_error_code);

}  // namespace nolt::social
