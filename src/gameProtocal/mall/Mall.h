#pragma once

#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt {

/// The id, price and sale terms of an offer.
struct tagMallItemProtoBase {
    std::int32_t dwID{};    // the offer's id
    std::int32_t nPrice{};  // for one item
    std::int32_t nSalePrice{};
    std::int32_t dwTimeSaleStart{};
    std::int32_t dwTimeSaleEnd{};
    std::int32_t dwSaleBegin{};
    std::int32_t dwSaleEnd{};
    std::int32_t dwPresentID{};
    std::uint8_t byNum{};
    std::uint8_t byPresentNum{};
    std::uint8_t byExAssign{};
    std::uint8_t byExNum{};
    std::uint8_t bNew{};
    std::int16_t byIndexInServer{};
};
DAVO_MESSAGE(tagMallItemProtoBase, dwID, nPrice, nSalePrice, dwTimeSaleStart, dwTimeSaleEnd, dwSaleBegin, dwSaleEnd,
             dwPresentID, byNum, byPresentNum, byExAssign, byExNum, bNew, byIndexInServer);

/// One offer of the mall.
struct tagMallItemProto {
    tagMallItemProtoBase sBase{};
    std::int32_t dw_data_id{};  // item template id
    std::uint8_t n8Kind{};      // the tab that lists it
    std::uint8_t byCostType{};  // the price's coin kind
    std::int16_t n16MsgId{};
    bool nIsShow{};
    std::uint8_t byDummy{};  // the lowest role level that sees it
    std::int16_t n16RoleLimitNum{};
};
DAVO_MESSAGE(tagMallItemProto, sBase, dw_data_id, n8Kind, byCostType, n16MsgId, nIsShow, byDummy, n16RoleLimitNum);

/// Asks for the offers.
struct NET_SIC_mall_get {
    std::int32_t time{};  // the packed server date of the previous request; 0 for the first
};
DAVO_MESSAGE(NET_SIC_mall_get, time);

/// The offers.
struct NET_SIS_mall_item {
    std::vector<tagMallItemProto> byData{};
};
DAVO_MESSAGE(NET_SIS_mall_item, byData);

/// Buys from an offer.
struct NET_SIC_mall_buy_item {
    std::int32_t dw_data_id{};  // the offer's id, not the item's
    std::int32_t nPrice{};      // for one item
    std::int16_t n16BuyNum{};
};
DAVO_MESSAGE(NET_SIC_mall_buy_item, dw_data_id, nPrice, n16BuyNum);

/// The result of a purchase.
struct NET_SIS_mall_buy_item {
    std::int32_t dw_error_code{};  // names an E_Mall text
};
DAVO_MESSAGE(NET_SIS_mall_buy_item, dw_error_code);

/// The purchase limit of one offer.
struct sMallLimitRoleBuyInfoSync {
    std::int32_t dwId{};       // the offer's id
    std::int16_t n16BuyNum{};  // the most that one purchase may take
};
DAVO_MESSAGE(sMallLimitRoleBuyInfoSync, dwId, n16BuyNum);

/// The role's purchase limits.
struct NET_SIS_sync_mall_limit_buy_info {
    std::vector<sMallLimitRoleBuyInfoSync> sGoodsInfo{};
};
DAVO_MESSAGE(NET_SIS_sync_mall_limit_buy_info, sGoodsInfo);

}  // namespace nolt
