/*
 * Binds an item to its control, storing index and item before the two hooks run, so that overrides
 * can read both.
 */
#include "gameBase/UIKit/ScrollItemsViewItem.h"

#include "engine/scene/ComponentRegistry.h"

namespace gamebase {

DAVO_COMPONENT(ScrollItemsViewItem, engine::RectComponent);

void ScrollItemsViewItem::BindingData(int itemIndex, DataItem itemSource, bool isSelected) {
    mItemIndex = itemIndex;
    mItemSource = std::move(itemSource);
    OnItemSourceChanged();
    ShowSelect(isSelected);
}

}  // namespace gamebase
