#pragma once

#include "gameBase/UIKit/ScrollItemsView.h"

namespace gamebase {

/// A ScrollItemsView of cells of one size, `groupNum` to a row (vertical directions) or to a column (horizontal ones).
/// A template also sets `groupSize`, the rows' height or the columns' width, and `spacing`, the gaps between cells
/// along x and y. The cells share out the viewport's width (or height) less the padding and the gaps.
///
/// Rows fill from the left and columns from the top; the last row or column may be short. `TopToBottom` puts row 0 at
/// the top, `RightToLeft` column 0 at the right.
class CustomGridView : public ScrollItemsView {
public:
    engine::Vec2 Spacing() const { return mSpacing; }
    void SetSpacing(engine::Vec2 spacing);
    /// Below 1 counts as 1.
    int GroupNum() const { return mGroupNum; }
    void SetGroupNum(int groupNum);
    float GroupSize() const { return mGroupSize; }
    void SetGroupSize(float groupSize);

protected:
    engine::Vec2 RefreshItemsBound() override;

private:
    engine::Vec2 mSpacing{0};
    int mGroupNum = 2;
    float mGroupSize = 50;

    DAVO_FIELDS(CustomGridView, mSpacing, mGroupNum, mGroupSize);
};

}  // namespace gamebase
