#pragma once

#include "gameCore/actors/behaviours/BehaviourPool.h"
#include "gameCore/app/Constants.h"

namespace game {

/// A unit that is dead already when it comes into view: it lies at once, without a sound.
class BehaviourDeath final : public SharedBehaviour<BehaviourDeath> {
public:
    static constexpr float kZBaseOrder = Constants::kUnitDeadZOrder;

    bool OnStart(CEntity& actor) override;
    bool OnUpdate(CEntity& actor, float dt) override;
};

}  // namespace game
