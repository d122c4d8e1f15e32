#pragma once

#include "gameProtocal/role/Avatar.h"
#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt {

/// One role of the account, as the selection screen shows it.
struct tagSimRole {
    tagAvatarAtt Avatar{};
    tagAvatarEquip AvatarEquip{};
    sulo::Utf16Text<32> szRoleName{};
    std::int32_t dw_role_id{};
    std::int32_t dwMapID{};
    std::uint8_t byLevel{};
    std::uint8_t byRebirthLv{};
    std::int32_t eClassType{};  // 1 warrior, 2 mage, 3 taoist, 4 assassin
    tagDisplaySet sDisplaySet{};
    std::int32_t dwLoginTime{};
    std::int32_t dwDelGuardTime{};  // a packed server date, reported as the time of creation
    std::int32_t dwChangeNameTime{};
    std::int32_t nCreateSpecialFlag{};
    std::uint8_t byReserved0{};
    std::uint8_t byReserved1{};
};
DAVO_MESSAGE(tagSimRole, Avatar, AvatarEquip, szRoleName, dw_role_id, dwMapID, byLevel, byRebirthLv, eClassType,
             sDisplaySet, dwLoginTime, dwDelGuardTime, dwChangeNameTime, nCreateSpecialFlag, byReserved0, byReserved1);

/// Asks for the account's roles on one server.
struct NET_SIC_enum_role {
    std::int32_t dw_world_name_crc{};  // the chosen server's id
};
DAVO_MESSAGE(NET_SIC_enum_role, dw_world_name_crc);

/// The account's roles.
struct NET_SIS_enum_role {
    std::int32_t dw_error_code{};  // names an E_SelectRole text
    std::int32_t dwSafeCodeCrc{};
    std::int32_t dwTimeReset{};
    std::int32_t dwTimeLastLogin{};
    std::int32_t dwIPLast{};
    std::int32_t dw_ip{};
    std::int32_t b_need_verify{};
    std::int32_t dwYuanBao{};
    std::int32_t nCreateSpecialFlag{};
    std::uint8_t nClassOpen0{};
    std::uint8_t nClassOpen1{};
    std::uint8_t nClassOpen2{};
    std::uint8_t nClassOpen3{};
    std::vector<tagSimRole> bySimpleInfo{};
};
DAVO_MESSAGE(NET_SIS_enum_role, dw_error_code, dwSafeCodeCrc, dwTimeReset, dwTimeLastLogin, dwIPLast, dw_ip,
             b_need_verify, dwYuanBao, nCreateSpecialFlag, nClassOpen0, nClassOpen1, nClassOpen2, nClassOpen3,
             bySimpleInfo);
DAVO_SECRET(NET_SIS_enum_role, dwSafeCodeCrc);

/// Creates a role.
struct NET_SIC_create_role {
    sulo::Utf16Text<32> szRoleName{};
    std::int32_t eStatus{};
    tagAvatarAtt AvatarAtt{};
    std::int32_t eClassType{};  // as in tagSimRole
    std::int32_t eCreateFlag{};
};
DAVO_MESSAGE(NET_SIC_create_role, szRoleName, eStatus, AvatarAtt, eClassType, eCreateFlag);

/// The result of creating a role.
struct NET_SIS_create_role {
    std::int32_t dw_error_code{};             // names an E_SelectRole text
    std::vector<tagSimRole> bySimRoleInfo{};  // the new role comes first
};
DAVO_MESSAGE(NET_SIS_create_role, dw_error_code, bySimRoleInfo);

/// Enters the game with a role.
struct NET_SIC_select_role {
    std::int32_t dw_role_id{};
    std::int32_t dw_verification_code_crc{};
};
DAVO_MESSAGE(NET_SIC_select_role, dw_role_id, dw_verification_code_crc);
DAVO_SECRET(NET_SIC_select_role, dw_verification_code_crc);

/// The verdict on entering. The game itself starts with the first map message.
struct NET_SIS_select_role {
    std::int32_t dw_error_code{};  // names an E_SelectRole text
    std::int32_t dw_role_id{};
};
DAVO_MESSAGE(NET_SIS_select_role, dw_error_code, dw_role_id);

}  // namespace nolt
