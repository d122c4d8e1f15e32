#pragma once

#include <optional>
#include <vector>

#include "engine/input/Handlers.h"
#include "engine/input/Recipients.h"

namespace engine {

/// Turns the downs, moves and ups of all pointers into presses, clicks, drags and hovering. A part of Input, which
/// tells it what each event has hit.
class PointerRouter {
public:
    float DragThreshold() const { return mDragThreshold; }
    void SetDragThreshold(float pixels) { mDragThreshold = pixels; }

    void Press(const PointerDown& down, Node* hit);
    void Move(const PointerMove& move);
    void Release(const PointerUp& up, Node* hit);
    void Hover(PointerId pointer, Node* hit);

    void Cancel(PointerId pointer, MouseButton button);
    /// Ends the presses and drags whose handlers no longer show.
    void CancelHidden();
    void CancelAll();

    /// The fingers that are down, and where.
    template <class Visit>
    void ForEachFinger(Visit visit) const {
        for (const Gesture& gesture : mGestures) {
            if (gesture.event.pointer != kMouse) visit(gesture.event.pointer, gesture.event.position);
        }
    }

private:
    /// One button or finger, from down to up.
    struct Gesture {
        PointerEvent event;
        Recipients<PressHandler> press;
        Recipients<DragHandler> drag;
        bool hasDragged = false;
    };

    struct Hovered {
        bool operator==(const Hovered&) const = default;

        PointerId pointer;
        Ref<Component> handler;
    };

    struct LastPress {
        PointerDown down;
        double time;
        int count;
    };

    int CountPress(const PointerDown& down);
    std::optional<Gesture> Take(PointerId pointer, MouseButton button);
    void TryBeginDrag(Gesture& gesture) const;
    static void CancelPress(Gesture& gesture);
    static void CancelDrag(Gesture& gesture);

    float mDragThreshold = 10;
    std::vector<Gesture> mGestures;
    std::vector<Hovered> mHovered;
    std::vector<Hovered> mNowHovered;
    std::optional<LastPress> mLastPress;
};

}  // namespace engine
