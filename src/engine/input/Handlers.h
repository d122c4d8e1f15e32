#pragma once

#include <string_view>

#include "engine/base/Ref.h"
#include "engine/input/InputEvent.h"

/// The interfaces through which components hear input.
///
/// A pointer's event starts at the node that was hit and climbs to the nearest one with an active handler of its kind.
/// All such handlers of that node get it. A handler may hide or destroy anything; one that throws is logged.
namespace engine {

class Node;

/// Positions are in screen pixels from the bottom-left corner.
struct PointerEvent {
    /// The left mouse button or a finger.
    bool IsPrimary() const { return button == MouseButton::Left; }

    PointerId pointer = kMouse;
    MouseButton button = MouseButton::Left;
    Vec2 position{0};
    /// Since the previous move.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// What was hit when the pointer went down.
    Ref<Node> pressed;
    /// 2 for the second of two quick presses in one place, and so on.
    int pressCount = 0;
    /// The press or the drag ends although the player has not let go.
    bool isCancelled = false;
};

/// One press gives down, any drags, and then up, click and end of drag in that order.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Follows every down: wherever the pointer is, and cancelled when the handler was hidden or the drag went to
    /// another node.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// Released over the node that took the down, even after a drag of that node's own.
    virtual void OnClick(const PointerEvent& /*event*/) {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    /// False leaves this drag to the nodes above.
    virtual bool TakesDrag(const PointerEvent& /*event*/) const { return true; }
    /// Whether the first movement starts the drag, however far below the threshold it is.
    virtual bool DragsAtOnce() const { return false; }

    /// A pointer went down on it or on something inside it; a drag may follow.
    virtual void OnGrab(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    /// Follows every begin, cancelled when the handler was hidden.
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(const WheelTurn& turn) = 0;

protected:
    ~WheelHandler() = default;
};

/// Told on the node that is hit and on every node above it. A finger leaves when it is lifted.
class HoverHandler {
public:
    virtual void OnPointerEnter(PointerId pointer) = 0;
    virtual void OnPointerExit(PointerId pointer) = 0;

protected:
    ~HoverHandler() = default;
};

/// Lets its node have the focus, by a press or by Tab.
class FocusHandler {
public:
    /// The node takes the focus only when all its handlers agree.
    virtual bool TakesFocus() const { return true; }
    virtual void OnFocusGained() = 0;
    /// Before the down that takes the focus away is delivered; also when the node was hidden.
    virtual void OnFocusLost() = 0;

protected:
    ~FocusHandler() = default;
};

struct KeyEvent {
    Key key = Key::None;
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool isRepeat = false;
};

/// Hears the keyboard while its node has the focus.
class KeyHandler {
public:
    /// True when it has used the key. A Tab that no handler uses moves the focus on.
    virtual bool OnKeyDown(const KeyEvent& event) = 0;
    virtual void OnTextTyped(std::string_view /*text*/) {}
    virtual void OnTextComposed(const TextComposed& /*composition*/) {}

protected:
    ~KeyHandler() = default;
};

}  // namespace engine
