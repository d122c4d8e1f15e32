/*
 * Feeds pointer events to buttons, toggles and sliders and checks what they announce, how their
 * graphics change and which input they ignore. AddControl puts a Graphic and the control on the
 * same node, which is where the tint shows. Listeners write into variables of the test or the
 * fixture, so the whole sequence of announcements can be compared, and silent changes must be
 * absent from it.
 */
#include "engine/support/UiTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

using testing::ElementsAre;

class ControlsTest : public test::UiTest {
protected:
    template <class T>
    static T& AddControl(Node& parent, std::string name, const Rect& area) {
        return Add<Graphic>(parent, std::move(name), area).GetNode().template AddComponent<T>();
    }

    /// From 0 to 10 over x = 100 to 300, with a handle that is 40 wide.
    Slider& AddSlider() {
        // The 200 pixels stand for a range of 10, so 20 pixels are one unit.
        auto& slider = AddControl<Slider>(root, "slider", {100, 0, 200, 20});
        slider.SetRange(0, 10);
        slider.SetHandle(&Add<Graphic>(slider.GetNode(), "handle", {-20, 0, 40, 20}).GetRectNode());
        slider.onValueChanged.Add(Unowned([this](float value) { values.push_back(value); }));
        return slider;
    }

    std::vector<float> values;
};

TEST_F(ControlsTest, AButtonClicksForThePrimaryButtonWhileItIsInteractable) {
    auto& button = AddControl<Button>(root, "button", {0, 0, 100, 100});
    int clicks = 0;
    button.onClick.Add(Unowned([&] { ++clicks; }));

    Tap(button);
    Tap(MiddleOf(button), 3);
    EXPECT_EQ(clicks, 2);

    Send(PointerDown{{50, 50}, kMouse, MouseButton::Right});
    Send(PointerUp{{50, 50}, kMouse, MouseButton::Right});
    Drag({50, 50}, {150, 50});
    button.SetInteractable(false);
    Tap(button);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, TheTintFollowsTheStateAndDoesNotStickInAPool) {
    auto& button = AddControl<Button>(root, "button", {0, 0, 100, 100});
    const Graphic& face = *button.GetNode().GetComponent<Graphic>();
    const Control::Tints tints;

    Send(PointerMove{{50, 50}});
    EXPECT_EQ(face.Tint(), tints.hovered);
    Send(PointerDown{{50, 50}});
    EXPECT_EQ(face.Tint(), tints.pressed);
    Send(PointerMove{{150, 50}});
    EXPECT_EQ(face.Tint(), tints.hovered);
    // Back onto the button, so that it is hidden in the middle of a press; once shown again it
    // must have no trace of that.
    Send(PointerMove{{50, 50}});

    button.GetNode().SetShown(false);
    button.GetNode().ExpireSubtreeRefs();
    button.GetNode().SetShown(true);
    Send(PointerUp{{150, 50}});
    EXPECT_EQ(face.Tint(), tints.normal);

    button.SetInteractable(false);
    EXPECT_EQ(face.Tint(), tints.disabled);
}

TEST_F(ControlsTest, AToggleAnnouncesRealChangesOnly) {
    auto& toggle = AddControl<Toggle>(root, "toggle", {0, 0, 100, 100});
    Node& mark = toggle.GetNode().AddChild("mark");
    toggle.SetMark(&mark);
    std::vector<bool> heard;
    toggle.onValueChanged.Add(Unowned([&](bool on) { heard.push_back(on); }));

    Tap(toggle);
    toggle.SetOn(true);
    EXPECT_TRUE(mark.IsShown());
    toggle.SetOn(false, Notice::Silent);
    EXPECT_FALSE(mark.IsShown());
    toggle.SetOn(true);
    Tap(toggle);
    EXPECT_THAT(heard, ElementsAre(true, true, false));
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
    auto& group = Add<ToggleGroup>(root, "group", {0, 0, 300, 100});
    auto& gold = AddControl<Toggle>(group.GetNode(), "gold", {0, 0, 100, 100});
    auto& silver = AddControl<Toggle>(group.GetNode(), "silver", {100, 0, 100, 100});
    // Belongs to the inner group, so switching gold on leaves it alone.
    auto& apart = AddControl<Toggle>(Add<ToggleGroup>(group.GetNode(), "inner", {}).GetNode(), "apart", {});
    apart.SetOn(true);
    gold.SetOn(true);
    std::vector<std::pair<bool, bool>> seen;
    for (Toggle* toggle : {&gold, &silver}) {
        toggle->onValueChanged.Add(Unowned([&](bool) { seen.emplace_back(gold.IsOn(), silver.IsOn()); }));
    }

    Tap(silver);
    Tap(silver);
    // Both toggles announce the first tap, and both listeners already see silver as the one that
    // is on, so the values are settled before anyone is told. The second tap may not switch the
    // last one off and adds nothing.
    EXPECT_THAT(seen, ElementsAre(std::pair(false, true), std::pair(false, true)));
    EXPECT_TRUE(apart.IsOn());

    group.SetAllowsNone(true);
    Tap(silver);
    EXPECT_FALSE(gold.IsOn() || silver.IsOn());
}

TEST_F(ControlsTest, ASliderJumpsToATapAndKeepsItsGripOnTheHandle) {
    Slider& slider = AddSlider();
    Tap({200, 10});
    EXPECT_NEAR(slider.Value(), 5, 0.001);

    // Grips the handle 15 pixels to the right of its middle at 200. That offset is kept, so moving
    // on by 4 pixels adds 4 / 20 = 0.2 instead of making the value jump.
    Send(PointerDown{{215, 10}});
    EXPECT_NEAR(slider.Value(), 5, 0.001);
    Send(PointerMove{{219, 10}});
    EXPECT_NEAR(slider.Value(), 5.2, 0.001);
    Send(PointerUp{{900, 500}});
    EXPECT_EQ(slider.Value(), 10);

    slider.SetWholeNumbers(true);
    values.clear();
    Drag({300, 10}, {256, 10});
    // x = 256 stands for 7.8, which rounds to 8. The 9 is announced on the way, but moves within
    // the same whole number are not.
    EXPECT_THAT(values, ElementsAre(9, 8));
}

TEST_F(ControlsTest, ASlidersValueStaysInItsRange) {
    Slider& slider = AddSlider();
    slider.SetValue(99);
    slider.SetValue(11);
    slider.SetRange(2, 4);
    slider.SetValue(3, Notice::Silent);
    slider.SetValue(std::nanf(""));
    slider.SetRange(7, 7);
    // 99 is clamped to 10, and 11 gives 10 again and stays unheard. The new range pulls the value
    // down to 4, the 3 is silent, NaN falls back to the minimum of 2, and the last range leaves 7.
    EXPECT_THAT(values, ElementsAre(10, 4, 2, 7));
    // An empty range would mean 0 / 0, so the result is fixed at 0.
    EXPECT_EQ(slider.NormalizedValue(), 0);
}

TEST_F(ControlsTest, AProgressBarShowsItsValueAndIgnoresThePointer) {
    auto& bar = AddControl<Slider>(root, "bar", {0, 0, 20, 200});
    auto& fill = Add<Image>(bar.GetNode(), "fill", {});
    fill.GetRectNode().SetLayout(RectNode::Layout::Stretch());
    bar.SetInteractable(false);
    bar.SetVertical(true);
    bar.SetFill(&fill.GetRectNode());
    bar.SetValue(0.25F);

    Drag({10, 100}, {10, 190});
    EXPECT_EQ(fill.GetRect().Size(), Vec2(20, 50));
    EXPECT_EQ(bar.GetNode().GetComponent<Graphic>()->Tint(), kWhite);

    fill.SetMode(Image::Mode::Filled);
    // In this mode the value goes to the fill amount and not to the size of the rectangle.
    bar.SetValue(0.75F);
    EXPECT_EQ(fill.FillAmount(), 0.75F);
}

}  // namespace
}  // namespace engine
