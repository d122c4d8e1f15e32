/*
 * Cuts the clip that it is handed down to its node's world bounds, or starts one from them.
 */
#include "engine/ui/Mask.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {

DAVO_COMPONENT(Mask, CanvasElement);

void Mask::Restrict(Surroundings& surroundings) const {
    const Rect bounds = GetRectNode().WorldBounds();
    surroundings.clip = surroundings.clip ? surroundings.clip->Intersection(bounds) : bounds;
}

}  // namespace engine
