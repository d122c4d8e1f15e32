#pragma once

#include "gameProtocal/item/ItemRecords.h"
#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt {

/// The items that players have linked in chat.
struct NET_SIS_chat_item {
    std::vector<tagItem> byData{};
    std::vector<tagEquip> byEquip{};
};
DAVO_MESSAGE(NET_SIS_chat_item, byData, byEquip);

}  // namespace nolt
