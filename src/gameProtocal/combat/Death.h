#pragma once

#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt {

/// One item that a role dropped when it died.
struct SDeadLootItem {
    std::int32_t dwTypeId{};  // item template id
    std::int16_t num{};
};
DAVO_MESSAGE(SDeadLootItem, dwTypeId, num);

/// A unit died.
struct NET_SIS_role_dead {
    // Causes.
    static constexpr std::uint8_t ERDC_Skill = 0;
    static constexpr std::uint8_t ERDC_Buff = 1;
    static constexpr std::uint8_t ERDC_Other = 2;

    std::int32_t dw_role_id{};
    std::uint8_t eCause{};
    std::int32_t dwSrcRoleID{};  // the killer
    std::int32_t dwMisc{};
    std::int32_t bCrit{};
    std::uint8_t nCanYuandiFuHuo{};  // not 0: it can revive on the spot
    std::int32_t nSrcRoleIDKillNumInQRZ{};
    std::int32_t nLevel{};
    std::int32_t nProf{};
    std::int32_t nRating{};
    std::int32_t normal_relive{};  // 0 offers the return to the city, anything else the two siege-area revivals
    std::int32_t perfect_relive{};
    std::vector<SDeadLootItem> sinfo{};
};
DAVO_MESSAGE(NET_SIS_role_dead, dw_role_id, eCause, dwSrcRoleID, dwMisc, bCrit, nCanYuandiFuHuo, nSrcRoleIDKillNumInQRZ,
             nLevel, nProf, nRating, normal_relive, perfect_relive, sinfo);

/// Asks to revive the own role.
struct NET_SIC_role_revive {
    // Kinds of revival; QRZ is the castle siege area.
    static constexpr std::int32_t ERRT_ReturnCity = 0;
    static constexpr std::int32_t ERRT_Locus = 1;
    static constexpr std::int32_t ERRT_Accept = 2;
    static constexpr std::int32_t ERRT_Prison = 3;
    static constexpr std::int32_t ERRT_Instance = 4;
    static constexpr std::int32_t ERRT_Yamun = 5;
    static constexpr std::int32_t ERRT_Perfection = 6;
    static constexpr std::int32_t ERRT_Normal = 7;
    static constexpr std::int32_t ERRT_GuildWar = 8;
    static constexpr std::int32_t ERRT_CoolDown = 9;
    static constexpr std::int32_t ERRT_FreeLocus = 10;
    static constexpr std::int32_t ERRT_QRZ = 11;
    static constexpr std::int32_t ERRT_QRZSafe = 12;
    static constexpr std::int32_t ERRT_Normal_Ex = 13;
    static constexpr std::int32_t ERRT_Perfection_Ex = 14;
    static constexpr std::int32_t ERRT_VIP = 15;
    static constexpr std::int32_t ERRT_Way_Point = 16;

    std::int32_t eType{};
    std::int64_t n64ItemID{};
    std::int32_t dw_safe_code{};
    bool bAutoRevive{};
};
DAVO_MESSAGE(NET_SIC_role_revive, eType, n64ItemID, dw_safe_code, bAutoRevive);
DAVO_SECRET(NET_SIC_role_revive, dw_safe_code);

/// A unit revived, or the player's own request failed.
struct NET_SIS_role_revive {
    std::int32_t dw_error_code{};  // names an E_Combat text
    std::int32_t dw_role_id{};
    std::int32_t dwMapId{};
    float curPos0{};
    float curPos1{};
    float curPos2{};
};
DAVO_MESSAGE(NET_SIS_role_revive, dw_error_code, dw_role_id, dwMapId, curPos0, curPos1, curPos2);

}  // namespace nolt
