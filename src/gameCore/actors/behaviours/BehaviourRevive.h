#pragma once

#include "engine/base/Math.h"
#include "gameCore/actors/behaviours/BehaviourPool.h"

namespace game {

/// A unit back on its feet where the server revived it.
class BehaviourRevive final : public PooledBehaviour<BehaviourRevive> {
public:
    static BehaviourRevive& Aquire(engine::Vec2 p);
    void Init(engine::Vec2 p) { dstPos = p; }

    float GetZBaseOrder() override { return 0; }
    bool OnStart(CEntity& actor) override;
    bool OnUpdate(CEntity& actor, float dt) override;
    bool IsReplaceBySpecialMove() override { return false; }

    engine::Vec2 dstPos{0};
};

}  // namespace game
