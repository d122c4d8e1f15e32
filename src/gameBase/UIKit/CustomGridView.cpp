/*
 * Lays the items of a scroll view out in equal cells, in groups that are rows in the vertical
 * directions and columns in the horizontal ones. The setters store their value and ask for a new
 * layout. RefreshItemsBound does the arithmetic from the viewport, padding, direction and item
 * count, gives each item its rectangle through SetItemBound and returns the size of the whole
 * content.
 */
#include "gameBase/UIKit/CustomGridView.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"

namespace gamebase {

DAVO_COMPONENT(CustomGridView, ScrollItemsView);

void CustomGridView::SetSpacing(engine::Vec2 spacing) {
    mSpacing = spacing;
    RefreshItemsLayout();
}

void CustomGridView::SetGroupNum(int groupNum) {
    mGroupNum = groupNum;
    RefreshItemsLayout();
}

void CustomGridView::SetGroupSize(float groupSize) {
    mGroupSize = groupSize;
    RefreshItemsLayout();
}

engine::Vec2 CustomGridView::RefreshItemsBound() {
    const engine::Vec2 viewport = GetViewportSize();
    const Padding& padding = GetPadding();
    const auto left = static_cast<float>(padding.left);
    const auto bottom = static_cast<float>(padding.bottom);
    const int count = ItemCount();
    const int perGroup = std::max(mGroupNum, 1);
    // Rounds up so that a short last group still counts: 5 items at 2 a group make 3 groups. The
    // floor of 1 above keeps the divisions by perGroup valid.
    const int groups = count / perGroup + (count % perGroup > 0 ? 1 : 0);
    const float gaps = static_cast<float>(perGroup - 1);
    const Direction direction = GetDirection();

    if (IsDirectionVertical(direction)) {
        // A viewport 340 wide with 20 of padding and two gaps of 10 leaves 300, so three cells are
        // 100 wide each.
        const float cellWidth =
            (viewport.x - static_cast<float>(padding.Horizontal()) - mSpacing.x * gaps) / static_cast<float>(perGroup);
        float y = bottom;
        for (int step = 0; step < groups; ++step) {
            // y grows upwards, so TopToBottom places the last row first: of 3 groups, step 0 is
            // row 2, and row 0 ends up highest.
            const int row = direction == Direction::TopToBottom ? groups - 1 - step : step;
            if (step > 0) y += mSpacing.y;
            float x = left;
            for (int k = 0; k < perGroup && row * perGroup + k < count; ++k) {
                if (k > 0) x += mSpacing.x;
                SetItemBound(row * perGroup + k, {x, y, cellWidth, mGroupSize});
                x += cellWidth;
            }
            y += mGroupSize;
        }
        return {viewport.x, y + static_cast<float>(padding.top)};
    }
    if (IsDirectionHorizontal(direction)) {
        const float cellHeight =
            (viewport.y - static_cast<float>(padding.Vertical()) - mSpacing.y * gaps) / static_cast<float>(perGroup);
        float x = left;
        for (int step = 0; step < groups; ++step) {
            const int column = direction == Direction::LeftToRight ? step : groups - 1 - step;
            if (step > 0) x += mSpacing.x;
            float y = viewport.y - static_cast<float>(padding.top);
            for (int k = 0; k < perGroup && column * perGroup + k < count; ++k) {
                // y is the cell's lower edge, so it drops before the cell is placed: from 190,
                // cells of 50 with a gap of 5 lie at 140 and 85.
                y -= cellHeight + (k > 0 ? mSpacing.y : 0);
                SetItemBound(column * perGroup + k, {x, y, mGroupSize, cellHeight});
            }
            x += mGroupSize;
        }
        return {x + static_cast<float>(padding.right), viewport.y};
    }
    return viewport;
}

}  // namespace gamebase
