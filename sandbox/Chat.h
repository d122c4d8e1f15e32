#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "gameProtocal/chat/Chat.h"

namespace sandbox {

/// Who hears a chat line, what it costs and why one is refused.
namespace Chat {

// The channels, as the client numbers them.
inline constexpr std::uint8_t kNearby = 0;
inline constexpr std::uint8_t kPrivate = 1;
inline constexpr std::uint8_t kTeam = 2;
inline constexpr std::uint8_t kGuild = 3;
inline constexpr std::uint8_t kArea = 4;
inline constexpr std::uint8_t kWorld = 5;
inline constexpr std::uint8_t kHorn = 6;
inline constexpr std::uint8_t kNotice = 7;
inline constexpr std::uint8_t kSystem = 8;

// The refusals of a line, as the client's texts number them.
inline constexpr std::int32_t kEmptyOrTooLong = 1;
/// Notices and system lines come from the server alone, and there is no channel above them.
inline constexpr std::int32_t kNotYourChannel = 2;
// 3 is the client's own, for a line too long to send.
inline constexpr std::int32_t kNoTeam = 4;
inline constexpr std::int32_t kNoGuild = 5;
inline constexpr std::int32_t kTooLittleSilver = 6;
/// A line to oneself.
inline constexpr std::int32_t kToYourself = 7;
inline constexpr std::int32_t kReceiverOffline = 8;

/// How far a nearby line carries, in world units.
inline constexpr float kNearbyReach = 16.0F;
/// The silver that a line on the world channel costs; the client's tuning value of the same name says as much.
inline constexpr std::int64_t kWorldChatCost = 2'000;
/// The longest line, in UTF-16 units, as the client allows it.
inline constexpr std::size_t kLongestLine = 128;
/// How many of a line's links the client names.
inline constexpr std::size_t kLinks = 5;

/// Why the line cannot go out on its channel, before anyone is asked who hears it; nothing when it may.
std::optional<std::int32_t> Refusal(const nolt::NET_SIC_role_char& line);

/// The serials of the linked items, in order, without the empty entries and the repeats.
std::vector<std::int64_t> LinkedSerials(std::span<const std::int64_t, kLinks> links);

/// A simulated player's remark for the channel, picked by the number.
std::string_view Remark(std::uint8_t channel, std::uint32_t pick);

/// An announcement: it scrolls across the top of the screen and stays as a line of the system channel.
nolt::NET_S2C_HearSayChannel3D Announcement(std::string_view text);

}  // namespace Chat
}  // namespace sandbox
