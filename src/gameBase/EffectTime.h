#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class Animator;
}  // namespace engine

namespace gamebase {

/// The timing of an effect, on its template: how long it lasts and when it lets go of its target. The animators below
/// it play the effect, so they are what its playing speed drives.
class EffectTime : public engine::Component {
public:
    /// Sets the speed of every animator below the effect's node that shows. They are gathered at the first speed
    /// other than 1, and kept.
    void SetPlaySpeed(float speed);

    /// Seconds that the effect lasts; 0 or less means it has no end of its own.
    float duration = 1;
    /// Seconds after the start at which it stops following its target; 0 or less means never.
    float bindTargetTime = 1;

private:
    std::vector<engine::Ref<engine::Animator>> mPlayers;
    bool mHasCollected = false;

    DAVO_FIELDS(EffectTime, duration, bindTargetTime);
};

}  // namespace gamebase
