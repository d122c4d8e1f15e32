/*
 * Multiplies its opacity into the surroundings it is given, and can only take pointer input away
 * from them.
 */
#include "engine/ui/GroupOpacity.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {

DAVO_COMPONENT(GroupOpacity, CanvasElement);

void GroupOpacity::Restrict(Surroundings& surroundings) const {
    surroundings.opacity *= Clamp01(mOpacity);
    surroundings.takesPointer &= mTakesPointer;
}

}  // namespace engine
