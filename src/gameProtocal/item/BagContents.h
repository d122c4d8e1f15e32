#pragma once

#include "gameProtocal/item/ItemRecords.h"
#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt {

/// The contents of all the role's containers: the answer to ERIT_Item.
struct NET_SIS_get_role_init_state_item {
    std::int16_t n16SzBag{};       // slots in the bag
    std::int16_t n16SzRoleWare{};  // slots in the warehouse
    std::int16_t n16BagWeight{};
    std::int16_t n16EquipWeight{};
    std::vector<tagItem> byData{};
    std::vector<tagEquip> byEquip{};
};
DAVO_MESSAGE(NET_SIS_get_role_init_state_item, n16SzBag, n16SzRoleWare, n16BagWeight, n16EquipWeight, byData, byEquip);

/// The count of an existing stack changed; no item is created.
struct NET_SIS_item_add {
    std::int64_t n64_serial{};
    std::int32_t eConType{};
    std::int16_t n16Index{};
    std::int16_t n16Num{};  // the new count
    std::int32_t eCreateMode{};
};
DAVO_MESSAGE(NET_SIS_item_add, n64_serial, eConType, n16Index, n16Num, eCreateMode);

/// An item left its slot, wholly or in part.
struct NET_SIS_item_remove {
    std::int32_t eConType{};
    std::int64_t n64_serial{};
    std::int16_t n16Index{};
    /// 0 empties the slot; otherwise a stack's new count, or a multi-use item's nUseTimes.
    std::int16_t n16Num{};
    std::int32_t dwCmdID{};
};
DAVO_MESSAGE(NET_SIS_item_remove, eConType, n64_serial, n16Index, n16Num, dwCmdID);

/// A plain item arrived in the slot that it names.
struct NET_SIS_new_item_add {
    tagItem Item{};
};
DAVO_MESSAGE(NET_SIS_new_item_add, Item);

/// A piece of equipment arrived in the slot that it names.
struct NET_SIS_new_equip_add {
    tagEquip Equip{};
    std::int32_t bPickUp{};
};
DAVO_MESSAGE(NET_SIS_new_equip_add, Equip, bPickUp);

/// A partial update of one item.
struct NET_S2C_update_item_info {
    SItemInfoSync sInfo{};
};
DAVO_MESSAGE(NET_S2C_update_item_info, sInfo);

/// The bag or the warehouse has a new number of slots.
struct NET_SIS_bag_extend {
    std::int32_t dw_error_code{};
    std::int32_t n32_type{};  // 0 bag, 1 warehouse
    std::int16_t n16BagNum{};
};
DAVO_MESSAGE(NET_SIS_bag_extend, dw_error_code, n32_type, n16BagNum);

/// The carried weights changed.
struct NET_SIS_bag_weight {
    std::int16_t n16BagWeight{};
    std::int16_t n16EquipWeight{};
};
DAVO_MESSAGE(NET_SIS_bag_weight, n16BagWeight, n16EquipWeight);

}  // namespace nolt
