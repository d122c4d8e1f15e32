#pragma once

#include "engine/ui/RectComponent.h"
#include "gameBase/UIKit/DataItem.h"

namespace gamebase {

/// The part of an item control that hears which item it shows. A ScrollItemsView binds it whenever the control is
/// given an item, or the item is replaced, and tells it when the selection comes or goes. Subclasses show the item in
/// OnItemSourceChanged and the selection in ShowSelect.
class ScrollItemsViewItem : public engine::RectComponent {
public:
    /// The item it shows; null before the first bind.
    const DataItem& ItemSource() const { return mItemSource; }
    void SetItemSource(DataItem itemSource) { mItemSource = std::move(itemSource); }
    /// The item's index at the last bind; -1 before the first. Inserting or deleting items does not change it.
    int ItemIndex() const { return mItemIndex; }
    void SetItemIndex(int itemIndex) { mItemIndex = itemIndex; }

    /// Sets both, then calls OnItemSourceChanged and ShowSelect.
    void BindingData(int itemIndex, DataItem itemSource, bool isSelected);
    void OnSelectedChanged(bool isSelected) { ShowSelect(isSelected); }

protected:
    virtual void OnItemSourceChanged() {}
    virtual void ShowSelect(bool /*isSelected*/) {}

private:
    DataItem mItemSource;
    int mItemIndex = -1;

    DAVO_FIELDS(ScrollItemsViewItem);
};

}  // namespace gamebase
