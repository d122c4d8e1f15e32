#pragma once

#include "gameCore/actors/behaviours/BehaviourPool.h"

namespace game {

/// A unit that dies now: it falls with its death sound and lies until the server revives it.
class BehaviourDead final : public SharedBehaviour<BehaviourDead> {
public:
    float GetZBaseOrder() override;
    bool OnStart(CEntity& actor) override;
    bool OnUpdate(CEntity& actor, float dt) override;
    bool IsReplaceBySpecialMove() override { return false; }
};

}  // namespace game
