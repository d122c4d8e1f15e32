/*
 * Checks how a scroll view moves its content by drag, fling, wheel and direct setting, and which
 * positions it announces. The view is 200 high and its content 1200, so it can scroll by 1000; the
 * normalized position falls from 1 at the top to 0 at the bottom while the offset grows. Announced
 * values collect in a list, which some tests clear to see whether the view has come to rest.
 */
#include "engine/support/UiTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

constexpr float kClose = 0.02F;

class ScrollViewTest : public test::UiTest {
protected:
    ScrollViewTest() {
        view.SetAxes(false, true);
        // The layout settles before the listener is added, so heard starts empty.
        RunFrames();
        view.onValueChanged.Add(Unowned([this](Vec2 position) { heard.push_back(position.y); }));
    }

    /// Its content hangs from the top-left corner.
    static ScrollView& AddView(Node& parent, const Rect& area, Vec2 contentSize) {
        auto& added = Add<Graphic>(parent, "view", area).GetNode().AddComponent<ScrollView>();
        auto& node = added.GetNode().AddChild<RectNode>("content");
        node.SetLayout(RectNode::Layout::At({0, 1}, {0, 0}, contentSize));
        added.SetContent(&node);
        return added;
    }

    /// How far the top of the content has left the view.
    float Scrolled() const { return content.AnchoredPosition().y; }

    // Has to be declared before content, which is initialised from it.
    ScrollView& view = AddView(root, {0, 100, 200, 200}, {200, 1200});
    RectNode& content = *view.Content();
    std::vector<float> heard;
};

TEST_F(ScrollViewTest, TheContentFollowsADragAlongItsAxisInsteadOfClicking) {
    auto& button = Add<Graphic>(content, "button", {0, 1000, 200, 100}).GetNode().AddComponent<Button>();
    int clicks = 0;
    button.onClick.Add(Unowned([&] { ++clicks; }));
    view.SetInertia(false);
    screen.SetDisplaySize({2560, 1440});
    RunFrames();

    Drag(MiddleOf(button), MiddleOf(button) + Vec2(90, 200));
    RunSeconds(1);
    // On this display two pixels make one unit, so 200 pixels scroll by 100 and the position is 1
    // - 100 / 1000. The sideways 90 are ignored, as only the vertical axis is on.
    EXPECT_NEAR(Scrolled(), 100, kClose);
    EXPECT_EQ(content.AnchoredPosition().x, 0);
    EXPECT_NEAR(heard.back(), 0.9F, 1e-4);
    EXPECT_EQ(clicks, 0);
    Tap(button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, AFlingCoastsUntilItRestsOrIsCaught) {
    Drag({100, 120}, {100, 220});
    RunSeconds(5);
    EXPECT_GT(Scrolled(), 250);
    heard.clear();
    RunSeconds(1);
    EXPECT_TRUE(heard.empty());

    Drag({100, 120}, {100, 220});
    const float caught = Scrolled();
    Tap(view);
    RunSeconds(1);
    EXPECT_EQ(Scrolled(), caught);

    // A finger that rests before it lets go flings nothing.
    Send(PointerDown{{100, 120}});
    Send(PointerMove{{100, 220}});
    RunSeconds(0.5);
    Send(PointerUp{{100, 220}});
    RunSeconds(1);
    EXPECT_NEAR(Scrolled(), caught + 100, kClose);
}

TEST_F(ScrollViewTest, ElasticEdgesGiveAndSpringBackAndClampedOnesHold) {
    Drag({100, 280}, {100, 120});
    // The pointer goes 160 past the top but the content follows less far, and the position
    // announced meanwhile exceeds 1.
    EXPECT_LT(Scrolled(), -30);
    EXPECT_GT(Scrolled(), -100);
    EXPECT_GT(heard.back(), 1);
    RunSeconds(2);
    EXPECT_NEAR(Scrolled(), 0, kClose);
    EXPECT_EQ(heard.back(), 1);

    view.SetEdges(ScrollView::Edges::Clamped);
    heard.clear();
    Drag({100, 280}, {100, 120});
    EXPECT_TRUE(heard.empty());
    Drag({100, 110}, {100, 700});
    RunSeconds(3);
    EXPECT_EQ(std::ranges::min(heard), 0);
}

TEST_F(ScrollViewTest, TheWheelStopsAtTheEndsAndMovesASidewaysViewToo) {
    Send(WheelTurn{{100, 200}, {0, -2}});
    EXPECT_NEAR(Scrolled(), 120, kClose);
    Send(WheelTurn{{100, 200}, {0, 50}});
    EXPECT_NEAR(Scrolled(), 0, kClose);

    auto& sideways = AddView(root, {400, 0, 200, 50}, {800, 50});
    sideways.SetAxes(true, false);
    Send(WheelTurn{{500, 20}, {0, -1}});
    // One notch moves 60 units, and 800 - 200 = 600 can be scrolled here.
    EXPECT_NEAR(sideways.NormalizedPosition().x, 0.1F, 1e-4);
}

TEST_F(ScrollViewTest, ThePositionIsAnnouncedWheneverItReallyChanges) {
    view.SetNormalizedPosition({0, 1});
    view.SetNormalizedPosition({0, 0.5F});
    view.SetNormalizedPosition({0, -3}, Notice::Silent);
    RunFrames();
    EXPECT_NEAR(Scrolled(), 1000, kClose);

    // The offset of 1000 is now half of 2000, announced because the silent call had left the
    // position at 0. At a height of 700 only 500 can be scrolled, so the offset is pulled back.
    content.SetHeight(2200);
    RunFrames();
    content.SetHeight(700);
    RunFrames();
    EXPECT_NEAR(Scrolled(), 500, kClose);
    EXPECT_THAT(heard, testing::ElementsAre(0.5F, 0.5F, 0));

    content.SetHeight(50);
    RunFrames();
    EXPECT_NEAR(Scrolled(), 0, kClose);
    EXPECT_EQ(view.NormalizedPosition(), Vec2(0));
}

TEST_F(ScrollViewTest, AVeryLongContentComesToRest) {
    // Near 440,000 neighbouring floats lie 1/32 apart, so small steps of the spring are lost to
    // rounding. The view must still settle instead of announcing changes forever.
    content.SetHeight(440'017.3F);
    view.SetNormalizedPosition({0, 0});
    Drag({100, 120}, {100, 280});
    RunSeconds(3);
    heard.clear();
    RunSeconds(1);
    EXPECT_TRUE(heard.empty());
    EXPECT_NEAR(view.NormalizedPosition().y, 0, 1e-6);
}

TEST_F(ScrollViewTest, ADragGoesToTheNestedViewThatMovesItsWay) {
    auto& inner = AddView(content, {0, 1000, 200, 200}, {600, 200});
    inner.SetAxes(true, false);

    // The drag goes 120 sideways and 20 up: the inner view takes it, and the outer one does not
    // move even by the 20.
    Drag({180, 200}, {60, 220});
    EXPECT_GT(inner.NormalizedPosition().x, 0.2F);
    EXPECT_EQ(Scrolled(), 0);
    Drag({100, 120}, {110, 240});
    EXPECT_GT(Scrolled(), 100);
}

TEST_F(ScrollViewTest, TheIndicatorShowsThePartInView) {
    auto& indicator = view.GetNode().AddChild<RectNode>("indicator");
    indicator.SetLayout(RectNode::Layout::Stretch());
    view.SetIndicators(nullptr, &indicator);

    content.SetHeight(800);
    view.SetNormalizedPosition({0, 0});
    EXPECT_NEAR(ScreenRectOf(indicator).y, 100, kClose);
    // The view shows a quarter of 800, so the indicator is a quarter of 200 high and, at position
    // 0, rests on the bottom edge at y = 100.
    EXPECT_NEAR(indicator.Size().y, 50, kClose);

    content.SetHeight(200);
    RunFrames();
    EXPECT_FALSE(indicator.IsShown());
}

}  // namespace
}  // namespace engine
