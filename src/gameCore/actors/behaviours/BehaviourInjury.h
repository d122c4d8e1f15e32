#pragma once

#include "gameCore/actors/behaviours/BehaviourPool.h"

namespace game {

/// The flinch of an idle creature that a skill hits, played once.
class BehaviourInjury final : public SharedBehaviour<BehaviourInjury> {
public:
    float GetZBaseOrder() override;
    bool OnStart(CEntity& actor) override;
    bool OnUpdate(CEntity& actor, float dt) override;
    bool IsReplaceBySpecialMove() override { return false; }
};

}  // namespace game
