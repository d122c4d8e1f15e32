/*
 * Passes each change of the viewport's rectangle on to the view found below it.
 */
#include "gameBase/UIKit/ScrollItemsViewport.h"

#include "engine/scene/ComponentRegistry.h"
#include "gameBase/UIKit/ScrollItemsView.h"

namespace gamebase {

DAVO_COMPONENT(ScrollItemsViewport, engine::RectComponent);

void ScrollItemsViewport::OnRectChanged() {
    RectComponent::OnRectChanged();
    // The flag is set before the search, so a search that finds nothing is not repeated.
    if (!std::exchange(mHasLooked, true)) mView = engine::Lasting(GetNode().GetComponentInChildren<ScrollItemsView>());
    if (mView) mView->RefreshItemsLayout();
}

}  // namespace gamebase
