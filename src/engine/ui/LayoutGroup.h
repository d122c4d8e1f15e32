#pragma once

#include "engine/ui/Layout.h"

namespace engine {

/// Places its node's shown children, from the left and from the top. It takes over their anchors.
class LayoutGroup : public Arranger, public Measurable {
public:
    struct Padding {
        Vec2 Total() const { return {left + right, top + bottom}; }
        bool operator==(const Padding&) const = default;

        float left = 0;
        float right = 0;
        float top = 0;
        float bottom = 0;

        DAVO_FIELDS(Padding, left, right, top, bottom);
    };

    /// Where the children gather when there is room to spare.
    enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
    BOOST_DESCRIBE_NESTED_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

    const Padding& GetPadding() const { return mPadding; }
    void SetPadding(Padding padding) { Change(mPadding, padding); }
    void SetAlignment(Alignment alignment) { Change(mAlignment, alignment); }

protected:
    template <class Visit>
    void ForEachItem(Visit visit) const {
        // By index, since a hook that a new rectangle calls may add or remove children.
        for (std::size_t i = 0; i < GetNode().ChildCount(); ++i) {
            if (RectNode* item = AsItem(GetNode().Child(i))) visit(*item);
        }
    }

    /// Its size without the padding.
    Vec2 InnerSize() const { return GetRect().Size() - mPadding.Total(); }
    /// How much of the spare room lies to the left of the children, and how much above them.
    Vec2 AlignmentShare() const;
    /// `offset` runs right and down, from the top-left corner inside the padding to the child's.
    void Place(RectNode& child, Vec2 offset, Vec2 size) const;

    void OnChildrenChanged() override { MarkLayoutDirty(GetNode()); }

private:
    static RectNode* AsItem(Node& child);

    Padding mPadding;
    Alignment mAlignment = Alignment::TopLeft;

    DAVO_FIELDS(LayoutGroup, mPadding, mAlignment);
};

}  // namespace engine
