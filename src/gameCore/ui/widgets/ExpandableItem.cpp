/*
 * Toggles its expandable part on a tap and, only when opening, tells the container above so that
 * it can close other rows.
 */
#include "gameCore/ui/widgets/ExpandableItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectNode.h"
#include "gameCore/ui/widgets/ExpandableContainer.h"

namespace game {

DAVO_COMPONENT(ExpandableItem, engine::Component);

void ExpandableItem::Expand(bool v) {
    if (expandItem) expandItem->SetShown(v);
}

// Without a part this is false, so each tap takes the opening path.
bool ExpandableItem::IsExpanded() const {
    return expandItem && expandItem->IsShown();
}

void ExpandableItem::OnClick(const engine::PointerEvent& /*event*/) {
    if (IsExpanded()) {
        Expand(false);
        return;
    }
    Expand(true);
    if (!mPage) {
        // The search starts at the parent, and its result is kept for later taps.
        const engine::Node* parent = GetNode().Parent();
        mPage = parent ? parent->GetComponentInParents<ExpandableContainer>() : nullptr;
    }
    if (mPage) mPage->OnItemExpanded(this);
}

}  // namespace game
