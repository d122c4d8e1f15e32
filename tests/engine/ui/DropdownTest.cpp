/*
 * Opens a drop-down inside a small mask, picks from its list by tapping where a row should be, and
 * checks the value, the caption and what listeners heard. Line reads the list's place at the
 * moment of the call, so a test opens the drop-down first and asks for the line afterwards.
 */
#include "engine/support/GalleryKit.h"
#include "engine/support/UiTest.h"
#include "engine/ui/Mask.h"

namespace engine {
namespace {

using testing::ElementsAre;

class DropdownTest : public test::UiTest {
protected:
    DropdownTest() {
        dropdown.onValueChanged.Add(Unowned([this](int value) { heard.push_back(value); }));
        RunFrames();
    }

    /// The middle of the list's nth line from the top, as the list stands now.
    Vec2 Line(float n) const {
        const Rect view = ScreenRectOf(*list.Viewport());
        // Counts from the viewport's top and not the content's, so after scrolling n = 0 is still
        // the topmost visible row; a negative n lies above the list.
        return {view.Center().x, view.Max().y - (n + 0.5F) * test::GalleryKit::kListRowHeight};
    }

    const std::string& Caption() const { return dropdown.GetNode().GetComponentInChildren<Label>()->Text(); }

    // The order of these members matters: the drop-down needs the kit and the window, and the list
    // is looked up among the window's children.
    test::GalleryKit kit;
    RectNode& window = Add<Mask>(root, "window", {100, 500, 300, 60}).GetRectNode();
    Dropdown& dropdown = kit.AddDropdown(window, {"zero", "one", "two"});
    ScrollView& list = *window.GetComponentInChildren<ScrollView>();
    std::vector<int> heard;
};

TEST_F(DropdownTest, TheListLiesOutsideItsMaskAndAboveOtherCanvases) {
    auto& later = AddRoot<RectNode>("later").AddComponent<Canvas>();
    later.SetOrderInLayer(1000);
    Add<Graphic>(later.GetNode(), "cover", {0, 0, 1280, 500});

    Tap(dropdown);
    EXPECT_THAT(test::PixelAt(DrawFrame(), Line(2)), testing::Not(test::IsColor(kWhite)));
    Tap(Line(2));
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(Caption(), "two");

    Tap(dropdown);
    Tap(Line(2));
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_THAT(heard, ElementsAre(2));
}

TEST_F(DropdownTest, ATapOutsideOnlyClosesTheListAndHidingDoesToo) {
    auto& button = Add<Graphic>(root, "button", {800, 0, 100, 100}).GetNode().AddComponent<Button>();
    int clicks = 0;
    button.onClick.Add(Unowned([&] { ++clicks; }));

    Tap(dropdown);
    Tap(button);
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(clicks, 0);

    Tap(dropdown);
    window.SetShown(false);
    window.SetShown(true);
    Tap(button);
    // Hiding the window closed the list, so nothing is left to swallow this tap.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list.Content()->ChildCount(), 1);
    EXPECT_TRUE(heard.empty());
}

TEST_F(DropdownTest, ALongListOpensAtTheChoiceWhereThereIsRoomAndScrolls) {
    dropdown.SetOptions(std::vector<std::string>(20, "option"));
    dropdown.SetMostRows(5);
    dropdown.SetValue(10, Notice::Silent);
    window.SetAnchoredPosition({300, 40});

    Tap(dropdown);
    EXPECT_GT(ScreenRectOf(list.GetRectNode()).y, ScreenRectOf(dropdown.GetRectNode()).Max().y);
    // The five visible rows have the choice, 10, in the middle, so they start at 8 and Line(3) is
    // 11.
    Tap(Line(3));

    Tap(dropdown);
    // Thirteen rows upwards, which is more than are left; after two seconds the list rests at its
    // end with 15 to 19 in view.
    Drag(Line(4), Line(-9));
    RunSeconds(2);
    Tap(Line(4));
    EXPECT_THAT(heard, ElementsAre(11, 19));
}

TEST_F(DropdownTest, TheValueStaysAmongTheOptions) {
    dropdown.SetValue(7);
    dropdown.SetValue(2);
    dropdown.SetValue(-1);
    dropdown.SetValue(2, Notice::Silent);
    // 7 is clamped to 2, the repeated 2 changes nothing, and -1 becomes 0.
    EXPECT_THAT(heard, ElementsAre(2, 0));

    dropdown.SetOptions({"only"});
    EXPECT_EQ(Caption(), "only");
    dropdown.SetOptions({});
    Tap(dropdown);
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(Caption(), "");
}

}  // namespace
}  // namespace engine
