#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/input/Handlers.h"
#include "engine/scene/Fields.h"
#include "gameBase/UIKit/ScrollItemsViewItem.h"

namespace engine {
class Label;
}

namespace game::data::config {
struct ItemTmpl;
}

namespace game {

class ChatMsg;

/// One row of a chat list: the channel's tag and the line. A tap on a link follows it; a tap elsewhere on another
/// player's line offers the sender menu, or, in the strip of the main screen, opens the chat view.
///
/// The links that rows follow: an item's serial shows its tooltip, "pos:" with map-x,z walks there, "team" asks to
/// join the sender's team, and "openui:" with a view request opens that view, on lines that no player wrote.
class ChatItem : public gamebase::ScrollItemsViewItem, public engine::PressHandler {
public:
    static constexpr std::string_view kOpenViewLink = "openui:";
    static constexpr std::string_view kPositionLink = "pos:";
    static constexpr std::string_view kTeamLink = "team";
    static constexpr float kWalkStopDistance = 0.5F;

    /// By channel.
    static const std::array<std::string, 9>& ChannelNames();
    static const std::array<engine::Color, 9>& ChannelNameColor();
    static const std::array<engine::Color, 9>& ChannelTextColor();
    /// The sender menu: view, team, follow, private chat, block.
    static const std::array<std::string, 5>& MenuNames();

    /// The line that the row shows; null before the first bind.
    std::shared_ptr<ChatMsg> Message() const;

    void OnClick(const engine::PointerEvent& event) override;
    /// Follows a link of this row's line.
    void FollowLink(std::string_view linkId, std::string_view linkText, engine::Vec2 screenPoint);

    /// The sender menu's answer; the context is the line's shared_ptr<ChatMsg>.
    static void OnMenuClicked(std::int32_t menuIndex, std::string_view menuName, const std::any& context);
    /// Walks to "map-x,z" when the player is on that map.
    static void RequestGoToPositon(std::string_view wpstr);
    /// Asks whether to join the team of this line's sender.
    static void RequestJoinTeam(std::shared_ptr<ChatMsg> msg);
    /// The box's answer; `param` holds the line the box was opened for.
    static void OnJoinTeamCallback(std::uint8_t result, const std::any& param);
    /// True when the shown text is the template's name in its brackets.
    static bool MatchItemName(const data::config::ItemTmpl* tmpl, std::string_view linkText);

    /// Recolours one link of the line until its text changes.
    void SetLinkToColor(int linkIndex, engine::Color color);
    engine::Label* GetChatContent() const { return chatContent.Get(); }

    engine::Ref<engine::Label> channelName;
    engine::Ref<engine::Label> chatContent;
    /// Off, a tap outside the links goes on to the chat strip the row lies in.
    bool showsSenderMenu = true;

protected:
    void OnItemSourceChanged() override;

private:
    DAVO_FIELDS(ChatItem, channelName, chatContent, showsSenderMenu);
};

}  // namespace game
