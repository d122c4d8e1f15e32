#pragma once

#include "engine/ui/RectComponent.h"

namespace engine {

/// Tells the layout above how to treat this node.
class LayoutItem : public RectComponent {
public:
    /// The node's enabled item, or null.
    static const LayoutItem* Of(const Node& node);

    /// What the node asks for in place of its content's size. A negative number asks for nothing.
    std::optional<float> Width() const { return mSize.x >= 0 ? std::optional(mSize.x) : std::nullopt; }
    std::optional<float> Height() const { return mSize.y >= 0 ? std::optional(mSize.y) : std::nullopt; }
    void SetSize(Vec2 size);

    /// Above 0, the node's length in a row or column is this share of the room that the other children leave.
    float Share() const { return mShare; }
    void SetShare(float share);

    /// The layout neither places the node nor leaves room for it.
    bool IsIgnored() const { return mIsIgnored; }
    void SetIgnored(bool ignored);

    void OnFieldsChanged() override;

private:
    void OnEnabled() override { OnFieldsChanged(); }
    void OnDisabled() override { OnFieldsChanged(); }

    Vec2 mSize{-1};
    float mShare = 0;
    bool mIsIgnored = false;

    DAVO_FIELDS(LayoutItem, mSize, mShare, mIsIgnored);
};

}  // namespace engine
