#pragma once

#include "gameCore/actors/behaviours/BehaviourPool.h"

namespace game {

/// The flinch of an idle creature that a skill hits, played once.
class BehaviourInjury final : public SharedBehaviour<BehaviourInjury> {
public:
    bool OnStart(CEntity& actor) override;
    bool OnUpdate(CEntity& actor, float dt) override;
};

}  // namespace game
