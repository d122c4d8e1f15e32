/*
 * Turns offsets from the top-left corner into child rectangles, and picks the children that take
 * part.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/LayoutItem.h"

namespace engine {

DAVO_COMPONENT(LayoutGroup, Arranger);

Vec2 LayoutGroup::AlignmentShare() const {
    // The places run in rows of three: Right is 5, so 5 % 3 = 2 and 5 / 3 = 1 give (1, 0.5).
    const int place = static_cast<int>(mAlignment);
    return Vec2(IVec2(place % 3, place / 3)) * 0.5F;
}

void LayoutGroup::Place(RectNode& child, Vec2 offset, Vec2 size) const {
    constexpr Vec2 kTopLeft(0, 1);
    const Vec2 pivot = child.GetLayout().pivot;
    // y points up, so downward offsets are subtracted.
    const Vec2 corner(mPadding.left + offset.x, -mPadding.top - offset.y);
    child.SetLayout({kTopLeft, kTopLeft, pivot, corner + size * (pivot - kTopLeft), size});
}

RectNode* LayoutGroup::AsItem(Node& child) {
    if (!child.IsShown()) return nullptr;
    const LayoutItem* item = LayoutItem::Of(child);
    return item && item->IsIgnored() ? nullptr : RectNode::From(&child);
}

}  // namespace engine
