#pragma once

#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt {

/// A chat line from the player.
struct NET_SIC_role_char {
    std::int32_t dwDestRoleID{};  // the receiver of a private line; otherwise 0
    std::int32_t dwRoleNameCrc{};
    /// 0 nearby, 1 private, 2 team, 3 guild, 4 area, 5 world, 6 horn, 7 notice, 8 system.
    std::uint8_t byChannel{};
    std::uint8_t byAutoReply{};
    std::int32_t dw_safe_code{};
    /// The serials of the first five links in the text; 0 where there is none.
    std::array<std::int64_t, 5> m_itemList{};
    std::vector<char16_t> szMsg{};
};
DAVO_MESSAGE(NET_SIC_role_char, dwDestRoleID, dwRoleNameCrc, byChannel, byAutoReply, dw_safe_code, m_itemList, szMsg);
DAVO_SECRET(NET_SIC_role_char, dw_safe_code);

/// A chat line, or the refusal of the player's own.
struct NET_SIS_role_char {
    std::int32_t dw_error_code{};  // names an E_RoleChat text
    std::int32_t dwSrcRoleID{};    // 0: no sender
    std::int32_t dwDestRoleID{};
    std::uint8_t byChannel{};
    std::uint8_t byAutoReply{};
    std::uint8_t bGM{};
    std::uint8_t bySex{};
    std::uint8_t nVipLv{};
    std::int64_t n64SenderId{};
    std::int32_t dwWorldId{};  // the sender's home server; 0: this one
    std::vector<char16_t> szMsg{};
};
DAVO_MESSAGE(NET_SIS_role_char, dw_error_code, dwSrcRoleID, dwDestRoleID, byChannel, byAutoReply, bGM, bySex, nVipLv,
             n64SenderId, dwWorldId, szMsg);

/// An announcement.
struct NET_S2C_HearSayChannel3D {
    /// Flags: 0x001 the banner; 0x100 the system channel, or else 0x008 the guild channel.
    std::int32_t nChannel{};
    std::vector<char16_t> cBuffer{};
};
DAVO_MESSAGE(NET_S2C_HearSayChannel3D, nChannel, cBuffer);

}  // namespace nolt
