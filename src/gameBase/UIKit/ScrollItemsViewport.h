#pragma once

#include "engine/ui/RectComponent.h"

namespace gamebase {

class ScrollItemsView;

/// Put on the masked viewport by a ScrollItemsView as it is created, so that the view is laid out again when the
/// viewport changes size.
class ScrollItemsViewport : public engine::RectComponent {
protected:
    void OnRectChanged() override;

private:
    engine::Ref<ScrollItemsView> mView;
    bool mHasLooked = false;

    DAVO_FIELDS(ScrollItemsViewport);
};

}  // namespace gamebase
