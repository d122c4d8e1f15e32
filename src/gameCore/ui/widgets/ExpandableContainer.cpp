/*
 * Closes the other rows among its node's children when one reports that it has opened.
 */
#include "gameCore/ui/widgets/ExpandableContainer.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameCore/ui/widgets/ExpandableItem.h"

namespace game {

DAVO_COMPONENT(ExpandableContainer, engine::Component);

void ExpandableContainer::OnItemExpanded(const ExpandableItem* exccept) {
    if (allowMultiExpand) return;
    const auto children = GetNode().Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        auto* item = (*child)->GetComponent<ExpandableItem>();
        // Expand only sets visibility and doesn't report back here, so closing rows can't start
        // another round.
        if (item && item != exccept) item->Expand(false);
    }
}

}  // namespace game
