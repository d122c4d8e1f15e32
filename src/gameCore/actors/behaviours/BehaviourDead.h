#pragma once

#include "gameCore/actors/behaviours/BehaviourPool.h"
#include "gameCore/app/Constants.h"

namespace game {

/// A unit that dies now: it falls with its death sound and lies until the server revives it.
class BehaviourDead final : public SharedBehaviour<BehaviourDead> {
public:
    static constexpr float kZBaseOrder = Constants::kUnitDeadZOrder;

    bool OnStart(CEntity& actor) override;
    bool OnUpdate(CEntity& actor, float dt) override;
};

}  // namespace game
