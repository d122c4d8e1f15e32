#pragma once

#include "engine/input/Input.h"
#include "engine/support/ScreenTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Toolkit.h"

namespace test {

/// A canvas on a screen, and a player's hands. Points are screen pixels from the bottom-left corner; at the default
/// size a unit of the canvas is one pixel. Each gesture pushes its events into Input and runs the frames it takes.
class UiTest : public ScreenTest {
protected:
    explicit UiTest(engine::IVec2 size = engine::Screen::kDefaultSize);

    /// A child that covers `area`, which counts from the parent's bottom-left corner. Its pivot is in the middle.
    static engine::RectNode& AddRect(engine::Node& parent, std::string name, const engine::Rect& area);

    /// Such a child with a T on it.
    template <class T>
    static T& Add(engine::Node& parent, std::string name, const engine::Rect& area) {
        return AddRect(parent, std::move(name), area).AddComponent<T>();
    }

    static engine::Rect ScreenRectOf(const engine::RectNode& node);
    static engine::Vec2 MiddleOf(const engine::RectComponent& component);

    /// Pushes the event and runs a frame.
    void Send(const engine::InputEvent& event);
    void Tap(engine::Vec2 point, engine::PointerId pointer = engine::kMouse);
    void Tap(const engine::RectComponent& target) { Tap(MiddleOf(target)); }
    /// Presses, moves in eight frames, and lets go while still moving.
    void Drag(engine::Vec2 from, engine::Vec2 to, engine::PointerId pointer = engine::kMouse);
    /// Presses and releases the key while the others are held.
    void PressKey(engine::Key key, std::initializer_list<engine::Key> held = {});
    void Type(std::string text) { Send(engine::TextTyped{std::move(text)}); }

    engine::Input input;
    engine::Toolkit toolkit{input};
    engine::Camera& camera = AddRoot("camera").AddComponent<engine::Camera>();
    engine::RectNode& root = AddRoot<engine::RectNode>("canvas");
    engine::Canvas& canvas = root.AddComponent<engine::Canvas>();
};

}  // namespace test
