/*
 * Turns a chat line into the marked-up text that a row shows. The constructor for server data
 * decodes the content and requests the names, but leaves the text unbuilt. BuildShowContentString
 * returns false until the names it needs are there; UpdateName fills in a name that comes later,
 * after which the build has to be called again. Message text passes through ShownContent, which
 * decides how much of its markup survives.
 */
#include "gameCore/views/items/ChatMsg.h"

#include <algorithm>
#include <cctype>

#include "engine/text/Markup.h"
#include "gameCore/app/CustomServerlistData.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/DataPool.h"
#include "gameProtocal/chat/Chat.h"
#include "sulo.CoreModule/CodingHelper.h"
#include "sulo.CoreModule/StringBuilderCache.h"

namespace game {
namespace {

constexpr std::size_t kBuilderCapacity = 64;
constexpr std::string_view kBlueName = "<color=#699eff>";
constexpr std::string_view kPinkName = "<color=#f86bb4>";
constexpr std::uint8_t kBlueSex = 1;

// The shift is defined only for small channel numbers; IsNamePrepared turns unknown channels away
// before it asks.
bool IsPublic(std::uint8_t channel) {
    // The area channel is never offered for sending, but a line on it reads like one of the others.
    return channel == ChatMsg::kAreaChannel || (ChatMsg::kPublicChannels & (1 << channel)) != 0;
}

bool IsDigits(std::string_view text) {
    // Empty text does not count as a number. Without the cast, bytes of non-ASCII text could reach
    // isdigit as negative values, which is undefined.
    return !text.empty() &&
           std::ranges::all_of(text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

/// "map-x,z" with whole numbers.
bool IsPosition(std::string_view text) {
    const std::size_t dash = text.find('-');
    // The comma is searched for from the dash on: "12-30,45" splits into 12, 30 and 45, while
    // "1,2-3" is refused.
    const std::size_t comma = text.find(',', dash == std::string_view::npos ? 0 : dash);
    if (dash == std::string_view::npos || comma == std::string_view::npos) return false;
    return IsDigits(text.substr(0, dash)) && IsDigits(text.substr(dash + 1, comma - dash - 1)) &&
           IsDigits(text.substr(comma + 1));
}

/// A shown text that holds no markup of its own.
bool IsPlainCaption(std::string_view text) {
    return text.find_first_of("<>\n") == std::string_view::npos;
}

constexpr std::string_view kLinkOpen = "<link=";
constexpr std::string_view kCaptionOpen = "><color=green>[";
constexpr std::string_view kCaptionClose = "]</color></link>";
constexpr std::string_view kSpriteOpen = "<sprite=";

/// The length of the chat view's own link at the start of `text`, or 0: an item's serial, a position or the team,
/// each with its green caption in brackets.
std::size_t OwnLinkAt(std::string_view text) {
    if (!text.starts_with(kLinkOpen)) return 0;
    const std::size_t idEnd = text.find('>', kLinkOpen.size());
    if (idEnd == std::string_view::npos) return 0;
    const std::string_view id = text.substr(kLinkOpen.size(), idEnd - kLinkOpen.size());
    // One leading minus is allowed, as a serial may be negative.
    const bool isSerial = IsDigits(id.starts_with('-') ? id.substr(1) : id);
    const bool isKnown = isSerial || id == "team" || (id.starts_with("pos:") && IsPosition(id.substr(4)));
    // kCaptionOpen starts with the bracket that ends the id, so the comparison begins at idEnd
    // itself. A text that ends early simply compares unequal.
    if (!isKnown || text.substr(idEnd).substr(0, kCaptionOpen.size()) != kCaptionOpen) return 0;
    const std::size_t captionBegin = idEnd + kCaptionOpen.size();
    const std::size_t captionEnd = text.find(kCaptionClose, captionBegin);
    if (captionEnd == std::string_view::npos) return 0;
    if (!IsPlainCaption(text.substr(captionBegin, captionEnd - captionBegin))) return 0;
    // For the id "team" and a caption of one letter, idEnd is 10, the caption begins at 10 + 15 =
    // 25 and ends at 26, and the length is 26 + 16 = 42.
    return captionEnd + kCaptionClose.size();
}

/// The length of "<sprite=N>" at the start of `text`, or 0.
std::size_t SpriteAt(std::string_view text) {
    if (!text.starts_with(kSpriteOpen)) return 0;
    const std::size_t close = text.find('>', kSpriteOpen.size());
    if (close == std::string_view::npos) return 0;
    // For sprite 12 the digits lie at 8 and 9 and close is 10, which gives a length of 11.
    return IsDigits(text.substr(kSpriteOpen.size(), close - kSpriteOpen.size())) ? close + 1 : 0;
}

}  // namespace

ChatMsg::ChatMsg(const nolt::NET_SIS_role_char& chatData)
    : content(sulo::CodingHelper::DecodeUnicode(chatData.szMsg)),
      channel(chatData.byChannel),
      sender(chatData.dwSrcRoleID),
      senderServId(chatData.dwWorldId),
      receiver(chatData.dwDestRoleID),
      sendSex(chatData.bySex) {
    // The answer may hold no name yet; it is then set through UpdateName.
    if (sender > 0) senderName = DataPool::Instance().RequestRoleName(sender);
    if (receiver > 0) receiverName = DataPool::Instance().RequestRoleName(receiver);
}

ChatMsg::ChatMsg(std::string chatContent, std::uint8_t channel) : content(std::move(chatContent)), channel(channel) {
    BuildShowContentString();
}

bool ChatMsg::IsNamePrepared() const {
    if (!IsKnownChannel(channel)) return false;
    if (IsAnnouncement(channel)) return true;
    // A public line names only its sender, so a missing receiver name does not hold it back. The
    // channels after this wait for both names, and an id of 0 or below has no name to wait for.
    if (IsPublic(channel)) return sender <= 0 || senderName.has_value();
    if (sender > 0 && !senderName) return false;
    return receiver <= 0 || receiverName.has_value();
}

bool ChatMsg::BuildShowContentString() {
    // A text once built is kept, so a name set afterwards does not change it.
    if (mShowContentString) return true;
    // Lines without a player, and announcements, get no name in front and so never wait for one.
    if (IsAnnouncement(channel) || (sender == 0 && receiver == 0)) {
        mShowContentString = ShownContent();
        return true;
    }
    if (!IsNamePrepared()) return false;
    mShowContentString = channel == kPrivateChannel ? BuildPrivateLine() : BuildPublicLine();
    return true;
}

bool ChatMsg::UpdateName(std::int32_t roleId, std::string newName) {
    bool matched = false;
    // The receiver gets a copy first and the sender the moved string last. In the other order a
    // line from a player to himself would copy a name already moved away.
    if (roleId == receiver) {
        receiverName = newName;
        matched = true;
    }
    if (roleId == sender) {
        senderName = std::move(newName);
        matched = true;
    }
    return matched;
}

std::string ChatMsg::BuildPublicLine() const {
    auto builder = sulo::StringBuilderCache::Acquire(kBuilderCapacity);
    std::string& line = *builder;
    if (senderServId != 0) {
        const auto servers = CustomServerlistData::Instance();
        const auto serverName = servers ? servers->TryGetServerName(senderServId) : std::nullopt;
        // The brackets are written even when the server's name is not known.
        line += '[';
        if (serverName) line += engine::LiteralMarkup(*serverName);
        line += ']';
    }
    line += sendSex == kBlueSex ? kBlueName : kPinkName;
    line += engine::LiteralMarkup(senderName.value_or(""));
    line += "</color>:";
    line += ShownContent();
    return sulo::StringBuilderCache::GetAndRelease(std::move(builder));
}

std::string ChatMsg::BuildPrivateLine() const {
    auto builder = sulo::StringBuilderCache::Acquire(kBuilderCapacity);
    std::string& line = *builder;
    line += sendSex == kBlueSex ? kBlueName : kPinkName;
    // The wording depends on who is looking: 您对…说 names the receiver on the player's own lines,
    // and …对您说 names the sender on the others.
    if (sender == DataCache::Instance().playerRoleId()) {
        line += "您对";
        line += engine::LiteralMarkup(receiverName.value_or(""));
        line += "说</color>:";
    } else {
        line += engine::LiteralMarkup(senderName.value_or(""));
        line += "对您说</color>:";
    }
    line += ShownContent();
    return sulo::StringBuilderCache::GetAndRelease(std::move(builder));
}

std::string ChatMsg::ShownContent() const {
    // Lines that pass IsTrusted keep their markup whole; from the others only the links and
    // sprites that PlayerMarkup recognises are kept as they are.
    return IsTrusted() ? content : PlayerMarkup(content);
}

// Copies recognised links and sprites unchanged and sends the text between them through
// LiteralMarkup. `plain` marks where the text not yet copied begins. With "hi", a sprite tag of 10
// characters and "yo", the match at 2 first writes "hi", then the tag, and moves both marks to 12;
// "yo" follows after the loop.
std::string ChatMsg::PlayerMarkup(std::string_view text) {
    std::string markup;
    markup.reserve(text.size());
    std::size_t plain = 0;
    for (std::size_t position = 0; position < text.size();) {
        const std::string_view rest = text.substr(position);
        // The two openings differ, so at most one of the lengths is above 0 and the larger one is
        // the match.
        const std::size_t kept = std::max(OwnLinkAt(rest), SpriteAt(rest));
        if (kept == 0) {
            // Going on byte by byte cannot cut a UTF-8 character in two, since a match begins with
            // an ASCII bracket, which is never part of a longer character.
            ++position;
            continue;
        }
        markup += engine::LiteralMarkup(text.substr(plain, position - plain));
        markup += rest.substr(0, kept);
        position += kept;
        plain = position;
    }
    markup += engine::LiteralMarkup(text.substr(plain));
    return markup;
}

}  // namespace game
