#pragma once

#include "gameCore/actors/behaviours/BehaviourPool.h"

namespace game {

/// Standing about. Another player's role loads one changed layer of its figure a frame meanwhile.
class BehaviourIdle final : public SharedBehaviour<BehaviourIdle> {
public:
    bool OnStart(CEntity& actor) override;
    bool OnUpdate(CEntity& actor, float dt) override;
};

}  // namespace game
