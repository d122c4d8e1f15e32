#include "gameCore/views/trade/StallPutawayItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameCore/app/Constants.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/GameItemGrid.h"
#include "gameCore/state/GameStallGrid.h"
#include "gameCore/views/trade/StallPutawayView.h"

namespace game {

DAVO_COMPONENT(StallPutawayItem, StallSlotItem);

StallPutawayView* StallPutawayItem::View() {
    // A row may be bound before it first shows, and so before it is created.
    if (!mView) mView = GetNode().GetComponentInParents<StallPutawayView>();
    return mView.Get();
}

void StallPutawayItem::OnClick(const engine::PointerEvent& /*event*/) {
    const auto slot = FilledSlot();
    StallPutawayView* view = View();
    if (slot && view) view->ShowDelistingItem(slot);
}

void StallPutawayItem::OnIconClicked() {
    const auto slot = FilledSlot();
    // An item that has left the bag shows nothing.
    if (slot) ShowTooltip(DataCache::Instance().FindItem(Constants::EICT_Bag, slot->itemId));
}

}  // namespace game
