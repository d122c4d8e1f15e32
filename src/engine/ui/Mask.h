#pragma once

#include "engine/ui/CanvasElement.h"

namespace engine {

/// Nothing on or below its node is drawn or hit outside the node's rectangle. Masks inside it narrow that further;
/// a Canvas inside it escapes. A turned mask clips to the upright box around it.
class Mask : public CanvasElement {
public:
    DAVO_FIELDS(Mask);

private:
    void Restrict(Surroundings& surroundings) const override;
};

}  // namespace engine
