/*
 * Interpolates a creature between two points by elapsed time, scaled with a speed-up. OnStart
 * takes the source from the unit itself, whereas the OnMoving methods are given it, since they
 * re-aim a move without a new OnStart.
 */
#include "gameCore/actors/behaviours/BehaviourMove.h"

#include <glm/common.hpp>

namespace game {

// A time of 0.5 gives 0.5 / 0.45 = 1.11, so `passTime` reaches 0.5 after 0.45 of real time.
float BehaviourMove::CatchUpAcceleration(float time) {
    return time > delayModifyTime ? time / (time - delayModifyTime) : 1;
}

void BehaviourMove::InitMove(engine::Vec2 p, engine::Vec2 d, float time) {
    dstPos = p;
    dstDir = d;
    moveTime = time;
    passTime = 0;
    timeAcceleration = CatchUpAcceleration(time);
}

void BehaviourMove::InitStop(engine::Vec2 p, engine::Vec2 d) {
    dstPos = p;
    dstDir = d;
    moveTime = delayModifyTime;
    passTime = 0;
    timeAcceleration = 1;
}

void BehaviourMove::OnMovingUpdate(engine::Vec2 sp, engine::Vec2 dp, engine::Vec2 d, float time) {
    srcPos = sp;
    InitMove(dp, d, time);
}

void BehaviourMove::OnMovingStop(engine::Vec2 sp, engine::Vec2 dp, engine::Vec2 d) {
    srcPos = sp;
    InitStop(dp, d);
}

bool BehaviourMove::OnStart(CEntity& actor) {
    if (dstPos == actor.Position()) return false;
    srcPos = actor.Position();
    actor.Avatar().PlayAnim(GameAvatar::AnimState::Run);
    return true;
}

bool BehaviourMove::OnUpdate(CEntity& actor, float dt) {
    passTime += timeAcceleration * dt;
    // The first test also keeps zero out of the division below.
    if (moveTime <= 0 || passTime >= moveTime) {
        actor.SetPosition(dstPos);
        actor.SetDirection(dstDir);
        return true;
    }
    actor.SetPosition(glm::mix(srcPos, dstPos, passTime / moveTime));
    actor.SetDirection(dstDir);
    return false;
}

}  // namespace game
