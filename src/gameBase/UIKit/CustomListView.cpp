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
    const float rowWidth = viewport.x - static_cast<float>(padding.Horizontal());
    const float columnHeight = viewport.y - static_cast<float>(padding.Vertical());
    const int count = ItemCount();

    switch (GetDirection()) {
        case Direction::TopToBottom: {
            float y = bottom;
            for (int i = count; i-- > 0;) {
                const float extent = GetItemSpace(SourceAt(i));
                SetItemBound(i, {left, y, rowWidth, extent});
                y += extent + (i > 0 ? mSpacing : 0);
            }
            return {viewport.x, y + static_cast<float>(padding.top)};
        }
        case Direction::BottomToTop: {
            float y = bottom;
            for (int i = 0; i < count; ++i) {
                if (i > 0) y += mSpacing;
                const float extent = GetItemSpace(SourceAt(i));
                SetItemBound(i, {left, y, rowWidth, extent});
                y += extent;
            }
            return {viewport.x, y + static_cast<float>(padding.top)};
        }
        case Direction::LeftToRight: {
            float x = left;
            for (int i = 0; i < count; ++i) {
                if (i > 0) x += mSpacing;
                const float extent = GetItemSpace(SourceAt(i));
                SetItemBound(i, {x, bottom, extent, columnHeight});
                x += extent;
            }
            return {x + static_cast<float>(padding.right), viewport.y};
        }
        case Direction::RightToLeft: {
            float x = left;
            for (int i = count; i-- > 0;) {
                const float extent = GetItemSpace(SourceAt(i));
                SetItemBound(i, {x, bottom, extent, columnHeight});
                x += extent + (i > 0 ? mSpacing : 0);
            }
            return {x + static_cast<float>(padding.right), viewport.y};
        }
    }
    return viewport;
}

}  // namespace gamebase
