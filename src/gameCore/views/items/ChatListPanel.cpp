/*
 * Gives chat rows the height of their text and trims the list to its newest lines. GetItemSpace
 * measures a line through the row prefab's label and stores the height under the message's
 * address. itemSpaceCache and mCacheOrder hold the same keys and must be changed together. AddLine
 * and KeepNewestThatFit delete at index 0, where the oldest line is, and refresh the layout once
 * at the end.
 */
#include "gameCore/views/items/ChatListPanel.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectNode.h"
#include "engine/ui/Label.h"
#include "gameCore/views/items/ChatItem.h"
#include "gameCore/views/items/ChatMsg.h"

namespace game {

DAVO_COMPONENT(ChatListPanel, gamebase::CustomListView);

float ChatListPanel::GetItemSpace(const gamebase::DataItem& itemSource) {
    const auto msg = itemSource.As<ChatMsg>();
    if (!msg || msg->content.empty()) return CustomListView::GetItemSpace(itemSource);

    const float width = FitWidth();
    // Text wraps differently at another width, so no stored height holds any more.
    if (width != mMeasuredWidth) {
        itemSpaceCache.clear();
        mCacheOrder.clear();
        mMeasuredWidth = width;
    }
    // A line that has gone may leave its address to a new one: the weak handle tells them apart.
    if (const auto cached = itemSpaceCache.find(msg.get()); cached != itemSpaceCache.end()) {
        // The cache keeps the full height and the bound is applied on reading, so a new
        // maxItemSpace takes effect without measuring again.
        if (cached->second.msg.lock() == msg) return Bounded(cached->second.height);
        itemSpaceCache.erase(cached);
        std::erase(mCacheOrder, msg.get());
    }

    const std::optional<float> height = MeasureHeight(*msg);
    if (!height) return CustomListView::GetItemSpace(itemSource);
    itemSpaceCache.emplace(msg.get(), Height{msg, *height});
    mCacheOrder.push_back(msg.get());
    PruneHeights();
    // Answered from the local value, as pruning may already have dropped the new entry if the list
    // does not hold the line yet.
    return Bounded(*height);
}

float ChatListPanel::Bounded(float height) const {
    return maxItemSpace > 0 ? std::min(height, maxItemSpace) : height;
}

std::optional<float> ChatListPanel::MeasureHeight(const ChatMsg& msg) {
    const engine::RectNode* prefab = GetItemPrefab();
    const ChatItem* item = prefab ? prefab->GetComponent<ChatItem>() : nullptr;
    engine::Label* label = item ? item->GetChatContent() : nullptr;
    if (!label) return std::nullopt;
    label->SetText(msg.ShowContentString().value_or(""));
    return label->PreferredHeight();
}

void ChatListPanel::PruneHeights() {
    if (itemSpaceCache.size() <= kMostHeights) return;
    // First the lines that the list no longer holds, then the oldest.
    std::erase_if(mCacheOrder, [this](const ChatMsg* key) {
        // Used without a check for end(), which is sound only while each key in mCacheOrder is
        // also in the map.
        const auto cached = itemSpaceCache.find(key);
        const auto msg = cached->second.msg.lock();
        if (msg && GetItemIndex(gamebase::DataItem(msg)) >= 0) return false;
        itemSpaceCache.erase(cached);
        return true;
    });
    while (itemSpaceCache.size() > kMostHeights) {
        itemSpaceCache.erase(mCacheOrder.front());
        mCacheOrder.pop_front();
    }
}

void ChatListPanel::AddLine(std::shared_ptr<ChatMsg> msg, std::size_t mostLines) {
    AddItem(gamebase::DataItem(std::move(msg)));
    while (mostLines > 0 && static_cast<std::size_t>(ItemCount()) > mostLines) DeleteItem(0);
    RefreshItemsLayout();
}

void ChatListPanel::KeepNewestThatFit() {
    const float room = GetViewportSize().y - static_cast<float>(GetPadding().Vertical());
    float used = 0;
    for (int index = ItemCount() - 1; index >= 0; --index) {
        used += GetItemSpace(GetItemSource(index)) + (index < ItemCount() - 1 ? Spacing() : 0);
        // With a room of 100, no spacing and rows of 40, the two newest use 80; the third brings
        // it to 120 and goes, together with all older ones. The newest is skipped here, so it
        // stays even when it is too tall.
        if (used <= room || index == ItemCount() - 1) continue;
        // Each deletion moves the rest up, so index + 1 deletions at 0 remove the items from 0 to
        // index.
        for (int gone = 0; gone <= index; ++gone) DeleteItem(0);
        break;
    }
    RefreshItemsLayout();
}

void ChatListPanel::ScrollToNewest() {
    // The newest line lies at the bottom of a list that runs from the top down.
    const bool isTopDown = GetDirection() == Direction::TopToBottom || GetDirection() == Direction::RightToLeft;
    SetScrollPosition(isTopDown ? engine::Vec2(0, 0) : engine::Vec2(1, 1));
}

}  // namespace game
