#pragma once

#include "engine/ui/RectComponent.h"

namespace engine {

/// A component whose content has a size of its own, such as a text or a row of children. It answers at once, also on a
/// hidden node, and calls MarkLayoutDirty when its answers change.
class Measurable {
public:
    virtual float MeasureWidth() = 0;
    /// The height that it needs at that width.
    virtual float MeasureHeight(float width) = 0;

protected:
    ~Measurable() = default;
};

/// The size that a node asks of a layout: its LayoutItem's, else the largest of its Measurables', else its present one.
float PreferredWidthOf(const RectNode& node);
float PreferredHeightOf(const RectNode& node, float width);

/// Has the layouts that depend on the node's size run again, in this frame's layout phase.
void MarkLayoutDirty(Node& node);
/// Runs those layouts and all below them now, also in a hidden tree, for code that goes on to read the sizes.
void ForceLayout(Node& node);

/// A component that sets rectangles: its children's or its own.
class Arranger : public RectComponent {
public:
    void OnFieldsChanged() override { MarkLayoutDirty(GetNode()); }

    /// Runs the layouts that it belongs to, unless that has happened since they were marked.
    void ArrangeIfDirty();

    DAVO_FIELDS(Arranger);

protected:
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = value;
        MarkLayoutDirty(GetNode());
    }

    void OnEnabled() override { MarkLayoutDirty(GetNode()); }
    void OnDisabled() override { MarkLayoutDirty(GetNode()); }
    void OnRectChanged() override { MarkLayoutDirty(GetNode()); }

private:
    friend void MarkLayoutDirty(Node& node);
    friend void ForceLayout(Node& node);

    virtual void ArrangeSelf() {}
    virtual void ArrangeChildren() {}

    static void ArrangeSubtree(Node& node);

    bool mIsDirty = false;
};

}  // namespace engine
