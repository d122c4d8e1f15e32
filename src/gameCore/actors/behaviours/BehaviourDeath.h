#pragma once

#include "gameCore/actors/behaviours/BehaviourPool.h"

namespace game {

/// A unit that is dead already when it comes into view: it lies at once, without a sound.
class BehaviourDeath final : public SharedBehaviour<BehaviourDeath> {
public:
    float GetZBaseOrder() override;
    bool OnStart(CEntity& actor) override;
    bool OnUpdate(CEntity& actor, float dt) override;
    bool IsReplaceBySpecialMove() override { return false; }
};

}  // namespace game
