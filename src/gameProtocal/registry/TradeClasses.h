#pragma once

#include "gameProtocal/mall/Mall.h"
#include "gameProtocal/stall/Stall.h"
#include "gameProtocal/stall/StallTitles.h"
#include "gameProtocal/trading/Buying.h"
#include "gameProtocal/trading/Listings.h"
#include "gameProtocal/trading/Selling.h"

/// Every message and record in mall/, stall/ and trading/.
#define DAVO_TRADE_CLASSES(X)                             \
    X(nolt::tagMallItemProtoBase)                         \
    X(nolt::tagMallItemProto)                             \
    X(nolt::NET_SIC_mall_get)                             \
    X(nolt::NET_SIS_mall_item)                            \
    X(nolt::NET_SIC_mall_buy_item)                        \
    X(nolt::NET_SIS_mall_buy_item)                        \
    X(nolt::sMallLimitRoleBuyInfoSync)                    \
    X(nolt::NET_SIS_sync_mall_limit_buy_info)             \
    X(nolt::tagNewStallData)                              \
    X(nolt::NET_C2G_REQUEST_NEW_STALL_START)              \
    X(nolt::NET_G2C_REQUEST_NEW_STALL_START_RESULT)       \
    X(nolt::NET_C2G_REQUEST_NEW_STALL_UP)                 \
    X(nolt::NET_G2C_REQUEST_NEW_STALL_UP_RESULT)          \
    X(nolt::NET_C2G_REQUEST_NEW_STALL_DOWN)               \
    X(nolt::NET_G2C_REQUEST_NEW_STALL_DOWN_RESULT)        \
    X(nolt::NET_C2G_REQUEST_NEW_STALL_END)                \
    X(nolt::NET_G2C_REQUEST_NEW_STALL_END_RESULT)         \
    X(nolt::NET_C2G_REQUEST_NEW_STALL_LOOK_OTHER)         \
    X(nolt::NET_C2G_REQUEST_NEW_STALL_BUY)                \
    X(nolt::NET_G2C_REQUEST_NEW_STALL_BUY_RESULT)         \
    X(nolt::NET_G2C_NEW_STALL_UPDATE_ITEM)                \
    X(nolt::NET_G2C_ROLE_UPDATE_CONTYPE_ITEM)             \
    X(nolt::NET_SIC_stall_get_title)                      \
    X(nolt::NET_SIS_stall_get_title)                      \
    X(nolt::trading::tagTradingItemDataMsg)               \
    X(nolt::trading::tagTradingGetItemDataMsg)            \
    X(nolt::trading::NET_C2G_Load_Trading_Buy_Item)       \
    X(nolt::trading::NET_C2G_Trading_Load_Search_Item)    \
    X(nolt::trading::NET_G2C_Load_Trading_Buy_Item)       \
    X(nolt::trading::NET_C2G_Trading_BuyItem)             \
    X(nolt::trading::NET_G2C_Trading_BuyItem)             \
    X(nolt::trading::NET_C2G_Load_Trading_Onter_Buy_Item) \
    X(nolt::trading::NET_G2C_Load_Trading_Onter_Buy_Item) \
    X(nolt::trading::NET_C2G_Trading_Up)                  \
    X(nolt::trading::NET_G2C_Trading_Up)                  \
    X(nolt::trading::NET_C2G_Load_Trading_Role_Up)        \
    X(nolt::trading::NET_G2C_Load_Trading_Role_Up)        \
    X(nolt::trading::NET_C2G_Delete_Trading_Role_Down)    \
    X(nolt::trading::NET_G2C_Delete_Trading_Role_Down)    \
    X(nolt::trading::NET_C2G_Trading_One_Get_Item)        \
    X(nolt::trading::NET_G2C_Trading_One_Get_Item)        \
    X(nolt::trading::NET_C2G_Trading_All_Get_Item)        \
    X(nolt::trading::NET_G2C_Trading_All_Get_Item)        \
    X(nolt::trading::NET_C2G_Load_Trading_Role_Get_Item)  \
    X(nolt::trading::NET_G2C_Load_Trading_Role_Get_Item)  \
    X(nolt::trading::NET_G2C_trading_Server_state)
