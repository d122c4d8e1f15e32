/*
 * Checks rows, columns, grids and fitted panels by comparing the rectangles that their children
 * get with sums worked out by hand. The children are read after a frame, as offsets from the
 * group's top-left corner. One kind of child wraps like text: its height depends on the width it
 * is given, so widths have to settle before heights, and its counter shows whether idle frames
 * measure again.
 */
#include "engine/support/UiTest.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/LayoutItem.h"
#include "engine/ui/LineLayout.h"
#include "engine/ui/SizeFitter.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// Wraps into lines that are 10 high.
struct Words : RectComponent, Measurable {
    float MeasureWidth() override { return length; }
    float MeasureHeight(float width) override {
        ++measured;
        // A length of 250 in a width of 100 gives ceil(2.5) * 10 = 30.
        return std::ceil(length / width) * 10;
    }

    void SetLength(float newLength) {
        length = newLength;
        MarkLayoutDirty(GetNode());
    }

    float length = 0;
    int measured = 0;
};

class LayoutTest : public test::UiTest {
protected:
    static RectNode& AddBox(const Component& parent, Vec2 size) {
        return Add<Graphic>(parent.GetNode(), "box", {0, 0, size.x, size.y}).GetRectNode();
    }

    static Words& AddWords(const Component& parent, float length) {
        auto& words = Add<Words>(parent.GetNode(), "words", {});
        words.SetLength(length);
        return words;
    }

    /// After a frame: the shown children, from the group's top-left corner with y down.
    std::vector<Rect> Places(const RectComponent& group) {
        RunFrames();
        std::vector<Rect> places;
        for (const auto& child : group.GetNode().Children()) {
            const Rect& rect = RectNode::From(child.get())->GetRect();
            // A rectangle is relative to its node's own pivot, so the local position is added to
            // bring the corner into the group's space, where y points up.
            const Vec2 corner = Vec2(child->LocalPosition()) + Vec2(rect.x, rect.Max().y);
            const Vec2 offset(corner.x - group.GetRect().x, group.GetRect().Max().y - corner.y);
            if (child->IsShown()) places.push_back({offset.x, offset.y, rect.width, rect.height});
        }
        return places;
    }
};

TEST_F(LayoutTest, ARowAlignsItsChildrenOrSharesOutTheRest) {
    auto& row = Add<RowLayout>(root, "row", {0, 0, 200, 50});
    row.SetPadding({.left = 10, .right = 20, .top = 2, .bottom = 8});
    row.SetSpacing(5);
    AddBox(row, {30, 20});
    Node& words = AddWords(row, 50).GetNode();
    EXPECT_THAT(Places(row), ElementsAre(Rect{10, 2, 30, 20}, Rect{45, 2, 50, 10}));

    row.SetAlignment(LayoutGroup::Alignment::Right);
    // The two take 30 + 5 + 50 = 85, so they start at 200 - 20 - 85 = 95.
    EXPECT_THAT(Places(row), ElementsAre(Rect{95, 12, 30, 20}, Rect{130, 17, 50, 10}));

    row.SetStretches(true);
    words.AddComponent<LayoutItem>().SetShare(1);
    AddBox(row, {1, 1}).AddComponent<LayoutItem>().SetShare(4);
    // Without the padding and two gaps 160 remain, and the box without a share keeps its 30. The
    // other 130 split 1 to 4 into 26 and 104, whatever widths the two had before.
    EXPECT_THAT(Places(row), ElementsAre(Rect{10, 2, 30, 40}, Rect{45, 2, 26, 40}, Rect{76, 2, 104, 40}));
}

TEST_F(LayoutTest, AColumnFollowsItsChildren) {
    auto& column = Add<ColumnLayout>(root, "column", {0, 0, 100, 300});
    RectNode& first = AddBox(column, {10, 20});
    RectNode& second = AddBox(column, {10, 30});
    Words& words = AddWords(column, 250);
    EXPECT_EQ(Places(column).back(), (Rect{0, 50, 100, 30}));

    // The changes add up: each step starts from the state that the last one left. Destroying the
    // first box comes last because the earlier steps still use it.
    const struct {
        std::function<void()> change;
        float wordsTop;
    } steps[] = {
        {[&] { first.SetHeight(25); }, 55},
        {[&] { first.SetShown(false); }, 30},
        {[&] {
             second.AddComponent<LayoutItem>().SetSize({-1, 7});
         },
         7},
        {[&] { second.GetComponent<LayoutItem>()->SetIgnored(true); }, 0},
        {[&] { first.SetShown(true); }, 25},
        {[&] { first.Destroy(); }, 0},
    };
    for (const auto& [change, wordsTop] : steps) {
        change();
        EXPECT_EQ(Places(column).back().y, wordsTop);
    }

    words.measured = 0;
    RunFrames(3);
    EXPECT_EQ(words.measured, 0);
}

TEST_F(LayoutTest, AChangeDeepInsideResizesAFittedPanelInOneFrame) {
    auto& panel = Add<ColumnLayout>(root, "panel", {0, 0, 120, 0});
    panel.SetStretches(true);
    panel.SetPadding({.top = 4, .bottom = 4});
    panel.GetNode().AddComponent<SizeFitter>();
    auto& row = Add<RowLayout>(panel.GetNode(), "row", {});
    AddBox(row, {20, 15});
    Words& words = AddWords(row, 80);
    words.GetNode().AddComponent<LayoutItem>().SetShare(1);
    RunFrames();
    EXPECT_EQ(panel.GetRect().height, 23);

    words.SetLength(350);
    // SetLength only marks the layout dirty; the height waits for the frame that Places runs.
    EXPECT_EQ(panel.GetRect().height, 23);
    EXPECT_EQ(Places(row).back(), (Rect{20, 0, 100, 40}));
    EXPECT_EQ(panel.GetRect().height, 48);

    panel.GetNode().SetShown(false);
    words.SetLength(150);
    // Needs no frame and works on the hidden panel: starting from the words it reaches the panel
    // above them, which gets 4 + 20 + 4 = 28.
    ForceLayout(words.GetNode());
    EXPECT_EQ(panel.GetRect().height, 28);
}

TEST_F(LayoutTest, AGridFillsAsManyColumnsAsFitOrAsItIsTold) {
    auto& grid = Add<GridLayout>(root, "grid", {0, 0, 72, 0});
    grid.SetCellSize({20, 10});
    grid.SetSpacing({4, 2});
    grid.SetPadding({2, 2, 1, 1});
    auto& fitter = grid.GetNode().AddComponent<SizeFitter>();
    for (int i = 0; i < 5; ++i) AddBox(grid, {1, 1});
    // Inside the padding 68 remain, exactly 3 * 20 + 2 * 4, so the fifth box is the second one of
    // the second row.
    EXPECT_EQ(Places(grid).back(), (Rect{26, 13, 20, 10}));
    EXPECT_EQ(grid.GetRect().height, 24);

    grid.GetRectNode().SetWidth(5);
    // Not even one cell fits, but a single column is kept: the fifth row starts at 1 + 4 * 12 =
    // 49.
    EXPECT_EQ(Places(grid).back(), (Rect{2, 49, 20, 10}));

    grid.SetColumns(2);
    fitter.SetFitsWidth(true);
    EXPECT_EQ(Places(grid).back(), (Rect{2, 25, 20, 10}));
    EXPECT_EQ(grid.GetRect().Size(), Vec2(48, 36));

    grid.SetColumns(0);
    // Cell and spacing now add up to a step of zero, -4 + 4, and the layout still has to finish.
    grid.SetCellSize({-4, 0});
    EXPECT_EQ(Places(grid).size(), 5);
}

}  // namespace
}  // namespace engine
