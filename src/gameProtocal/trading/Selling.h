#pragma once

#include "gameProtocal/trading/Listings.h"
#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt::trading {

/// Lists an item of the bag.
struct NET_C2G_Trading_Up {
    std::int64_t n64Serial{};
    std::int32_t dwItemId{};  // item template id
    std::int32_t nUnitPrice{};
    std::int32_t nNumber{};
};
DAVO_MESSAGE(NET_C2G_Trading_Up, n64Serial, dwItemId, nUnitPrice, nNumber);

/// The result of listing an item.
struct NET_G2C_Trading_Up {
    std::int32_t msgInfo{};  // names an E_Trading text
    bool bIsSplit{};
    std::int64_t nOld64_serial{};
    tagTradingItemDataMsg item{};
};
DAVO_MESSAGE(NET_G2C_Trading_Up, msgInfo, bIsSplit, nOld64_serial, item);

/// Asks for the player's own listings.
struct NET_C2G_Load_Trading_Role_Up {};
DAVO_MESSAGE(NET_C2G_Load_Trading_Role_Up);

/// The player's own listings.
struct NET_G2C_Load_Trading_Role_Up {
    std::vector<tagTradingItemDataMsg> item{};
};
DAVO_MESSAGE(NET_G2C_Load_Trading_Role_Up, item);

/// Withdraws a listing from sale.
struct NET_C2G_Delete_Trading_Role_Down {
    std::int64_t n64Serial{};
};
DAVO_MESSAGE(NET_C2G_Delete_Trading_Role_Down, n64Serial);

/// The new state of an own listing.
struct NET_G2C_Delete_Trading_Role_Down {
    // The states of a listing.
    static constexpr std::int32_t ETT_TradingUP = 1;
    static constexpr std::int32_t ETT_TradingDown = 2;
    static constexpr std::int32_t ETT_TradingSell = 3;
    static constexpr std::int32_t ETT_TradingOverTime = 4;
    static constexpr std::int32_t ETT_TradingBuy = 5;
    static constexpr std::int32_t ETT_TradingGetItem = 6;
    static constexpr std::int32_t ETT_TradingBuySell = 7;

    std::int64_t n64Serial{};
    std::int32_t nState{};
    std::int32_t tOvertime{};
    bool isBuy{};
    std::int32_t msgInfo{};  // names an E_Trading text
};
DAVO_MESSAGE(NET_G2C_Delete_Trading_Role_Down, n64Serial, nState, tOvertime, isBuy, msgInfo);

/// Takes back the item of one listing.
struct NET_C2G_Trading_One_Get_Item {
    std::int64_t n64Serial{};
};
DAVO_MESSAGE(NET_C2G_Trading_One_Get_Item, n64Serial);

/// The result of taking one item back.
struct NET_G2C_Trading_One_Get_Item {
    std::int64_t n64Serial{};
    std::int32_t msgInfo{};  // names an E_Trading text
};
DAVO_MESSAGE(NET_G2C_Trading_One_Get_Item, n64Serial, msgInfo);

/// Takes back the items of several listings.
struct NET_C2G_Trading_All_Get_Item {
    std::vector<std::int64_t> n64Serial{};
};
DAVO_MESSAGE(NET_C2G_Trading_All_Get_Item, n64Serial);

/// The result of taking several items back.
struct NET_G2C_Trading_All_Get_Item {
    std::int32_t msgInfo{};  // names an E_Trading text
};
DAVO_MESSAGE(NET_G2C_Trading_All_Get_Item, msgInfo);

/// Asks for the listings whose items the player can collect.
struct NET_C2G_Load_Trading_Role_Get_Item {};
DAVO_MESSAGE(NET_C2G_Load_Trading_Role_Get_Item);

/// The listings whose items the player can collect.
struct NET_G2C_Load_Trading_Role_Get_Item {
    std::int32_t msgInfo{};
    std::vector<tagTradingGetItemDataMsg> item{};
};
DAVO_MESSAGE(NET_G2C_Load_Trading_Role_Get_Item, msgInfo, item);

/// A notice about the trading house's state, without any content.
struct NET_G2C_trading_Server_state {};
DAVO_MESSAGE(NET_G2C_trading_Server_state);

}  // namespace nolt::trading
