#pragma once

#include "engine/base/Math.h"
#include "gameCore/actors/behaviours/BehaviourPool.h"

namespace game {

/// Another player's walk or run. When its time is up it waits where it got to, still moving its legs, for the next
/// walk message to re-aim it, so that a player's walk messages chain without a stop. It ends only at a stop message or
/// when something else is queued.
class BehaviourMoveForOtherPlayer final : public PooledBehaviour<BehaviourMoveForOtherPlayer> {
public:
    /// The time of a stop merged into a queued move.
    static constexpr float delayModifyTime = 0.02F;
    /// The time of the slide to a stop while moving.
    static constexpr float kStopSlideTime = 0.05F;

    /// Comes without the stop mark of its last use.
    static BehaviourMoveForOtherPlayer& Aquire();

    /// A move from wherever the role stands when it starts. A walk message means the walk goes on.
    void InitMove(engine::Vec2 p, engine::Vec2 d, float time, bool isWalk);
    /// Ends the queued move at the stop.
    void InitStop(engine::Vec2 p, engine::Vec2 d);
    /// Re-aims the running move from `sp`; a change between walking and running shows at once.
    void OnMovingUpdate(CEntity& actor, engine::Vec2 sp, engine::Vec2 dp, engine::Vec2 d, float time, bool isWalk);
    /// The running move slides to the stop and ends there.
    void OnMovingStop(engine::Vec2 sp, engine::Vec2 dp, engine::Vec2 d);
    void ResetMoveTime(float time);

    float GetZBaseOrder() override { return 0; }
    bool OnStart(CEntity& actor) override;
    bool OnUpdate(CEntity& actor, float dt) override;
    bool IsReplaceBySpecialMove() override { return true; }

    engine::Vec2 srcPos{0};
    engine::Vec2 dstPos{0};
    float moveTime = 0;
    float passTime = 0;
    float timeAcceleration = 1;
    engine::Vec2 dstDir{0};
    /// The server has said where the walk ends.
    bool isRemoteFinished = false;
    bool isWalking = false;
};

}  // namespace game
