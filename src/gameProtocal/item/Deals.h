#pragma once

#include "gameProtocal/item/ItemRecords.h"
#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt::item {

/// Sells an item to an NPC's shop.
struct NET_SIC_sell_to_shop {
    std::int64_t n64_itemserial{};
};
DAVO_MESSAGE(NET_SIC_sell_to_shop, n64_itemserial);

/// The result of a sale. The bag changes through its own messages.
struct NET_SIS_feedback_from_shop {
    std::int32_t dw_error_code{};  // names an E_Shop text
    std::int32_t dwNPCID{};
    std::uint8_t byType{};
    std::int64_t n64TotalPrice{};
};
DAVO_MESSAGE(NET_SIS_feedback_from_shop, dw_error_code, dwNPCID, byType, n64TotalPrice);

/// The items that a trade partner has put on the table.
struct NET_SIS_add_exchange_to_dest {
    std::int32_t dwSrcID{};  // the partner
    std::vector<tagItem> byData{};
    std::vector<tagEquip> byEquip{};
};
DAVO_MESSAGE(NET_SIS_add_exchange_to_dest, dwSrcID, byData, byEquip);

}  // namespace nolt::item
