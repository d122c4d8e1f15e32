#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Children one after the other, each at its preferred size or at the share that its LayoutItem asks for.
class LineLayout : public LayoutGroup {
public:
    float Spacing() const { return mSpacing; }
    void SetSpacing(float spacing) { Change(mSpacing, spacing); }
    /// Makes every child of a row as high as the row, and every child of a column as wide as the column.
    void SetStretches(bool stretches) { Change(mStretches, stretches); }

    float MeasureWidth() override;
    float MeasureHeight(float width) override;

protected:
    /// 0 for x, 1 for y.
    explicit LineLayout(int axis) : mAxis(axis) {}

private:
    /// How the line's length is used.
    struct Budget {
        /// By the gaps and the children without a share.
        float fixed = 0;
        float shares = 0;
    };

    void ArrangeChildren() override;

    Budget Plan(float innerWidth) const;
    float ColumnWidthOf(const RectNode& child, float innerWidth) const;
    float PreferredLengthOf(const RectNode& child, float innerWidth) const;
    float LengthOf(const RectNode& child, Vec2 inner, const Budget& budget) const;
    /// With every child at its preferred length.
    float PreferredLength(float innerWidth) const;

    int mAxis;
    float mSpacing = 0;
    bool mStretches = false;

    DAVO_FIELDS(LineLayout, mSpacing, mStretches);
};

class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}

    DAVO_FIELDS(RowLayout);
};

/// A text that is wider than the column wraps.
class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}

    DAVO_FIELDS(ColumnLayout);
};

}  // namespace engine
