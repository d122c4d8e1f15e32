#pragma once

#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt {

/// An item lies on the ground. With neither an owner nor a team, anybody may pick it up.
struct NET_SIS_synchronize_item {
    std::int64_t n64_serial{};
    std::int32_t dwOwnerID{};
    std::int32_t dwTeamID{};
    std::int32_t dw_data_id{};  // item template id
    std::int16_t n_num{};
    float vPos0{};
    float vPos2{};
    std::uint8_t byQuality{};
    std::uint8_t bExclusive{};
    std::uint8_t bBestEquip{};
    std::int32_t dwDropTime{};
    std::int32_t dwPickUpTime{};  // from when it may be picked up, as a packed server date; 0: at once
    std::int32_t dwShowTime{};    // from when it is shown, likewise
};
DAVO_MESSAGE(NET_SIS_synchronize_item, n64_serial, dwOwnerID, dwTeamID, dw_data_id, n_num, vPos0, vPos2, byQuality,
             bExclusive, bBestEquip, dwDropTime, dwPickUpTime, dwShowTime);

/// Items are gone from the ground.
struct NET_SIS_role_ground_item_disappear {
    std::vector<std::int64_t> n64_serial{};
};
DAVO_MESSAGE(NET_SIS_role_ground_item_disappear, n64_serial);

/// Picks an item up.
struct NET_SIC_role_pickup_item {
    std::int64_t n64_serial{};
};
DAVO_MESSAGE(NET_SIC_role_pickup_item, n64_serial);

/// The result of picking an item up.
struct NET_SIS_role_pickup_item {
    std::int64_t n64_serial{};
    std::int32_t dw_error_code{};  // names an E_Pick text
    std::int32_t nValue{};
};
DAVO_MESSAGE(NET_SIS_role_pickup_item, n64_serial, dw_error_code, nValue);

}  // namespace nolt

namespace nolt::item {

/// Drops an item on the ground.
struct NET_SIC_role_putdown_item {
    std::int64_t n64_serial{};
    std::uint8_t by_type{};  // this client sends 1
    std::int32_t dw_safe_code{};
};
DAVO_MESSAGE(NET_SIC_role_putdown_item, n64_serial, by_type, dw_safe_code);
DAVO_SECRET(NET_SIC_role_putdown_item, dw_safe_code);

/// The result of dropping an item. The bag changes through its own messages.
struct NET_SIS_role_putdown_item {
    std::int64_t n64_serial{};
    std::int32_t dw_error_code{};  // names an E_Equip text
};
DAVO_MESSAGE(NET_SIS_role_putdown_item, n64_serial, dw_error_code);

/// A notice of what a death has cost.
struct NET_SIS_role_die_Penalty {
    std::int32_t m_typeId{};
};
DAVO_MESSAGE(NET_SIS_role_die_Penalty, m_typeId);

}  // namespace nolt::item
