/*
 * Turns a player's gestures into input events and frames. Tap, Drag and PressKey go through Send,
 * which runs a frame after its event, so that a press and its release fall into different frames.
 */
#include "engine/support/UiTest.h"

namespace test {

using namespace engine;

UiTest::UiTest(IVec2 size) : ScreenTest(size) {
    canvas.SetCamera(&camera);
}

RectNode& UiTest::AddRect(Node& parent, std::string name, const Rect& area) {
    auto& node = parent.AddChild<RectNode>(std::move(name));
    // Both anchors are the parent's bottom-left corner and the pivot is the middle, so the
    // position has to be the centre of the area.
    node.SetLayout({Vec2(0), Vec2(0), Vec2(0.5F), area.Center(), area.Size()});
    return node;
}

Rect UiTest::ScreenRectOf(const RectNode& node) {
    return LocalToScreen(node, node.GetRect());
}

Vec2 UiTest::MiddleOf(const RectComponent& component) {
    return ScreenRectOf(component.GetRectNode()).Center();
}

void UiTest::Send(const InputEvent& event) {
    input.Push(event);
    RunFrames();
}

void UiTest::Tap(Vec2 point, PointerId pointer) {
    Send(PointerDown{point, pointer});
    Send(PointerUp{point, pointer});
}

void UiTest::Drag(Vec2 from, Vec2 to, PointerId pointer) {
    constexpr int kSteps = 8;
    Send(PointerDown{from, pointer});
    for (int step = 1; step <= kSteps; ++step) {
        // Steps count from 1, so the last move lands on `to`: from 0 to 80 they stop at 10, 20 and
        // so on up to 80.
        Send(PointerMove{glm::mix(from, to, static_cast<float>(step) / kSteps), pointer});
    }
    Send(PointerUp{to, pointer});
}

void UiTest::PressKey(Key key, std::initializer_list<Key> held) {
    // The modifiers share a frame with the key and go down before it; they come up after it.
    for (const Key modifier : held) input.Push(KeyDown{modifier});
    Send(KeyDown{key});
    input.Push(KeyUp{key});
    for (const Key modifier : held) input.Push(KeyUp{modifier});
    RunFrames();
}

}  // namespace test
