#pragma once

#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt::social {

/// One friend.
struct tagFriendInfo {
    std::int32_t dwFriendID{};
    std::int32_t dwFriVal{};  // friendship value
    std::uint8_t byGroup{};
    std::int16_t nLevel{};
    std::uint8_t eClassType{};
    std::uint8_t bySex{};
    std::uint8_t bOnline{};
    std::uint8_t byRebirthLv{};
    std::int32_t n32Rating{};
};
DAVO_MESSAGE(tagFriendInfo, dwFriendID, dwFriVal, byGroup, nLevel, eClassType, bySex, bOnline, byRebirthLv, n32Rating);

/// The whole friend list.
struct NET_SIS_send_friend_list {
    std::vector<tagFriendInfo> FriendInfo{};
};
DAVO_MESSAGE(NET_SIS_send_friend_list, FriendInfo);

/// Adds a friend.
struct NET_SIC_role_make_friend {
    std::int32_t dwDestRoleID{};
};
DAVO_MESSAGE(NET_SIC_role_make_friend, dwDestRoleID);

/// The result of adding a friend.
struct NET_SIS_role_make_friend {
    std::int32_t dw_error_code{};  // names an E_Social text
    std::int32_t dwDestRoleID{};
    std::int16_t nLevel{};
    std::uint8_t eClassType{};
    std::uint8_t by_sex{};
    std::uint8_t bOnline{};
    std::int32_t n32Rating{};
    std::uint8_t byRebirthLv{};
};
DAVO_MESSAGE(NET_SIS_role_make_friend, dw_error_code, dwDestRoleID, nLevel, eClassType, by_sex, bOnline, n32Rating,
             byRebirthLv);

/// Removes a friend.
struct NET_SIC_role_cancel_friend {
    std::int32_t dwDestRoleID{};
};
DAVO_MESSAGE(NET_SIC_role_cancel_friend, dwDestRoleID);

/// The result of removing a friend.
struct NET_SIS_role_cancel_friend {
    std::int32_t dwDestRoleID{};
    std::uint8_t byGroup{};
    std::int32_t dw_error_code{};  // names an E_Social text
};
DAVO_MESSAGE(NET_SIS_role_cancel_friend, dwDestRoleID, byGroup, dw_error_code);

/// A role recommended as a friend.
struct sMakeFriendsItem {
    std::int32_t dwDestRoleID{};
    std::int16_t nLevel{};
    std::uint8_t byRebirthlv{};
    std::uint8_t eClassType{};
    std::uint8_t by_sex{};
    std::int32_t n32Rating{};
};
DAVO_MESSAGE(sMakeFriendsItem, dwDestRoleID, nLevel, byRebirthlv, eClassType, by_sex, n32Rating);

/// Asks for recommended friends. NET_SIS_MakeFriendsMany answers.
struct NET_SIC_recommend_friend {};
DAVO_MESSAGE(NET_SIC_recommend_friend);

/// The recommended friends.
struct NET_SIS_MakeFriendsMany {
    std::int32_t dw_error_code{};  // names an E_Social text
    std::vector<sMakeFriendsItem> Item{};
};
DAVO_MESSAGE(NET_SIS_MakeFriendsMany, dw_error_code, Item);

/// A role on any of the player's social lists came online.
struct NET_SIS_login_to_relation {
    std::int32_t dw_role_id{};
};
DAVO_MESSAGE(NET_SIS_login_to_relation, dw_role_id);

/// A role on any of the player's social lists went offline.
struct NET_SIS_logout_to_relation {
    std::int32_t dw_role_id{};
    std::int32_t nRating{};
    std::int16_t level{};
};
DAVO_MESSAGE(NET_SIS_logout_to_relation, dw_role_id, nRating, level);

/// Asks to take a master.
struct NET_SIC_add_master {};
DAVO_MESSAGE(NET_SIC_add_master);

}  // namespace nolt::social
