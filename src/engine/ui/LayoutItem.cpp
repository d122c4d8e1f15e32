/*
 * Holds what a node asks of the layout above it, and marks that layout dirty when a setter changes
 * a value or the item is switched on or off.
 */
#include "engine/ui/LayoutItem.h"

#include <utility>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Layout.h"

namespace engine {

DAVO_COMPONENT(LayoutItem, RectComponent);

const LayoutItem* LayoutItem::Of(const Node& node) {
    const auto* item = node.GetComponent<LayoutItem>();
    // A disabled item counts as none, so the content's size applies again.
    return item && item->IsEnabled() ? item : nullptr;
}

void LayoutItem::SetSize(Vec2 size) {
    if (std::exchange(mSize, size) != size) OnFieldsChanged();
}

void LayoutItem::SetShare(float share) {
    if (std::exchange(mShare, share) != share) OnFieldsChanged();
}

void LayoutItem::SetIgnored(bool ignored) {
    if (std::exchange(mIsIgnored, ignored) != ignored) OnFieldsChanged();
}

void LayoutItem::OnFieldsChanged() {
    MarkLayoutDirty(GetNode());
}

}  // namespace engine
