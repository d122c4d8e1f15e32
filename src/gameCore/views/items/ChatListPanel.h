#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/scene/Fields.h"
#include "gameBase/UIKit/CustomListView.h"

namespace game {

class ChatMsg;

/// A list of chat lines whose rows are as tall as their text, measured once per line with the row template's content
/// label, and no taller than `maxItemSpace` where a template sets one. The heights of lines that have left the list are
/// forgotten once there are more than kMostHeights, and all of them when the rows change width.
class ChatListPanel : public gamebase::CustomListView {
public:
    static constexpr std::size_t kMostHeights = 512;

    float GetItemSpace(const gamebase::DataItem& itemSource) override;

    /// Appends the line, and drops the oldest lines beyond `mostLines` (0 keeps them all).
    void AddLine(std::shared_ptr<ChatMsg> msg, std::size_t mostLines);
    /// Shows the newest line.
    void ScrollToNewest();
    /// Drops the oldest lines until the others fit the viewport whole; the newest line always stays.
    void KeepNewestThatFit();

    std::size_t CachedHeights() const { return itemSpaceCache.size(); }

    /// 0 for no bound.
    float maxItemSpace = 0;

private:
    struct Height {
        std::weak_ptr<ChatMsg> msg;
        float height = 0;
    };

    /// Measured with the row template; nothing without one.
    std::optional<float> MeasureHeight(const ChatMsg& msg);
    float Bounded(float height) const;
    void PruneHeights();

    std::unordered_map<const ChatMsg*, Height> itemSpaceCache;
    /// The cached lines, oldest first.
    std::deque<const ChatMsg*> mCacheOrder;
    float mMeasuredWidth = -1;

    DAVO_FIELDS(ChatListPanel, maxItemSpace);
};

}  // namespace game
