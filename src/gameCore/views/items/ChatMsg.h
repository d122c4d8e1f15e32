#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nolt {
struct NET_SIS_role_char;
}

namespace game {

/// One line of chat or of the client's own notices, as every list shows it. The strip and each tab of the chat view
/// hold the same object through a shared_ptr; it only ever gains the names it waited for and, once, its display text.
///
/// A channel is 0 to 8: nearby, private, team, guild, area, world, horn, notice and system.
class ChatMsg {
public:
    static constexpr std::uint8_t kChannelCount = 9;
    static constexpr std::uint8_t kPrivateChannel = 1;
    static constexpr std::uint8_t kAreaChannel = 4;
    static constexpr std::uint8_t kNoticeChannel = 7;
    static constexpr std::uint8_t kSystemChannel = 8;
    /// Bit n stands for channel n.
    static constexpr std::int32_t kPublicChannels = 0x6D;
    static constexpr std::int32_t kAnnouncementChannels = 0x180;

    /// A line from the server. The names it needs are asked of the name cache; the display text waits for them.
    explicit ChatMsg(const nolt::NET_SIS_role_char& chatData);
    /// A line of the client's own, without sender or receiver: its display text is ready at once.
    ChatMsg(std::string chatContent, std::uint8_t channel);

    static bool IsKnownChannel(std::uint8_t channel) { return channel < kChannelCount; }
    static bool IsAnnouncement(std::uint8_t channel) { return channel == kNoticeChannel || channel == kSystemChannel; }

    /// Whether every name that the display text needs is known.
    bool IsNamePrepared() const;
    /// Builds the display text once the names are known; true when it is built, now or before.
    bool BuildShowContentString();
    /// Stores the name for the sender or the receiver of that id; false when it is neither.
    bool UpdateName(std::int32_t roleId, std::string newName);
    /// The rich text a row shows; nothing until it is built.
    const std::optional<std::string>& ShowContentString() const { return mShowContentString; }

    /// Whether the text comes from the server or the client itself rather than from a player: its markup is shown as
    /// written and its "openui:" links work. A player's text keeps only the links and sprites that the chat view
    /// itself writes.
    bool IsTrusted() const { return sender == 0 || IsAnnouncement(channel); }

    /// Markup that shows a player's text with only the chat view's own tags working: the links of items, positions
    /// and the team, and sprites. Everything else shows as typed.
    static std::string PlayerMarkup(std::string_view text);

    std::string content;
    std::uint8_t channel = 0;
    /// Role ids; 0 for none.
    std::int32_t sender = 0;
    std::optional<std::string> senderName;
    /// The sender's home server; 0 for none.
    std::int32_t senderServId = 0;
    std::int32_t receiver = 0;
    std::optional<std::string> receiverName;
    /// 1 shows the name in blue, anything else in pink.
    std::uint8_t sendSex = 0;

private:
    std::string BuildPublicLine() const;
    std::string BuildPrivateLine() const;
    std::string ShownContent() const;

    std::optional<std::string> mShowContentString;
};

}  // namespace game
