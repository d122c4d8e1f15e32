#pragma once

#include "engine/base/Callback.h"
#include "gameBase/UIKit/ScrollItemsView.h"

namespace gamebase {

/// A ScrollItemsView with one item a row (vertical directions) or a column (horizontal ones), each as long as
/// GetItemSpace says. Rows span the viewport's width less the padding, columns its height. A template also sets
/// `spacing`, the gap between neighbouring items.
///
/// In `TopToBottom` item 0 lies at the top and the last item on the bottom padding, in `RightToLeft` item 0 at the far
/// right and the last item on the left padding.
class CustomListView : public ScrollItemsView {
public:
    /// Measures an item along the list's direction.
    using SizeFitter = engine::Callback<float(const CustomListView&, const DataItem&)>;

    float Spacing() const { return mSpacing; }
    void SetSpacing(float spacing);
    void SetItemsSizeFitter(SizeFitter itemSizeFitter);

    /// The item's extent along the list: the fitter's answer, else the template's height (vertical) or width
    /// (horizontal), else 0. Subclasses that measure their items fall back on this.
    virtual float GetItemSpace(const DataItem& itemSource);

protected:
    engine::Vec2 RefreshItemsBound() override;

private:
    float mSpacing = 0;
    SizeFitter mItemSizeFitter;

    DAVO_FIELDS(CustomListView, mSpacing);
};

}  // namespace gamebase
