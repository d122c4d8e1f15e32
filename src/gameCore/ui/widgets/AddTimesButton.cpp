/*
 * Turns a press into one or more events. A press resets the state, OnUpdate fires repeats while
 * the pointer is down, and OnClick fires only if no repeat did.
 */
#include "gameCore/ui/widgets/AddTimesButton.h"

#include "engine/base/Clock.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

DAVO_COMPONENT(AddTimesButton, engine::Component);

void AddTimesButton::OnPointerDown(const engine::PointerEvent& /*event*/) {
    isPointerDown = true;
    hadTrigEvent = false;
    trigEventWait = 0;
    invokeAddEventTimes = 0;
}

void AddTimesButton::OnPointerUp(const engine::PointerEvent& /*event*/) {
    isPointerDown = false;
}

void AddTimesButton::OnClick(const engine::PointerEvent& /*event*/) {
    // Without this test, letting go after a hold could add one more.
    if (!hadTrigEvent) InvokeAddEvent();
}

void AddTimesButton::OnUpdate() {
    if (!isPointerDown) return;
    trigEventWait += engine::Clock::DeltaTime();
    const float span = hadTrigEvent ? trigEventTimeSpan : trigEventTimeSpanFirst;
    if (trigEventWait < span) return;
    hadTrigEvent = true;
    // The overshoot is dropped, so a frame fires at most once. With the default spans, repeats
    // come about 0.5, 0.6 and 0.7 seconds into the hold.
    trigEventWait = 0;
    InvokeAddEvent();
}

void AddTimesButton::InvokeAddEvent() {
    ++invokeAddEventTimes;
    onAddOnceEvent.Raise();
}

}  // namespace game
