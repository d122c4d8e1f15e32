#pragma once

#include "engine/base/Math.h"
#include "gameCore/actors/behaviours/BehaviourPool.h"

namespace game {

/// A stop at a spot and facing: the unit is put there at once.
class BehaviourStand final : public PooledBehaviour<BehaviourStand> {
public:
    static BehaviourStand& Aquire(engine::Vec2 p, engine::Vec2 d);
    void InitStand(engine::Vec2 p, engine::Vec2 d);

    float GetZBaseOrder() override { return 0; }
    /// Not when the unit stands there already, facing that way.
    bool OnStart(CEntity& actor) override;
    bool OnUpdate(CEntity& actor, float dt) override;
    bool IsReplaceBySpecialMove() override { return false; }

    engine::Vec2 dstPos{0};
    engine::Vec2 dstDir{0};
};

}  // namespace game
