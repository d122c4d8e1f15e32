#pragma once

#include "engine/base/Math.h"
#include "gameCore/actors/behaviours/BehaviourPool.h"

namespace game {

/// A creature's straight run to where the server says it goes. Later walk and stop messages re-aim it rather than
/// queue more moves. It runs slightly fast so that the unit arrives a little before the server's time.
class BehaviourMove final : public PooledBehaviour<BehaviourMove> {
public:
    /// How much earlier than the server's time a move arrives.
    static constexpr float delayModifyTime = 0.05F;

    /// The speed-up that makes a move of that time arrive delayModifyTime early; 1 for short moves.
    static float CatchUpAcceleration(float moveTime);

    /// A move from wherever the unit stands when it starts.
    void InitMove(engine::Vec2 p, engine::Vec2 d, float time);
    /// A short slide to the stop.
    void InitStop(engine::Vec2 p, engine::Vec2 d);
    /// Re-aims a running move from `sp`.
    void OnMovingUpdate(engine::Vec2 sp, engine::Vec2 dp, engine::Vec2 d, float time);
    void OnMovingStop(engine::Vec2 sp, engine::Vec2 dp, engine::Vec2 d);

    float GetZBaseOrder() override { return 0; }
    bool OnStart(CEntity& actor) override;
    bool OnUpdate(CEntity& actor, float dt) override;
    bool IsReplaceBySpecialMove() override { return true; }

    engine::Vec2 srcPos{0};
    engine::Vec2 dstPos{0};
    float moveTime = 0;
    float timeAcceleration = 1;
    float passTime = 0;
    engine::Vec2 dstDir{0};
};

}  // namespace game
