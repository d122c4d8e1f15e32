#pragma once

#include "gameProtocal/item/ItemRecords.h"
#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt {

/// Puts a piece of equipment on.
struct NET_SIC_equip {
    std::int32_t ePosDst{};  // an EEP_ position
    std::int64_t n64_serial{};
    std::int32_t dwHeroId{};
};
DAVO_MESSAGE(NET_SIC_equip, ePosDst, n64_serial, dwHeroId);

/// The result of putting a piece on. The slots change through the move messages.
struct NET_SIS_equip {
    std::int32_t dw_error_code{};  // names an E_Equip text
    std::int64_t n64_serial{};
    std::int32_t ePosDst{};
};
DAVO_MESSAGE(NET_SIS_equip, dw_error_code, n64_serial, ePosDst);

/// Takes a piece of equipment off.
struct NET_SIC_unequip {
    std::int16_t n16PosDst{};  // a bag slot; -1 lets the server choose
    std::int64_t n64_serial{};
    std::int32_t dwHeroId{};
};
DAVO_MESSAGE(NET_SIC_unequip, n16PosDst, n64_serial, dwHeroId);

/// The result of taking a piece off.
struct NET_SIS_unequip {
    std::int32_t dw_error_code{};  // names an E_Equip text
    std::int64_t n64_serial{};
};
DAVO_MESSAGE(NET_SIS_unequip, dw_error_code, n64_serial);

/// Replaces the equipment data of an item.
struct NET_SIS_equip_change {
    std::int64_t n64_serial{};
    tagEquipSpec equipSpec{};
};
DAVO_MESSAGE(NET_SIS_equip_change, n64_serial, equipSpec);

/// Repairs worn equipment at an NPC.
struct NET_SIC_equip_repair {
    std::uint8_t byEquipPos{};  // an EEP_ position; 255: all of them
    bool isPerfect{};
};
DAVO_MESSAGE(NET_SIC_equip_repair, byEquipPos, isPerfect);

/// The result of a repair.
struct NET_SIS_equip_repair {
    std::int32_t dw_error_code{};  // names an E_Compose text
    std::int32_t dwEquipId{};
};
DAVO_MESSAGE(NET_SIS_equip_repair, dw_error_code, dwEquipId);

}  // namespace nolt
