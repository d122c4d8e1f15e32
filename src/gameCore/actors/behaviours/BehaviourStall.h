#pragma once

#include "gameCore/actors/behaviours/BehaviourPool.h"

namespace game {

/// A role at its stall, under its name plate, until it closes the stall.
class BehaviourStall final : public SharedBehaviour<BehaviourStall> {
public:
    bool OnStart(CEntity& actor) override;
    bool OnUpdate(CEntity& actor, float dt) override;
};

}  // namespace game
