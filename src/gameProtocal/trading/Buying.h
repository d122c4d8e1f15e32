#pragma once

#include "gameProtocal/trading/Listings.h"
#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt::trading {

/// Asks for one page of listings.
struct NET_C2G_Load_Trading_Buy_Item {
    std::int32_t ScrollIndex{};  // the page, from 0
    bool bIsPrice{};             // true: cheapest first
    bool bIsSearch{};
    std::vector<char16_t> Key{};  // a category's key, or the last search's keyword
};
DAVO_MESSAGE(NET_C2G_Load_Trading_Buy_Item, ScrollIndex, bIsPrice, bIsSearch, Key);

/// Searches the listings by item name.
struct NET_C2G_Trading_Load_Search_Item {
    bool bIsPrice{};  // true: cheapest first
    sulo::Utf16Text<10> Key{};
    std::vector<std::int32_t> dwItemId{};  // the item templates whose names contain the keyword
};
DAVO_MESSAGE(NET_C2G_Trading_Load_Search_Item, bIsPrice, Key, dwItemId);

/// One page of listings: the answer to a page request and to a search.
struct NET_G2C_Load_Trading_Buy_Item {
    std::int32_t msgInfo{};      // names an E_Trading text
    std::int32_t ScrollIndex{};  // the page; negative: keep the number shown
    sulo::Utf16Text<10> Key{};   // the request's key, cut to fit
    std::vector<tagTradingItemDataMsg> item{};
};
DAVO_MESSAGE(NET_G2C_Load_Trading_Buy_Item, msgInfo, ScrollIndex, Key, item);

/// Buys from a listing.
struct NET_C2G_Trading_BuyItem {
    std::int64_t n64Serial{};
    std::int32_t dwYuanBao{};  // the total, not the unit price
    std::int16_t num{};
};
DAVO_MESSAGE(NET_C2G_Trading_BuyItem, n64Serial, dwYuanBao, num);

/// The result of a purchase.
struct NET_G2C_Trading_BuyItem {
    std::int32_t nState{};
    std::int32_t msgInfo{};           // names an E_Trading text
    tagTradingGetItemDataMsg item{};  // the listing afterwards
};
DAVO_MESSAGE(NET_G2C_Trading_BuyItem, nState, msgInfo, item);

/// Asks for further listings of one item template.
struct NET_C2G_Load_Trading_Onter_Buy_Item {
    std::int32_t dwItemId{};
    std::vector<char16_t> Key{};
};
DAVO_MESSAGE(NET_C2G_Load_Trading_Onter_Buy_Item, dwItemId, Key);

/// The empty answer to that request.
struct NET_G2C_Load_Trading_Onter_Buy_Item {};
DAVO_MESSAGE(NET_G2C_Load_Trading_Onter_Buy_Item);

}  // namespace nolt::trading
