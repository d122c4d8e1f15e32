#pragma once

#include "engine/scene/RectNode.h"

namespace game {

/// Puts a page's selection marker over the selected slot control, or hides it when nothing is selected or the control
/// has no icon to mark. A missing marker is left alone.
template <class SlotControl>
void PlaceSelectionMarker(engine::RectNode* marker, SlotControl* selected) {
    if (!marker) return;
    if (!selected || !selected->itemIcon) {
        marker->SetShown(false);
        return;
    }
    marker->SetWorldPosition(selected->RectT().WorldPosition());
    marker->SetShown(true);
}

}  // namespace game
