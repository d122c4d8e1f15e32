/*
 * Splits its items into columns and rows for a given width, and derives both the measured size and
 * the place of each cell from that.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"

namespace engine {

DAVO_COMPONENT(GridLayout, LayoutGroup);

float GridLayout::MeasureWidth() {
    return SizeOf(Cells(GetRect().width)).x + GetPadding().Total().x;
}

float GridLayout::MeasureHeight(float width) {
    return SizeOf(Cells(width)).y + GetPadding().Total().y;
}

void GridLayout::ArrangeChildren() {
    const IVec2 cells = Cells(GetRect().width);
    const Vec2 origin = (InnerSize() - SizeOf(cells)) * AlignmentShare();
    IVec2 cell(0);
    ForEachItem([&](RectNode& child) {
        Place(child, origin + Vec2(cell) * (mCellSize + mSpacing), mCellSize);
        if (++cell.x == cells.x) cell = {0, cell.y + 1};
    });
}

IVec2 GridLayout::Cells(float width) const {
    int count = 0;
    ForEachItem([&count](const RectNode&) { ++count; });
    if (count == 0) return IVec2(0);

    int columns = std::min(mColumns, count);
    if (columns <= 0) {
        constexpr float kLeeway = 0.01F;
        // n columns have only n - 1 gaps, so one gap is added to the width: 320 units with cells
        // of 100 and gaps of 10 give 330.01 / 110, so 3 columns.
        const float fitting = (width - GetPadding().Total().x + mSpacing.x + kLeeway) / (mCellSize.x + mSpacing.x);
        columns = fitting >= 1 ? static_cast<int>(std::min(fitting, static_cast<float>(count))) : 1;
    }
    // Rounds up: 7 items in 3 columns give 9 / 3 = 3 rows.
    return {columns, (count + columns - 1) / columns};
}

Vec2 GridLayout::SizeOf(IVec2 cells) const {
    // Takes off the gap after the last cell.
    return cells.x == 0 ? Vec2(0) : Vec2(cells) * (mCellSize + mSpacing) - mSpacing;
}

}  // namespace engine
