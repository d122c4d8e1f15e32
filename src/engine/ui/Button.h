/*
 * A control that turns an accepted click into an event.
 */
#pragma once

#include "engine/ui/Control.h"

namespace engine {

class Button : public Control {
public:
    void OnClick(const PointerEvent& event) override;

    Event<> onClick;

    DAVO_FIELDS(Button, onClick);
};

}  // namespace engine
