#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>
#include <unordered_set>

#include "engine/input/Handlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/RectNode.h"
#include "gameCore/state/DataPool.h"

namespace nolt {
struct NET_SIS_role_char;
}

namespace game {

class ChatListPanel;
class ChatMsg;
class ChatView;

/// The chat strip of the main screen: the one way in for every chat line and notice. It makes each a ChatMsg, holds
/// back the lines whose names are not cached yet until the name cache has them, shows the newest lines of the
/// channels the player picked, as many as fit whole, and passes every line on to the chat view, which keeps the
/// history. A tap opens the chat view; the settings
/// button opens the box of channel switches.
class ChatSimpleView : public engine::Component, public engine::PressHandler, public DataPool::RoleNameListener {
public:
    /// The preference of the device, not of the role.
    static constexpr std::string_view FilterFlagSaveKey = "ChatSimpleViewFilterFlag";
    static constexpr std::int32_t kAllChannels = 0xFFFF;
    /// However short the lines, the strip holds no more than this.
    static constexpr std::size_t kMostLines = 40;
    /// Lines whose names never come are given up, oldest first.
    static constexpr std::size_t kMostWaitingLines = 100;

    /// A line from the server whose error code is 0.
    void AddChatItem(const nolt::NET_SIS_role_char& chatData);
    /// A line of the client's own, without sender.
    void AddChatItem(std::string_view content, std::uint8_t channelId);
    /// The common step of both: drops blocked senders and unknown channels, shows what the filter admits and passes
    /// the line on to the chat view.
    void AddChatItem(std::shared_ptr<ChatMsg> chatMsg);

    void OnRoleNameUpdated(std::int32_t roleId, const std::string& nameStr) override;

    /// Bit n admits channel n to the strip; stored on the device at once. The lines of the channels it leaves out go.
    void SetChannelFilterFlag(std::int32_t flag);
    std::int32_t FilterFlag() const { return filterFlag; }

    /// Found by name on first use; null while there is none.
    ChatView* ChatDetailView();

    /// Opens the chat view, as the strip's chat button does.
    void OnClick(const engine::PointerEvent& event) override;
    void OpenChatView();
    /// Opens the box of channel switches, when it is there.
    void OnSettingClicked();

    std::size_t WaitingCount() const { return preparingMsgs.size(); }

    engine::Ref<ChatListPanel> chatList;
    /// What the strip shows; it hides while the chat view is open, which shows the same lines and more.
    engine::Ref<engine::Node> body;
    /// The dark band behind the lines, from the strip's foot up: only as tall as the lines it holds, so that the world
    /// above them stays in sight and in reach, and gone while there are none.
    engine::Ref<engine::RectNode> shade;
    /// The shade's room around the lines, above and below together.
    float shadeMargin = 8;
    /// Lines from these senders are dropped: those the player blocked from the sender menu.
    std::unordered_set<std::int32_t> blockedPlayers;

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    void OnUpdate() override;
    void FitShade();

    /// Into the chat view's tabs.
    void PassToChatView(const std::shared_ptr<ChatMsg>& chatMsg);

    std::int32_t filterFlag = kAllChannels;
    /// Oldest first.
    std::deque<std::shared_ptr<ChatMsg>> preparingMsgs;
    engine::Ref<ChatView> _chatDetailView;

    DAVO_FIELDS(ChatSimpleView, chatList, body, shade, shadeMargin, OpenChatView, OnSettingClicked);
};

}  // namespace game
