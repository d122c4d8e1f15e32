#pragma once

#include "engine/base/Rect.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node with a rectangle, laid out against its parent's. Every change takes effect at once, hidden or not.
class RectNode : public Node {
public:
    /// Anchors are fractions of the parent's rectangle and the pivot a fraction of the own one; (0, 0) is bottom left.
    struct Layout {
        /// Covers the parent, less a margin all round.
        static Layout Stretch(float margin = 0) { return {Vec2(0), Vec2(1), Vec2(0.5F), Vec2(0), Vec2(-2 * margin)}; }
        /// A fixed size, with both anchors and the pivot at one fraction.
        static Layout At(Vec2 anchor, Vec2 position, Vec2 size) { return {anchor, anchor, anchor, position, size}; }

        bool operator==(const Layout&) const = default;

        Vec2 anchorMin{0.5F};
        Vec2 anchorMax{0.5F};
        Vec2 pivot{0.5F};
        /// Of the pivot, from the same fraction of the box that the anchors span.
        Vec2 position{0};
        /// What is added to the size of that box: with both anchors at one point, simply the size.
        Vec2 sizeDelta{100};
    };

    explicit RectNode(std::string name = {});

    /// The node as a RectNode, or null.
    static RectNode* From(Node* node) { return node && node->mIsRect ? static_cast<RectNode*>(node) : nullptr; }

    /// In the node's own space, whose origin is the pivot.
    const Rect& GetRect() const { return mRect; }
    Vec2 Size() const { return mRect.Size(); }
    /// The smallest axis-parallel box around the rectangle in the world.
    Rect WorldBounds() const;

    const Layout& GetLayout() const { return mLayout; }
    void SetLayout(const Layout& layout);

    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    Vec2 AnchoredPosition() const { return mLayout.position; }
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 sizeDelta);

    /// Whatever the anchors are; the pivot stays where it is.
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorBox().Size()); }
    void SetWidth(float width) { SetSizeDelta({width - AnchorBox().width, mLayout.sizeDelta.y}); }
    void SetHeight(float height) { SetSizeDelta({mLayout.sizeDelta.x, height - AnchorBox().height}); }

    /// The bottom-left corner from its anchor, and the top-right corner from its own.
    Vec2 OffsetMin() const { return mLayout.position - mLayout.sizeDelta * mLayout.pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + mLayout.sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

private:
    void OnLocalPositionSet() override;
    void FitToParent(Keep keep) override;

    Rect AnchorBox() const;
    void Apply();

    Layout mLayout;
    Rect mRect;
};

}  // namespace engine
