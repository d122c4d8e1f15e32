#pragma once

#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt {

/// Uses an item.
struct NET_SIC_use_item {
    std::int32_t dwTargetRoleID{};  // -1: none
    std::int64_t n64ItemID{};       // the item's serial
    std::uint8_t byUseType{};
    bool bAutoUse{};
    std::int32_t nParam{};
};
DAVO_MESSAGE(NET_SIC_use_item, dwTargetRoleID, n64ItemID, byUseType, bAutoUse, nParam);

/// The result of using an item.
struct NET_SIS_use_item {
    std::int32_t dwSrcRoleID{};
    std::int32_t dwTarRoleID{};
    std::int64_t n64ItemID{};
    std::int32_t dw_data_id{};  // item template id
    std::int32_t nSpellTime{};
    std::int32_t dw_error_code{};  // names an E_UseItem text
    std::uint8_t bInmmediate{};
    std::int32_t in_data_num{};
    std::uint8_t bAutoUse{};
};
DAVO_MESSAGE(NET_SIS_use_item, dwSrcRoleID, dwTarRoleID, n64ItemID, dw_data_id, nSpellTime, dw_error_code, bInmmediate,
             in_data_num, bAutoUse);

/// Uses a luck item.
struct NET_SIC_use_luck_you {
    std::int64_t n64Item{};  // the item's serial
    std::uint8_t byType{};
    std::int32_t dwHeroId{};
};
DAVO_MESSAGE(NET_SIC_use_luck_you, n64Item, byType, dwHeroId);

/// The result of using a luck item.
struct NET_SIS_use_luck_you {
    std::uint8_t ch_CurLuck{};     // signed
    std::uint8_t ch_ChangeLuck{};  // signed
    std::int32_t dw_error_code{};  // 0 or less: success; anything else names an E_Compose text
};
DAVO_MESSAGE(NET_SIS_use_luck_you, ch_CurLuck, ch_ChangeLuck, dw_error_code);

}  // namespace nolt
