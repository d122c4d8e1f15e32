/*
 * Judges the chat lines that players send and makes the ones that the server speaks itself.
 * Refusal checks a line's channel and text, LinkedSerials tidies the item links that come with it,
 * and Remark and Announcement supply the server's own words. Nothing is kept between calls and
 * nothing is sent from here: the caller gets a value back and acts on it.
 */
#include "sandbox/Chat.h"

#include <algorithm>
#include <vector>

#include "sulo.CoreModule/Unicode.h"

namespace sandbox::Chat {
namespace {

// What the town's simulated players say now and then: small talk to those around, and calls to the whole world.
constexpr std::array<std::string_view, 8> kNearbyRemarks{
    "Fine weather for goblin hunting.",
    "Has anyone seen Elder Maren? She was asking for help.",
    "The smith's prices went up again.",
    "I heard howling from the woods last night.",
    "这把剑真不错!",
    "Anyone up for the crypt later?",
    "The fountain's water tastes of iron.",
    "大家好!",
};
constexpr std::array<std::string_view, 6> kWorldRemarks{
    "LFG goblin camps, level 5 warrior here.",
    "Selling minor healing potions, cheap!",
    "Ember Guard is recruiting, whisper me.",
    "Where does the warden of the crypt stand?",
    "求组队去地穴!",
    "Night Owls meet at the pier tonight.",
};

}  // namespace

std::optional<std::int32_t> Refusal(const nolt::NET_SIC_role_char& line) {
    // The channel is judged first, so a line of 200 units on channel 7 is refused with 2, not with
    // 1.
    if (line.byChannel >= kNotice) return kNotYourChannel;
    if (line.szMsg.size() > kLongestLine) return kEmptyOrTooLong;
    // A line of blanks says nothing.
    if (std::ranges::all_of(line.szMsg, [](char16_t c) { return c == u' ' || c == u'\u3000'; })) {
        // An empty line ends here too, since all_of holds for an empty range.
        return kEmptyOrTooLong;
    }
    return std::nullopt;
}

std::vector<std::int64_t> LinkedSerials(std::span<const std::int64_t, kLinks> links) {
    std::vector<std::int64_t> serials;
    for (const std::int64_t serial : links) {
        // Zero marks an unused link: {7, 0, 9, 7, 0} becomes {7, 9}.
        if (serial != 0 && std::ranges::find(serials, serial) == serials.end()) serials.push_back(serial);
    }
    return serials;
}

std::string_view Remark(std::uint8_t channel, std::uint32_t pick) {
    // The remainder keeps any number in range: 14 picks index 2 of these six. Channels other than
    // the world's share the nearby remarks.
    if (channel == kWorld) return kWorldRemarks[pick % kWorldRemarks.size()];
    return kNearbyRemarks[pick % kNearbyRemarks.size()];
}

nolt::NET_S2C_HearSayChannel3D Announcement(std::string_view text) {
    // The announcement's flags: the scrolling banner, and the system channel's line.
    constexpr std::int32_t kBanner = 0x001;
    constexpr std::int32_t kSystemLine = 0x100;
    nolt::NET_S2C_HearSayChannel3D announcement{};
    announcement.nChannel = kBanner | kSystemLine;
    const std::u16string units = sulo::ToUtf16(text);
    announcement.cBuffer.assign(units.begin(), units.end());
    return announcement;
}

}  // namespace sandbox::Chat
