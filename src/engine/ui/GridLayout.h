#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Children in cells of one size, filled row by row.
class GridLayout : public LayoutGroup {
public:
    Vec2 CellSize() const { return mCellSize; }
    void SetCellSize(Vec2 size) { Change(mCellSize, size); }
    Vec2 Spacing() const { return mSpacing; }
    void SetSpacing(Vec2 spacing) { Change(mSpacing, spacing); }
    /// 0 means as many as fit its width.
    void SetColumns(int columns) { Change(mColumns, columns); }

    float MeasureWidth() override;
    float MeasureHeight(float width) override;

private:
    void ArrangeChildren() override;

    /// The columns and rows that are in use at that width.
    IVec2 Cells(float width) const;
    Vec2 SizeOf(IVec2 cells) const;

    Vec2 mCellSize{100};
    Vec2 mSpacing{0};
    int mColumns = 0;

    DAVO_FIELDS(GridLayout, mCellSize, mSpacing, mColumns);
};

}  // namespace engine
