/*
 * Sends pointer and key events to a button inside a panel and compares who hears what, in which
 * order. The press, drag and hover handlers share Witness, which adds a line with the node's name
 * to one list that Heard hands over and empties. A press or drag goes to the nearest handler at or
 * above the node that was hit, while hovering also reaches the nodes around it. Send lets a frame
 * pass; Push just queues, so several events can fall into one frame.
 */
#include "engine/support/UiTest.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

/// Writes down what it hears, and then lets the test react.
class Witness : public Component {
public:
    explicit Witness(Lines& lines) : mLines(lines) {}

    std::function<void(std::string_view)> react;
    PointerEvent last;

protected:
    void Note(const std::string& what, const PointerEvent& event = {}) {
        last = event;
        mLines.push_back(GetNode().Name() + " " + what + (event.isCancelled ? " cancelled" : ""));
        // Runs last, so the line is already written if the reaction throws.
        if (react) react(what);
    }

private:
    Lines& mLines;
};

struct Presses : Witness, PressHandler {
    using Witness::Witness;
    void OnPointerDown(const PointerEvent& event) override { Note("down", event); }
    void OnPointerUp(const PointerEvent& event) override { Note("up", event); }
    void OnClick(const PointerEvent& event) override { Note("click", event); }
};

struct Drags : Witness, DragHandler {
    using Witness::Witness;
    void OnBeginDrag(const PointerEvent& event) override { Note("begin", event); }
    void OnDrag(const PointerEvent& event) override { Note("drag", event); }
    void OnEndDrag(const PointerEvent& event) override { Note("end", event); }
};

struct Hovers : Witness, HoverHandler {
    using Witness::Witness;
    void OnPointerEnter(PointerId /*pointer*/) override { Note("enter"); }
    void OnPointerExit(PointerId /*pointer*/) override { Note("exit"); }
};

class PointerTest : public test::UiTest {
protected:
    static constexpr Vec2 kOnButton{150, 150};
    // Lies 30 units from kOnButton: far enough to start a drag, yet still on the button.
    static constexpr Vec2 kAlsoOnButton{180, 150};
    static constexpr Vec2 kOnPanel{300, 300};

    template <class T>
    T& Listen(Node& node) {
        return node.AddComponent<T>(mLines);
    }

    Lines Heard() { return std::exchange(mLines, {}); }

    Node& panel = Add<Graphic>(root, "panel", {0, 0, 400, 400}).GetNode();
    Node& button = Add<Graphic>(panel, "button", {100, 100, 100, 100}).GetNode();

private:
    Lines mLines;
};

TEST_F(PointerTest, AReleaseGivesUpThenClickThenEndOfDrag) {
    Listen<Presses>(button);
    auto& drags = Listen<Drags>(button);
    input.SetDragThreshold(14);

    Send(PointerDown{kOnButton});
    // A move has to exceed the threshold: 14 starts nothing, 15 does. The delta is measured from
    // the last position, 15 - 14 = 1, and not from the press.
    Send(PointerMove{kOnButton + Vec2(14, 0)});
    EXPECT_THAT(Heard(), ElementsAre("button down"));
    Send(PointerMove{kOnButton + Vec2(15, 0)});
    EXPECT_EQ(drags.last.delta, Vec2(1, 0));
    EXPECT_EQ(drags.last.pressPosition, kOnButton);
    Send(PointerUp{kOnButton + Vec2(15, 0)});
    EXPECT_THAT(Heard(), ElementsAre("button begin", "button drag", "button up", "button click", "button end"));

    Send(PointerDown{kOnButton});
    // No move came before, so the release itself starts the drag; being off the button, it gives
    // no click.
    Send(PointerUp{kOnPanel});
    EXPECT_THAT(Heard(), ElementsAre("button down", "button begin", "button drag", "button up", "button end"));
}

TEST_F(PointerTest, APressClimbsToTheNearestHandlerAndNoFurther) {
    Add<Graphic>(button, "icon", {40, 40, 20, 20});
    Listen<Presses>(panel);
    auto& presses = Listen<Presses>(button);

    input.Push(PointerDown{kOnButton, kMouse, MouseButton::Right});
    // The press hits the icon, which spans 140 to 160, and the release at 180 misses it. Both
    // climb to the button, so it counts as a click, while pressed still names the icon.
    Send(PointerUp{kAlsoOnButton, kMouse, MouseButton::Right});
    EXPECT_THAT(Heard(), ElementsAre("button down", "button up", "button click"));
    EXPECT_EQ(presses.last.button, MouseButton::Right);
    EXPECT_EQ(presses.last.pressed->Name(), "icon");

    presses.SetEnabled(false);
    Tap(kOnButton);
    EXPECT_THAT(Heard(), ElementsAre("panel down", "panel up", "panel click"));
}

TEST_F(PointerTest, ADragThatANodeAboveTakesCancelsThePress) {
    Listen<Presses>(button);
    Listen<Drags>(panel);

    Send(PointerDown{kOnButton});
    // The release starts the panel's drag, which first cancels the button's press and so costs it
    // the click.
    Send(PointerUp{kAlsoOnButton});
    EXPECT_THAT(Heard(), ElementsAre("button down", "button up cancelled", "panel begin", "panel drag", "panel end"));
}

TEST_F(PointerTest, FingersAreRoutedApart) {
    auto& stick = Listen<Drags>(Add<Graphic>(root, "stick", {800, 0, 200, 200}).GetNode());
    Listen<Presses>(button);

    Send(PointerDown{{900, 100}, 0});
    Send(PointerMove{{900, 150}, 0});
    // Finger 1 taps while finger 0 is still dragging, and neither ends the other's gesture.
    Tap(kOnButton, 1);
    Send(PointerUp{{900, 150}, 0});
    EXPECT_THAT(Heard(),
                ElementsAre("stick begin", "stick drag", "button down", "button up", "button click", "stick end"));
    EXPECT_EQ(stick.last.pointer, 0);
}

TEST_F(PointerTest, NoGestureIsLeftOpen) {
    Listen<Presses>(button);
    Listen<Drags>(button);
    // The last entry presses a pointer that is already down, which has to close the old gesture as
    // well.
    const std::function<void()> interruptions[] = {
        [&] { panel.SetShown(false); },
        [&] { input.Push(ReleaseAll{}); },
        [&] { input.Push(PointerDown{kOnPanel}); },
    };
    for (const auto& interrupt : interruptions) {
        Send(PointerDown{kOnButton});
        Send(PointerMove{kAlsoOnButton});
        Heard();
        interrupt();
        RunFrames();
        EXPECT_THAT(Heard(), ElementsAre("button up cancelled", "button end cancelled"));

        panel.SetShown(true);
        // The cancel has closed the gesture, so the real release must bring nothing.
        Send(PointerUp{kOnButton});
        EXPECT_THAT(Heard(), IsEmpty());
    }
}

TEST_F(PointerTest, ATargetThatIsPooledOrDestroyedHearsNoMore) {
    Listen<Presses>(button);
    Listen<Drags>(button);
    // Targets that are gone do not even hear a cancel. Destroying the panel comes last, because
    // the button goes with it and the loop needs it until then.
    const std::function<void()> removals[] = {[&] { button.ExpireSubtreeRefs(); }, [&] { panel.Destroy(); }};
    for (const auto& remove : removals) {
        Send(PointerDown{kOnButton});
        Send(PointerMove{kAlsoOnButton});
        Heard();
        remove();
        RunFrames();
        Send(PointerUp{kOnButton});
        EXPECT_THAT(Heard(), IsEmpty());
    }
}

TEST_F(PointerTest, EveryHandlerOfANodeHearsAClickWhateverTheFirstDoes) {
    // Hiding the panel and throwing could each keep the click from the second handler. It must
    // hear it all the same, and the error is logged with the node's path.
    Listen<Presses>(button).react = [&](std::string_view what) {
        if (what != "click") return;
        panel.SetShown(false);
        throw std::runtime_error("broken");
    };
    Listen<Presses>(button);

    Tap(kOnButton);
    EXPECT_EQ(std::ranges::count(Heard(), "button click"), 2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("canvas/panel/button: broken")));
}

TEST_F(PointerTest, HoveringFollowsThePointerAndWhatMovesUnderIt) {
    Listen<Hovers>(panel);
    Listen<Hovers>(button);

    // A finger hovers just while it is down, so its tap ends with two exits.
    Tap(kOnButton, 0);
    EXPECT_THAT(Heard(), ElementsAre("button enter", "panel enter", "button exit", "panel exit"));

    Send(PointerMove{kOnPanel});
    // Moving onto the child gives the panel no exit, since the pointer is still within it.
    Send(PointerMove{kOnButton});
    EXPECT_THAT(Heard(), ElementsAre("panel enter", "button enter"));
    button.SetShown(false);
    RunFrames();
    EXPECT_THAT(Heard(), ElementsAre("button exit"));
}

TEST_F(PointerTest, QuickPressesInOnePlaceAreCounted) {
    auto& presses = Listen<Presses>(button);
    const auto countOfTap = [&](Vec2 point) {
        Tap(point);
        return presses.last.pressCount;
    };

    EXPECT_EQ(countOfTap(kOnButton), 1);
    EXPECT_EQ(countOfTap(kOnButton), 2);
    // A press 30 units away starts the count again, and so does a pause of one second.
    EXPECT_EQ(countOfTap(kAlsoOnButton), 1);
    RunSeconds(1);
    EXPECT_EQ(countOfTap(kAlsoOnButton), 1);
}

TEST_F(PointerTest, WhatWentDownShowsForOneFrame) {
    input.Push(PointerDown{kOnButton, kMouse, MouseButton::Right});
    input.Push(PointerDown{kOnPanel, 0});
    input.Push(KeyDown{Key::F1});
    // F1 goes down and up within one frame and must still show as having gone down, though not as
    // held.
    input.Push(KeyUp{Key::F1});
    Send(KeyDown{Key::W});
    EXPECT_TRUE(input.WentDown(MouseButton::Right));
    EXPECT_FALSE(input.WentDown(MouseButton::Left));
    // The finger's press on the panel must not move the mouse.
    EXPECT_EQ(input.MousePosition(), kOnButton);
    EXPECT_EQ(input.NewPresses().back().position, kOnPanel);
    EXPECT_TRUE(input.WentDown(Key::F1));
    EXPECT_FALSE(input.IsHeld(Key::F1));

    // W is still held, so this repeat is no new press.
    Send(KeyDown{Key::W});
    EXPECT_FALSE(input.WentDown(Key::W));
    EXPECT_THAT(input.NewPresses(), IsEmpty());
    EXPECT_TRUE(input.IsHeld(Key::W) && input.IsHeld(MouseButton::Right));

    Send(ReleaseAll{});
    EXPECT_FALSE(input.IsHeld(Key::W) || input.IsHeld(MouseButton::Right));
}

}  // namespace
}  // namespace engine
