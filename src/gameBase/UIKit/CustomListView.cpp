/*
 * Stacks the items of a scroll view in one line, each with its own length and all with the same
 * breadth. RefreshItemsBound walks a cursor along the list, asks GetItemSpace for the length of
 * each item and hands the rectangle to SetItemBound. What the cursor has covered, plus padding,
 * becomes the content size it returns.
 */
#include "gameBase/UIKit/CustomListView.h"

#include "engine/scene/ComponentRegistry.h"

namespace gamebase {

DAVO_COMPONENT(CustomListView, ScrollItemsView);

void CustomListView::SetSpacing(float spacing) {
    mSpacing = spacing;
    RefreshItemsLayout();
}

void CustomListView::SetItemsSizeFitter(SizeFitter itemSizeFitter) {
    mItemSizeFitter = std::move(itemSizeFitter);
    RefreshItemsLayout();
}

float CustomListView::GetItemSpace(const DataItem& itemSource) {
    if (mItemSizeFitter) return mItemSizeFitter(*this, itemSource);
    const engine::RectNode* prefab = GetItemPrefab();
    if (!prefab) return 0;
    return IsDirectionHorizontal(GetDirection()) ? prefab->Size().x : prefab->Size().y;
}

engine::Vec2 CustomListView::RefreshItemsBound() {
    const engine::Vec2 viewport = GetViewportSize();
    const Padding& padding = GetPadding();
    const auto left = static_cast<float>(padding.left);
    const auto bottom = static_cast<float>(padding.bottom);
    const Direction direction = GetDirection();
    // Leaves before any item is measured or placed, so for any other direction no bounds are set
    // here.
    if (!IsDirectionVertical(direction) && !IsDirectionHorizontal(direction)) return viewport;

    // Items go up from the bottom padding, or right from the left one; these two start with the last item.
    const bool isVertical = IsDirectionVertical(direction);
    const bool isLastFirst = direction == Direction::TopToBottom || direction == Direction::RightToLeft;
    const float across = isVertical ? viewport.x - static_cast<float>(padding.Horizontal())
                                    : viewport.y - static_cast<float>(padding.Vertical());
    const int count = ItemCount();
    float cursor = isVertical ? bottom : left;
    for (int step = 0; step < count; ++step) {
        // TopToBottom with lengths 20, 30 and 40, a gap of 5 and a bottom padding of 10 puts item
        // 2 at 10, item 1 at 55 and item 0 at 90.
        const int i = isLastFirst ? count - 1 - step : step;
        if (step > 0) cursor += mSpacing;
        const float extent = GetItemSpace(SourceAt(i));
        SetItemBound(
            i, isVertical ? engine::Rect{left, cursor, across, extent} : engine::Rect{cursor, bottom, extent, across});
        cursor += extent;
    }
    // The cursor stands at the end of the last placed item with no gap after it, so just the far
    // padding is added. An empty list measures its two paddings.
    return isVertical ? engine::Vec2(viewport.x, cursor + static_cast<float>(padding.top))
                      : engine::Vec2(cursor + static_cast<float>(padding.right), viewport.y);
}

}  // namespace gamebase
