#pragma once

#include "gameProtocal/item/ItemRecords.h"
#include "gameProtocal/role/Avatar.h"
#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt {

/// Asks to look at another role.
struct NET_SIC_get_remote_role_equip_info {
    std::int32_t dw_role_id{};
    std::int32_t dw_hero_id{};
};
DAVO_MESSAGE(NET_SIC_get_remote_role_equip_info, dw_role_id, dw_hero_id);

/// Another role's attributes, appearance and worn equipment.
struct NET_SIS_get_remote_role_equip_info {
    std::int32_t dw_role_id{};
    std::int32_t dw_hero_id{};
    std::int16_t nLevel{};
    std::vector<std::int32_t> nAtt{};  // by ERA_ index, like the own role's
    std::int32_t dwGuildID{};
    std::int32_t dwSpouseID{};
    std::uint8_t byClass{};
    std::uint8_t bySex{};
    std::int32_t nFightLi{};  // combat power
    std::int32_t dwMeili{};   // charm
    std::int32_t nRongyu{};   // honour
    std::int32_t nPKvalue{};
    std::int32_t nPhysical{};
    std::array<std::int32_t, 10> nSuitID{};
    std::array<std::int32_t, 10> nSuitCount{};
    std::array<std::int16_t, 3> u16CurActTitleID{};
    tagAvatarEquip AvatarEquip{};
    tagAvatarFashion sFashionShow{};
    std::uint8_t nVipLevel{};
    std::uint8_t nRebirthLevel{};
    std::int32_t nBrotherhood{};
    std::vector<tagEquipViewInfo> sEquip{};
};
DAVO_MESSAGE(NET_SIS_get_remote_role_equip_info, dw_role_id, dw_hero_id, nLevel, nAtt, dwGuildID, dwSpouseID, byClass,
             bySex, nFightLi, dwMeili, nRongyu, nPKvalue, nPhysical, nSuitID, nSuitCount, u16CurActTitleID, AvatarEquip,
             sFashionShow, nVipLevel, nRebirthLevel, nBrotherhood, sEquip);

}  // namespace nolt

namespace nolt::item {

/// The role cannot be shown.
struct NET_SIS_get_remote_role_equip_info_offline {
    std::int32_t dwError{};  // names an E_Equip text
};
DAVO_MESSAGE(NET_SIS_get_remote_role_equip_info_offline, dwError);

}  // namespace nolt::item
