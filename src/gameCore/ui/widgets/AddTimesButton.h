#pragma once

#include <cstdint>

#include "engine/base/Event.h"
#include "engine/input/Handlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace game {

/// A plus or minus button that fires once on a tap, and again and again while it is held.
class AddTimesButton : public engine::Component, public engine::PressHandler {
public:
    engine::Event<> onAddOnceEvent;
    /// Seconds held before the first repeat, and between later ones.
    float trigEventTimeSpanFirst = 0.5F;
    float trigEventTimeSpan = 0.1F;

    void InvokeAddEvent();
    /// Fires since the last press.
    std::int32_t InvokeAddEventTimes() const { return invokeAddEventTimes; }

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnClick(const engine::PointerEvent& event) override;

private:
    void OnUpdate() override;

    bool isPointerDown = false;
    bool hadTrigEvent = false;
    float trigEventWait = 0;
    std::int32_t invokeAddEventTimes = 0;

    DAVO_FIELDS(AddTimesButton, onAddOnceEvent, trigEventTimeSpanFirst, trigEventTimeSpan);
};

}  // namespace game
