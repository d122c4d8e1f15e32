/*
 * Derives a node's position and rectangle from its layout and its parent's rectangle. The setters
 * change the layout and call Apply, which places the pivot, computes the rectangle and, if that
 * has changed, fits the children in turn. Setting the local position directly goes the other way:
 * the layout's position is worked out from it.
 */
#include "engine/scene/RectNode.h"

namespace engine {

RectNode::RectNode(std::string name) : Node(std::move(name)) {
    mIsRect = true;
    Apply();
}

Rect RectNode::WorldBounds() const {
    const Mat4& world = WorldMatrix();
    const Vec2 center = LocalToWorld(Vec3(mRect.Center(), 0));
    // Half the extent on each world axis, summed from both sides of the rectangle. Turned by 90
    // degrees, a 4 by 2 rectangle gives (2, 4) * 0.5 = (1, 2), a box 2 wide and 4 high.
    const Vec2 reach = (glm::abs(Vec2(world[0]) * mRect.width) + glm::abs(Vec2(world[1]) * mRect.height)) * 0.5F;
    return Rect::FromCorners(center - reach, center + reach);
}

void RectNode::SetLayout(const Layout& layout) {
    mLayout = layout;
    Apply();
}

void RectNode::SetAnchors(Vec2 min, Vec2 max) {
    mLayout.anchorMin = min;
    mLayout.anchorMax = max;
    Apply();
}

void RectNode::SetPivot(Vec2 pivot) {
    mLayout.pivot = pivot;
    Apply();
}

void RectNode::SetAnchoredPosition(Vec2 position) {
    mLayout.position = position;
    Apply();
}

void RectNode::SetSizeDelta(Vec2 sizeDelta) {
    mLayout.sizeDelta = sizeDelta;
    Apply();
}

void RectNode::SetOffsets(Vec2 min, Vec2 max) {
    mLayout.sizeDelta = max - min;
    // Solves OffsetMin for the position. Offsets of 10 and -10 with a pivot of 0.5 give a size
    // delta of -20 and a position of 10 - 10 = 0.
    mLayout.position = min + mLayout.sizeDelta * mLayout.pivot;
    Apply();
}

void RectNode::OnLocalPositionSet() {
    const Rect box = AnchorBox();
    mLayout.position = Vec2(LocalPosition()) - (box.Min() + box.Size() * mLayout.pivot);
}

void RectNode::FitToParent(Keep keep) {
    if (keep == Keep::World) {
        // mRect still has the size from under the old parent, while AnchorBox already measures the
        // new one. The size goes first, and Apply then arrives at the same rectangle.
        mLayout.sizeDelta = Size() - AnchorBox().Size();
        OnLocalPositionSet();
    }
    Apply();
}

Rect RectNode::AnchorBox() const {
    const RectNode* parent = From(Parent());
    if (!parent) return {};
    const Vec2 corner = parent->mRect.Min() + parent->Size() * mLayout.anchorMin;
    const Vec2 size = parent->Size() * (mLayout.anchorMax - mLayout.anchorMin);
    return {corner.x, corner.y, size.x, size.y};
}

void RectNode::Apply() {
    const Rect box = AnchorBox();
    // With a box from -100 to 100, a pivot of 0.5, position 0 and size delta -20, the pivot lands
    // at 0 and the rectangle runs from -90 to 90.
    Place(Vec3(box.Min() + box.Size() * mLayout.pivot + mLayout.position, LocalPosition().z));

    const Vec2 size = box.Size() + mLayout.sizeDelta;
    const Rect rect{-size.x * mLayout.pivot.x, -size.y * mLayout.pivot.y, size.x, size.y};
    if (rect == mRect) return;
    // Stored before the children are fitted, since their AnchorBox reads it.
    mRect = rect;
    // By index, since a child's hook may add or remove siblings.
    for (std::size_t i = 0; i < ChildCount(); ++i) Child(i).FitToParent(Keep::Local);
    NotifyRectChanged();
}

}  // namespace engine
