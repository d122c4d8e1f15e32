#pragma once

#include "gameProtocal/item/ItemRecords.h"
#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt::trading {

/// A listing of the trading house. The serial of its item names it.
struct tagTradingItemDataMsg {
    tagEquip m_ItemInfo{};
    std::int32_t dwUpRoleID{};  // the seller
    std::int32_t dwBuyRoleID{};
    std::int32_t nUnitPrice{};
    std::int32_t nNumber{};  // unused: the count on offer is the item's n16Num
    std::int32_t nState{};   // an ETT_ value of NET_G2C_Delete_Trading_Role_Down
    std::int32_t tOvertime{};
    std::int32_t tUptime{};  // when it was listed, as a packed server date
};
DAVO_MESSAGE(tagTradingItemDataMsg, m_ItemInfo, dwUpRoleID, dwBuyRoleID, nUnitPrice, nNumber, nState, tOvertime,
             tUptime);

/// A listing without its item record.
struct tagTradingGetItemDataMsg {
    std::int64_t n64Serial{};
    std::int32_t dwItemId{};  // item template id
    std::int32_t dwUpRoleID{};
    std::int32_t dwBuyRoleID{};
    std::int32_t nUnitPrice{};
    std::int32_t nNumber{};  // the count that is left
    std::int32_t nState{};
    std::int32_t tOvertime{};
    std::int32_t tUptime{};
};
DAVO_MESSAGE(tagTradingGetItemDataMsg, n64Serial, dwItemId, dwUpRoleID, dwBuyRoleID, nUnitPrice, nNumber, nState,
             tOvertime, tUptime);

}  // namespace nolt::trading
