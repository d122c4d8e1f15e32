#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Fields.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/ui/GameView.h"

namespace engine {
class Dropdown;
class InputField;
class Label;
class RectNode;
}  // namespace engine

namespace gamebase {
class SelectableButton;
class TabView;
}  // namespace gamebase

namespace game {

class ChatListPanel;
class ChatMsg;
class EmojiItem;
class GameItemGrid;

/// The chat window: the history in seven tabs, each a filter over the channels, and the line being written, with its
/// send channel, a private-chat target, inline emoji, links to items and to the own position, a history of sent lines
/// and console commands after a slash. The tabs' lines belong to the class, so that every line the strip receives is
/// kept here even while the window is hidden, and survives a return to the login screen.
class ChatView : public GameView, public DataPool::RoleNameListener {
public:
    /// What the strip and the others find it by.
    static constexpr std::string_view kName = "ChatView";
    static constexpr int kPageCount = 7;
    /// Entry i of the drop-down sends on this channel: horn, world, guild, team, private, nearby.
    static constexpr std::array<std::uint8_t, 6> kChannelSelectConfig{6, 5, 3, 2, 1, 0};
    /// The channels that each tab shows, by bit n for channel n, and how many lines it keeps.
    static constexpr std::array<std::int32_t, kPageCount> chatItemsPageFilter{0xFFFF, 0x0060, 0x0008, 0x0004,
                                                                              0x0002, 0x0001, 0x0180};
    static constexpr std::array<std::size_t, kPageCount> chatItemsPageCapacity{256, 128, 128, 128, 128, 128, 256};
    /// A full tab drops this many of its oldest lines at once.
    static constexpr std::size_t kTrimCount = 10;
    /// The longest line, in UTF-16 units.
    static constexpr std::size_t kMostContentUnits = 128;
    /// The most item serials that a line carries.
    static constexpr std::size_t kMostLinkedItems = 5;
    static constexpr std::size_t sendedListMaxSize = 10;
    /// The history shrinks back to sendedListMaxSize once it holds more than this.
    static constexpr std::size_t kSendedListTrimAt = 40;
    /// Scrolled further than this from the newest lines, the list holds still for new ones.
    static constexpr float kScrollLockThreshold = 0.03F;

    /// Keeps a line in every tab that shows its channel, and shows it when the current tab does.
    void AddChatItem(std::shared_ptr<ChatMsg> chatMsg);
    /// The lines that a tab keeps, oldest first.
    static const std::deque<std::shared_ptr<ChatMsg>>& PageItems(int pageIndex);
    /// Forgets every tab's lines.
    static void ClearPages();

    void OnChannelPageSelectChanged(gamebase::TabView& tv);
    void OnChannelSelectChanged();
    /// Picks the drop-down's entry for that channel; a channel that it does not offer leaves it.
    void SelectChannel(std::int32_t channel);
    /// The send channel that the drop-down shows.
    std::uint8_t SelectedChannel() const;
    /// Makes a role the private-chat target and, as the private channel is the only one that reaches it, selects it.
    void SetChatTarget(std::int32_t targetRoleId);
    std::int32_t ChatTarget() const { return currentChatTargetRole; }
    void RefreshChatTargetShow();

    /// The send button and Enter.
    void SendMsg();
    static void SendChat(std::string_view content, std::uint8_t channel, std::int32_t targetRoleId);
    /// World chat costs silver; unless the player said not to, a box asks first.
    static void SendWorldChat(std::string_view content);
    static void OnSendWorldChatCostResult(std::uint8_t result, bool isOn, const std::any& param);
    /// The serials of the numeric links, in order, into fillIds; a slot without one stays 0.
    static void GetLinkedItemIdsFromContent(std::string_view str, std::span<std::int64_t> fillIds);
    /// A line that starts with '/' goes to the console first; true when it took it.
    static bool TrySendCmd(std::string_view str);

    /// Whether a character may be typed at that byte of the text: never inside a sprite tag or a pair of links.
    static bool OnValidateInput(std::string_view text, std::size_t charIndex, char32_t addedChar);
    /// The end of the sprite tag or link pair that holds byte curIndex, else curIndex.
    static std::size_t FindCurrentSpecialTagEnd(std::string_view text, std::size_t curIndex);

    void InsertItem(std::shared_ptr<GameItemGrid> gi);
    void InsertSprite(std::int32_t spriteId);
    void InsertEmoji(EmojiItem& ei);
    void SendCurrentPlayerPosition();
    /// A link to the player's place on its map; empty without a scene or a player.
    static std::string GetCurrentPlayerPositionInfo();
    /// Puts text at the caret, after any tag that the caret stands in.
    void InsertText(std::string_view insertText);

    void PushSendedList(std::string_view content);
    std::optional<std::string> SelectPrevFromSendedList();
    std::optional<std::string> SelectNextFromSendedList();
    const std::vector<std::string>& SendedList() const { return sendedList; }
    /// The history buttons: put the previous or the next sent line into the input.
    void OnSendedPrevClicked();
    void OnSendedNextClicked();

    void OnChatListScrollValueChanged(engine::Vec2 position);
    void SetChatListScrollLocked(bool isLock);
    bool IsChatListScrollLocked() const { return chatListScrollLocked; }
    /// The hold switch: on holds the list where it is, off goes back to the newest lines.
    void OnLockChatListScrollChanged(bool isOn);

    void OnCloseClicked() { Close(); }

    void OnRoleNameUpdated(std::int32_t roleId, const std::string& nameStr) override;

    engine::Ref<engine::InputField> mContentInput;
    engine::Ref<ChatListPanel> chatList;
    engine::Ref<engine::Dropdown> mChannelSelect;
    engine::Ref<engine::Label> chatTarget;
    engine::Ref<gamebase::SelectableButton> lockChatListScroll;
    engine::Ref<gamebase::TabView> pageTabs;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    /// The list shows the current tab's lines again.
    void ShowPage();
    void ScrollToNewest();
    /// The input's left edge, moved right of the target label while it shows.
    void SetInputLeft(float left);
    /// The target label with that name, as wide as its text.
    void ShowTargetName(std::string_view name);

    std::int32_t currentChatTargetRole = 0;
    std::int32_t curPageIndex = 0;
    bool chatListScrollLocked = false;
    engine::Ref<engine::RectNode> mInputRectT;
    std::optional<float> mInputLeft;
    std::vector<std::string> sendedList;
    std::size_t currentSelectSendedIndex = 0;

    DAVO_FIELDS(ChatView, mContentInput, chatList, mChannelSelect, chatTarget, lockChatListScroll, pageTabs,
                OnChannelPageSelectChanged, OnChannelSelectChanged, SendMsg, InsertSprite, SendCurrentPlayerPosition,
                OnSendedPrevClicked, OnSendedNextClicked, OnChatListScrollValueChanged, OnLockChatListScrollChanged,
                OnCloseClicked);
};

}  // namespace game
