#pragma once

#include "gameCore/actors/behaviours/BehaviourPool.h"

namespace game {

/// The relaxed stance, played once.
class BehaviourRelax final : public SharedBehaviour<BehaviourRelax> {
public:
    bool OnStart(CEntity& actor) override;
    bool OnUpdate(CEntity& actor, float dt) override;
};

}  // namespace game
