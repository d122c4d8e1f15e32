/*
 * Raises an event for a click of the primary pointer while interactable.
 */
#include "engine/ui/Button.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {

DAVO_COMPONENT(Button, Control);

void Button::OnClick(const PointerEvent& event) {
    if (Accepts(event)) onClick.Raise();
}

}  // namespace engine
