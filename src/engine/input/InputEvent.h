#pragma once

#include <string>
#include <variant>

#include "engine/base/Math.h"
#include "engine/input/Key.h"

namespace engine {

/// The mouse, or a finger numbered from 0.
using PointerId = int;
inline constexpr PointerId kMouse = -1;

/// A finger counts as the left button.
enum class MouseButton : std::uint8_t { Left, Right, Middle };

// What a device or a test reports. Positions are in screen pixels from the bottom-left corner.

struct PointerDown {
    Vec2 position{0};
    PointerId pointer = kMouse;
    MouseButton button = MouseButton::Left;
};

struct PointerMove {
    Vec2 position{0};
    PointerId pointer = kMouse;
};

struct PointerUp {
    Vec2 position{0};
    PointerId pointer = kMouse;
    MouseButton button = MouseButton::Left;
};

struct WheelTurn {
    Vec2 position{0};
    /// Positive asks to see what lies further right and further up.
    Vec2 notches{0};
};

/// For a key that is held already, this is its repeat.
struct KeyDown {
    Key key = Key::None;
};

struct KeyUp {
    Key key = Key::None;
};

/// Finished text, from the keyboard or an input method. It replaces the composition.
struct TextTyped {
    std::string text;
};

/// What an input method is putting together; empty when it has given up.
struct TextComposed {
    std::string text;
    /// In characters from the start of the text.
    int caret = 0;
};

/// The window no longer hears the devices: every key is let go and every gesture cancelled.
struct ReleaseAll {};

using InputEvent =
    std::variant<PointerDown, PointerMove, PointerUp, WheelTurn, KeyDown, KeyUp, TextTyped, TextComposed, ReleaseAll>;

}  // namespace engine
