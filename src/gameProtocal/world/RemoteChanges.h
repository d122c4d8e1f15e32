#pragma once

#include "gameProtocal/role/Avatar.h"
#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt {

/// One attribute of a unit in view has a new value.
struct NET_SIS_single_remote_att_change {
    std::int32_t dw_role_id{};
    std::int32_t eType{};  // ERRA_ index
    std::int32_t nValue{};
};
DAVO_MESSAGE(NET_SIS_single_remote_att_change, dw_role_id, eType, nValue);

/// The new value of one attribute of a unit in view.
struct tagRemoteAttValue {
    std::int32_t eType{};  // ERRA_ index
    std::int32_t nValue{};
};
DAVO_MESSAGE(tagRemoteAttValue, eType, nValue);

/// Several attributes of a unit in view have new values.
struct NET_SIS_mutiple_remote_att_change {
    std::int32_t dw_role_id{};
    std::vector<tagRemoteAttValue> value{};
};
DAVO_MESSAGE(NET_SIS_mutiple_remote_att_change, dw_role_id, value);

/// The guild or the guild position of a role changed, the player's own included.
struct NET_SIS_remote_role_guild_info_change {
    std::int32_t dw_role_id{};
    std::int32_t dwGuildID{};
    std::uint8_t n8GuildPos{};
};
DAVO_MESSAGE(NET_SIS_remote_role_guild_info_change, dw_role_id, dwGuildID, n8GuildPos);

/// The whole appearance of a role, the player's own included.
struct NET_SIS_avatar_equip {
    std::int32_t dw_role_id{};
    tagAvatarEquip sAvatarEquip{};
    tagAvatarFashion sAvatarFashion{};
    std::uint8_t fasion_flag{};
};
DAVO_MESSAGE(NET_SIS_avatar_equip, dw_role_id, sAvatarEquip, sAvatarFashion, fasion_flag);

/// One display slot of a role changed, the player's own included.
struct NET_SIS_avatar_equip_change {
    std::int32_t dw_role_id{};
    tagEquipDisplay EquipDisplay{};
    std::int32_t dw_data_id{};  // unused: the item to show is the one in EquipDisplay
    std::uint8_t pos{};
    std::uint8_t isEquip{};
};
DAVO_MESSAGE(NET_SIS_avatar_equip_change, dw_role_id, EquipDisplay, dw_data_id, pos, isEquip);

/// The loot of a creature has another owner.
struct NET_SIS_change_creuture_adscription {
    std::int32_t dwCreatureID{};
    std::int32_t dwTaggedOwner{};
};
DAVO_MESSAGE(NET_SIS_change_creuture_adscription, dwCreatureID, dwTaggedOwner);

}  // namespace nolt
