#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {

/// Marks the node from which sounds at a point are heard. Of several, the one that was enabled last counts.
class AudioListener : public Component {
protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    DAVO_FIELDS(AudioListener)
};

}  // namespace engine
