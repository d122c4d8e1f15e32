#pragma once

#include "gameProtocal/item/ItemRecords.h"
#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt {

/// One slot of a stall.
struct tagNewStallData {
    std::uint8_t byIndex{};   // from 1
    std::int32_t dwItemID{};  // item template id
    std::int64_t n64Serial{};
    std::int16_t n16Count{};
    std::int32_t n32YuanBao{};     // the price of one item, whatever its coin
    std::uint8_t nCurrencyType{};  // coin kind: 4 yuanbao, 1 silver
};
DAVO_MESSAGE(tagNewStallData, byIndex, dwItemID, n64Serial, n16Count, n32YuanBao, nCurrencyType);

/// Opens the own stall.
struct NET_C2G_REQUEST_NEW_STALL_START {
    sulo::Utf16Text<11> name{};  // the title, of 1 to 10 characters
    std::vector<tagNewStallData> data{};
};
DAVO_MESSAGE(NET_C2G_REQUEST_NEW_STALL_START, name, data);

/// The result of opening the stall.
struct NET_G2C_REQUEST_NEW_STALL_START_RESULT {
    std::int32_t dwResult{};  // names an E_Stall text
};
DAVO_MESSAGE(NET_G2C_REQUEST_NEW_STALL_START_RESULT, dwResult);

/// Puts an item on the open stall.
struct NET_C2G_REQUEST_NEW_STALL_UP {
    tagNewStallData data{};
};
DAVO_MESSAGE(NET_C2G_REQUEST_NEW_STALL_UP, data);

/// The result of putting an item up.
struct NET_G2C_REQUEST_NEW_STALL_UP_RESULT {
    std::int32_t dwResult{};  // names an E_Stall text
};
DAVO_MESSAGE(NET_G2C_REQUEST_NEW_STALL_UP_RESULT, dwResult);

/// Takes an item off the stall.
struct NET_C2G_REQUEST_NEW_STALL_DOWN {
    std::uint8_t byIndex{};  // from 1
};
DAVO_MESSAGE(NET_C2G_REQUEST_NEW_STALL_DOWN, byIndex);

/// The result of taking an item off.
struct NET_G2C_REQUEST_NEW_STALL_DOWN_RESULT {
    std::int32_t dwResult{};  // names an E_Stall text
};
DAVO_MESSAGE(NET_G2C_REQUEST_NEW_STALL_DOWN_RESULT, dwResult);

/// Closes the own stall.
struct NET_C2G_REQUEST_NEW_STALL_END {};
DAVO_MESSAGE(NET_C2G_REQUEST_NEW_STALL_END);

/// The result of closing the stall.
struct NET_G2C_REQUEST_NEW_STALL_END_RESULT {
    std::int32_t dwResult{};  // names an E_Stall text
};
DAVO_MESSAGE(NET_G2C_REQUEST_NEW_STALL_END_RESULT, dwResult);

/// Asks to look at another role's stall.
struct NET_C2G_REQUEST_NEW_STALL_LOOK_OTHER {
    std::int32_t dwStallRoleID{};
};
DAVO_MESSAGE(NET_C2G_REQUEST_NEW_STALL_LOOK_OTHER, dwStallRoleID);

/// Buys from another role's stall.
struct NET_C2G_REQUEST_NEW_STALL_BUY {
    std::int32_t dwStallRoleID{};
    std::uint8_t byIndex{};  // from 1
    std::int64_t n64Serial{};
    std::int32_t n16Count{};
    std::int32_t n32YuanBao{};  // the price of one item, not the total
};
DAVO_MESSAGE(NET_C2G_REQUEST_NEW_STALL_BUY, dwStallRoleID, byIndex, n64Serial, n16Count, n32YuanBao);

/// The result of buying from a stall.
struct NET_G2C_REQUEST_NEW_STALL_BUY_RESULT {
    std::int32_t dwResult{};  // names an E_Stall text
};
DAVO_MESSAGE(NET_G2C_REQUEST_NEW_STALL_BUY_RESULT, dwResult);

/// The slots of a stall changed.
struct NET_G2C_NEW_STALL_UPDATE_ITEM {
    // Kinds of change. START and LOOK_OTHER list the whole stall, BUY the counts that are left.
    static constexpr std::uint8_t E_NEWSTALL_START = 1;
    static constexpr std::uint8_t E_NEWSTALL_ITEMUP = 2;
    static constexpr std::uint8_t E_NEWSTALL_ITEMDOWN = 3;
    static constexpr std::uint8_t E_NEWSTALL_LOOK_OTHER = 5;
    static constexpr std::uint8_t E_NEWSTALL_BUY = 6;

    std::uint8_t state{};
    std::int32_t dwError{};
    std::int32_t dwRoleID{};       // the stall's owner
    std::int32_t dwOfflineTime{};  // since when the owner is offline, as a packed server date; 0: online
    std::vector<tagNewStallData> data{};
};
DAVO_MESSAGE(NET_G2C_NEW_STALL_UPDATE_ITEM, state, dwError, dwRoleID, dwOfflineTime, data);

/// The full records of the items on another role's stall.
struct NET_G2C_ROLE_UPDATE_CONTYPE_ITEM {
    std::int32_t dwRoleID{};
    std::uint8_t nConType{};
    std::vector<tagItem> byData{};
    std::vector<tagEquip> byEquip{};
};
DAVO_MESSAGE(NET_G2C_ROLE_UPDATE_CONTYPE_ITEM, dwRoleID, nConType, byData, byEquip);

}  // namespace nolt
