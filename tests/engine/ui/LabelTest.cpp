/*
 * Checks a label's measured size, the layout that a new text sets off, and the links inside its
 * text. The expected sizes follow from ideographs as wide as the font size, and link positions are
 * taken from the laid-out cells and turned into screen points.
 */
#include "engine/support/UiTest.h"
#include "engine/ui/Label.h"
#include "engine/ui/LineLayout.h"

namespace engine {
namespace {

using LabelTest = test::UiTest;

TEST(Label, MeasuresOutsideTheWorldAndFollowsItsTextAndWidth) {
    RectNode node;
    auto& label = node.AddComponent<Label>();
    label.SetText("一二三四五六");
    EXPECT_EQ(label.PreferredWidth(), 120);
    // The node is still narrower than 120, so the text wraps into two lines; a single line is 24
    // high.
    EXPECT_EQ(label.PreferredHeight(), 47);

    node.SetWidth(label.PreferredWidth());
    EXPECT_EQ(label.PreferredHeight(), 24);
    label.SetFontSize(10);
    EXPECT_EQ(label.PreferredWidth(), 60);
}

TEST_F(LabelTest, ANewTextRunsTheLayoutAroundIt) {
    auto& column = Add<ColumnLayout>(root, "column", {0, 0, 100, 300});
    auto& label = Add<Label>(column.GetNode(), "label", {});
    // Settles the layout first, so that the second run has only the new text to answer to.
    RunFrames();
    label.SetText("一二三四五六");
    RunFrames();
    EXPECT_EQ(label.GetRect().Size(), Vec2(100, 47));
}

TEST_F(LabelTest, FindsAndRecoloursAWrappedLinkOnAScaledCanvas) {
    screen.SetDisplaySize({640, 360});
    auto& label = Add<Label>(root, "label", {200, 200, 320, 200});
    label.SetFontSize(80);
    label.SetText("<link=a>■</link>■■<link=openui Shop><color=green>■■</color></link>■");
    RunFrames();
    const auto middleOf = [&](std::size_t lineIndex, std::size_t index) {
        const auto& line = label.Layout().Lines()[lineIndex];
        const auto& cell = label.Layout().CellsOf(line)[index];
        return *LocalToScreen(label.GetNode(), Vec2(cell.x + cell.width / 2, line.baseline + 25));
    };
    label.GetRectNode().SetWidth(label.PreferredWidth() * 0.7F);

    EXPECT_THAT(label.LinkAt(middleOf(1, 0)), testing::Optional(testing::FieldsAre(1, "openui Shop", "■■")));
    EXPECT_FALSE(label.LinkAt(middleOf(0, 1)));
    EXPECT_FALSE(label.LinkAt(middleOf(1, 1)));
    EXPECT_THAT(test::PixelAt(DrawFrame(), middleOf(1, 0)), test::IsColor(Color{0, 1, 0}));

    label.SetLinkColor(1, {1, 0, 0});
    label.SetLinkColor(-1, kBlack);
    const Picture picture = DrawFrame();
    EXPECT_THAT(test::PixelAt(picture, middleOf(0, 3)), test::IsColor(Color{1, 0, 0}));
    EXPECT_THAT(test::PixelAt(picture, middleOf(0, 0)), test::IsColor(kWhite));
    EXPECT_THAT(test::PixelAt(picture, middleOf(0, 1)), test::IsColor(kWhite));
}

}  // namespace
}  // namespace engine
