/*
 * Drives small interface widgets with simulated pointer input and slider values, then reads their
 * state or labels. Controls are placed by screen position under the main HUD node, so the
 * coordinates of a tap must match those given to AddControl. Timing is counted in frames, which
 * makes the repeat checks exact.
 */
#include "engine/scene/RectNode.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "gameCore/ui/GameUIFixture.h"
#include "gameCore/ui/widgets/AddTimesButton.h"
#include "gameCore/ui/widgets/ExpandableContainer.h"
#include "gameCore/ui/widgets/ExpandableItem.h"
#include "gameCore/ui/widgets/SliderBindingText.h"

namespace game::test {
namespace {

class WidgetsTest : public GameUIFixture {
protected:
    /// A rectangle of the HUD with its middle at that point of the screen.
    engine::RectNode& AddControl(std::string name, engine::Vec2 middle) {
        auto& node = Find("Canvas/mainui").AddChild<engine::RectNode>(std::move(name));
        // Zero anchors measure from the parent's corner and the 0.5 pivot puts the given point at
        // the centre, so a control at (900, 100) covers 870 to 930 across and 70 to 130 up.
        node.SetLayout({engine::Vec2(0), engine::Vec2(0), engine::Vec2(0.5F), middle, engine::Vec2(60)});
        node.AddComponent<engine::Image>();
        return node;
    }
};

TEST_F(WidgetsTest, AHeldButtonRepeatsAfterAPauseAndATapFiresOnItsRelease) {
    auto& button = AddControl("plus", {900, 100}).AddComponent<AddTimesButton>();
    int fired = 0;
    button.onAddOnceEvent.Add(engine::Unowned([&fired] { ++fired; }));
    const auto press = [&] {
        input.Push(engine::PointerDown{{900, 100}, engine::kMouse});
        RunFrames();
    };

    Tap({900, 100});
    EXPECT_EQ(fired, 1);

    // A frame is 1/64 second: 32 of them make the first pause, 7 more pass the repeat time of 0.1.
    fired = 0;
    press();
    // The press has already run one frame, so 31 have passed here, one short of the pause. Two
    // more make 33 and the first firing.
    RunFrames(30);
    EXPECT_EQ(fired, 0);
    RunFrames(2);
    EXPECT_EQ(fired, 1);
    Release({900, 100});
    // A hold that has already fired adds nothing on release; only a short tap fires there.
    EXPECT_EQ(fired, 1);

    fired = 0;
    press();
    // With the frame of the press this makes 32 for the pause and 21 for repeats: one firing and
    // then three. Seven frames last about 0.109 seconds, six only 0.094.
    RunFrames(31 + 7 * 3);
    EXPECT_EQ(fired, 4);
    EXPECT_EQ(button.InvokeAddEventTimes(), 4);
    Release({900, 100});
    EXPECT_EQ(fired, 4);
}

TEST_F(WidgetsTest, ExpandingARowClosesTheOtherUnlessManyMayStayOpen) {
    auto& list = AddControl("list", {900, 400});
    auto& container = list.AddComponent<ExpandableContainer>();
    std::vector<ExpandableItem*> rows;
    for (const float y : {20.0F, -20.0F}) {
        auto& row = list.AddChild<engine::RectNode>("row");
        // The rows sit 20 above and below the list's middle at 400, so taps at 420 and 380 hit one
        // each; at 30 high they do not overlap.
        row.SetLayout(engine::RectNode::Layout::At(engine::Vec2(0.5F), {0, y}, {60, 30}));
        row.AddComponent<engine::Image>();
        auto& item = row.AddComponent<ExpandableItem>();
        item.expandItem = &row.AddChild<engine::RectNode>("more");
        item.Expand(false);
        rows.push_back(&item);
    }
    Tap({900, 420});
    Tap({900, 380});
    EXPECT_FALSE(rows[0]->IsExpanded());
    EXPECT_TRUE(rows[1]->IsExpanded());
    // A second tap on the open row closes it and leaves the other as it was.
    Tap({900, 380});
    EXPECT_FALSE(rows[1]->IsExpanded());
    EXPECT_FALSE(rows[0]->IsExpanded());

    container.allowMultiExpand = true;
    Tap({900, 420});
    Tap({900, 380});
    EXPECT_TRUE(rows[0]->IsExpanded());
    EXPECT_TRUE(rows[1]->IsExpanded());
}

TEST_F(WidgetsTest, SliderLabelsShowTheValueOrTheOptionNearestToIt) {
    auto& slider = AddControl("slider", {900, 600}).AddComponent<engine::Slider>();
    slider.SetRange(0, 10);
    // The bindings take their slider when they are made, at their first showing.
    auto& valueNode = Find("Canvas/mainui").AddChild<engine::RectNode>("value");
    // Hidden before the components are added, so that bindSlider is set by the time the node is
    // first shown.
    valueNode.SetShown(false);
    auto& valueLabel = valueNode.AddComponent<engine::Label>();
    auto& value = valueNode.AddComponent<SliderBindingText>();
    value.stringFormat = "{0} m";
    value.bindSlider = &slider;
    auto& optionNode = Find("Canvas/mainui").AddChild<engine::RectNode>("option");
    optionNode.SetShown(false);
    auto& optionLabel = optionNode.AddComponent<engine::Label>();
    auto& option = optionNode.AddComponent<SliderBindingText2>();
    option.stringOptions = {"low", "middle", "high"};
    option.bindSlider = &slider;
    valueNode.SetShown(true);
    optionNode.SetShown(true);
    RunFrames();
    EXPECT_EQ(valueLabel.Text(), "0 m");

    struct Case {
        float value;
        const char* option;
    };
    // Halves go to the even option.
    for (const Case& row : {Case{0, "low"}, Case{2.5F, "low"}, Case{2.6F, "middle"}, Case{7.4F, "middle"},
                            Case{7.5F, "high"}, Case{10, "high"}}) {
        // Three options over 0 to 10 lie 5 apart: 2.5 / 5 = 0.5 rounds to option 0, 2.6 gives 0.52
        // and option 1, and 7.5 gives 1.5 and option 2. No frame runs before the check, so the
        // label must follow within SetValue.
        slider.SetValue(row.value);
        EXPECT_EQ(optionLabel.Text(), row.option) << row.value;
    }
    slider.SetValue(3.5F);
    EXPECT_EQ(valueLabel.Text(), "3.5 m");
    slider.SetWholeNumbers(true);
    slider.SetValue(7);
    EXPECT_EQ(valueLabel.Text(), "7 m");
}

}  // namespace
}  // namespace game::test
