/*
 * Follows each press as a gesture, found by its pointer and button, from the down to the up or a
 * cancel. The press handlers are fixed at the down, the drag handlers when a move starts a drag.
 * Whatever ends a gesture first takes it, or its recipients, out of mGestures and only then tells
 * the handlers, so a handler that sets off another cancel finds nothing left to end. Apart from
 * that, mHovered remembers which handlers each pointer has entered, so that only changes are
 * reported.
 */
#include "engine/input/PointerRouter.h"

#include <utility>

#include "engine/base/Clock.h"

namespace engine {
namespace {

constexpr double kRepeatedPressSeconds = 0.4;

// Marks a copy: a drag that goes on after its press was cancelled must not see isCancelled in the
// gesture's own event.
PointerEvent Cancelled(PointerEvent event) {
    event.isCancelled = true;
    return event;
}

void TellHover(const Ref<Component>& component, void (HoverHandler::*notice)(PointerId), PointerId pointer) {
    // The Ref is null when the component has been destroyed since it was entered; then there is
    // nobody to tell.
    if (component) Log::Guard([&] { (dynamic_cast<HoverHandler&>(*component).*notice)(pointer); });
}

}  // namespace

void PointerRouter::Press(const PointerDown& down, Node* hit) {
    Gesture& gesture = mGestures.emplace_back();
    gesture.event = {.pointer = down.pointer,
                     .button = down.button,
                     .position = down.position,
                     .pressPosition = down.position,
                     .pressed = hit,
                     .pressCount = CountPress(down)};
    gesture.press = Recipients<PressHandler>(FindHandlerNode<PressHandler>(hit));
    // Looked up before anyone is told, so an OnPointerDown that rearranges nodes does not change
    // which node is grabbed.
    const Recipients<DragHandler> grabbed(FindHandlerNode<DragHandler>(hit));

    gesture.press.Tell([&](PressHandler& handler) { handler.OnPointerDown(gesture.event); });
    grabbed.Tell([&](DragHandler& handler) { handler.OnGrab(gesture.event); });
}

void PointerRouter::Move(const PointerMove& move) {
    for (Gesture& gesture : mGestures) {
        PointerEvent& event = gesture.event;
        // Drops moves that lead nowhere, so the extra move that Input makes before each down and
        // up gives no OnDrag with a zero delta.
        if (event.pointer != move.pointer || event.position == move.position) continue;
        event.delta = move.position - event.position;
        event.position = move.position;

        // The move that starts a drag also reaches OnDrag, straight after OnBeginDrag.
        if (!gesture.hasDragged) TryBeginDrag(gesture);
        gesture.drag.Tell([&](DragHandler& handler) { handler.OnDrag(event); });
    }
}

void PointerRouter::Release(const PointerUp& up, Node* hit) {
    const auto gesture = Take(up.pointer, up.button);
    if (!gesture) return;

    // Decided before OnPointerUp, which may hide or move the nodes. When both sides are null,
    // press is empty and the click goes to nobody; so it is after a press that was cancelled.
    const bool clicks = FindHandlerNode<PressHandler>(hit) == gesture->press.GetNode();
    gesture->press.Tell([&](PressHandler& handler) { handler.OnPointerUp(gesture->event); });
    if (clicks) gesture->press.Tell([&](PressHandler& handler) { handler.OnClick(gesture->event); });
    gesture->drag.Tell([&](DragHandler& handler) { handler.OnEndDrag(gesture->event); });
}

// Compares the handlers from the hit node upwards with those entered earlier, and tells exits
// before enters. When the pointer goes from one child to its sibling, the first child's handlers
// hear an exit and the second's an enter, while those of the shared parent hear nothing.
void PointerRouter::Hover(PointerId pointer, Node* hit) {
    mNowHovered.clear();
    for (Node* node = hit; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            if (ActiveHandler<HoverHandler>(*component)) mNowHovered.push_back({pointer, component.get()});
        }
    }

    const auto holds = [](const auto& list, const Hovered& one) { return std::ranges::find(list, one) != list.end(); };
    std::erase_if(mHovered, [&](const Hovered& before) {
        if (before.pointer != pointer || holds(mNowHovered, before)) return false;
        TellHover(before.handler, &HoverHandler::OnPointerExit, pointer);
        return true;
    });
    for (const Hovered& now : mNowHovered) {
        if (holds(mHovered, now)) continue;
        mHovered.push_back(now);
        TellHover(now.handler, &HoverHandler::OnPointerEnter, pointer);
    }
}

void PointerRouter::Cancel(PointerId pointer, MouseButton button) {
    auto gesture = Take(pointer, button);
    if (!gesture) return;
    CancelPress(*gesture);
    CancelDrag(*gesture);
}

// Only the recipients are dropped. The gesture stays until its up, so a cancelled press can still
// turn into a drag.
void PointerRouter::CancelHidden() {
    for (Gesture& gesture : mGestures) {
        if (!gesture.press.IsAnyActive()) CancelPress(gesture);
        if (!gesture.drag.IsAnyActive()) CancelDrag(gesture);
    }
}

// Each Cancel removes a gesture and each Hover with null removes all entries of one pointer, so
// both lists shrink until they are empty.
void PointerRouter::CancelAll() {
    while (!mGestures.empty()) Cancel(mGestures.front().event.pointer, mGestures.front().event.button);
    while (!mHovered.empty()) Hover(mHovered.back().pointer, nullptr);
}

// Each press is compared with the one before it, not with the first of the series: presses in one
// place at 0, 0.3 and 0.6 seconds count 1, 2, 3, and one at 1.1 starts again at 1.
int PointerRouter::CountPress(const PointerDown& down) {
    const double now = Clock::RealTime();
    const bool repeats = mLastPress && mLastPress->down.button == down.button &&
                         now - mLastPress->time <= kRepeatedPressSeconds &&
                         glm::distance(mLastPress->down.position, down.position) <= mDragThreshold;
    mLastPress = {down, now, repeats ? mLastPress->count + 1 : 1};
    return mLastPress->count;
}

// Gives nothing for an up whose gesture was already cancelled or never began.
std::optional<PointerRouter::Gesture> PointerRouter::Take(PointerId pointer, MouseButton button) {
    const auto found = std::ranges::find_if(mGestures, [&](const Gesture& gesture) {
        return gesture.event.pointer == pointer && gesture.event.button == button;
    });
    if (found == mGestures.end()) return std::nullopt;
    Gesture gesture = std::move(*found);
    mGestures.erase(found);
    return gesture;
}

void PointerRouter::TryBeginDrag(Gesture& gesture) const {
    const PointerEvent& event = gesture.event;
    // Measured straight from the press, not along the path, and exactly the threshold is not
    // enough. With a threshold of 10, a drag at 6 pixels begins only if an accepting handler drags
    // at once, which is why the taker is sought first.
    bool isFarEnough = glm::distance(event.position, event.pressPosition) > mDragThreshold;
    Node* taker = FindHandlerNode<DragHandler>(event.pressed.Get(), [&](const DragHandler& handler) {
        if (!handler.TakesDrag(event)) return false;
        isFarEnough |= handler.DragsAtOnce();
        return true;
    });
    if (!taker || !isFarEnough) return;

    gesture.hasDragged = true;
    gesture.drag = Recipients<DragHandler>(taker);
    // A node that takes its own drag keeps its press and can still be clicked; a press on another
    // node ends before the drag begins.
    if (taker != gesture.press.GetNode()) CancelPress(gesture);
    gesture.drag.Tell([&](DragHandler& handler) { handler.OnBeginDrag(event); });
}

void PointerRouter::CancelPress(Gesture& gesture) {
    const auto press = std::exchange(gesture.press, {});
    press.Tell([&](PressHandler& handler) { handler.OnPointerUp(Cancelled(gesture.event)); });
}

void PointerRouter::CancelDrag(Gesture& gesture) {
    const auto drag = std::exchange(gesture.drag, {});
    drag.Tell([&](DragHandler& handler) { handler.OnEndDrag(Cancelled(gesture.event)); });
}

}  // namespace engine
