/*
 * Interpolates another player's role from `srcPos` to `dstPos`, then holds until
 * `isRemoteFinished` is set or another behaviour is queued. The Init methods prepare a move whose
 * source OnStart fills in; the OnMoving methods re-aim one already running, so they set the source
 * themselves. All of them restart `passTime`, which OnUpdate advances.
 */
#include "gameCore/actors/behaviours/BehaviourMoveForOtherPlayer.h"

#include <glm/common.hpp>

namespace game {
namespace {

GameAvatar::AnimState Gait(bool isWalking) {
    return isWalking ? GameAvatar::AnimState::Walk : GameAvatar::AnimState::Run;
}

}  // namespace

BehaviourMoveForOtherPlayer& BehaviourMoveForOtherPlayer::Aquire() {
    auto& move = PooledBehaviour::Aquire();
    // A pooled object may still carry true from an earlier InitStop or OnMovingStop.
    move.isRemoteFinished = false;
    return move;
}

void BehaviourMoveForOtherPlayer::InitMove(engine::Vec2 p, engine::Vec2 d, float time, bool isWalk) {
    moveTime = time;
    isWalking = isWalk;
    passTime = 0;
    dstPos = p;
    dstDir = d;
    isRemoteFinished = false;
}

void BehaviourMoveForOtherPlayer::InitStop(engine::Vec2 p, engine::Vec2 d) {
    isRemoteFinished = true;
    dstPos = p;
    moveTime = delayModifyTime;
    passTime = 0;
    dstDir = d;
}

void BehaviourMoveForOtherPlayer::OnMovingUpdate(CEntity& actor, engine::Vec2 sp, engine::Vec2 dp, engine::Vec2 d,
                                                 float time, bool isWalk) {
    srcPos = sp;
    dstPos = dp;
    dstDir = d;
    // The animation is played only on a change, so that messages of the same gait do not request
    // it again.
    if (isWalk != isWalking) {
        isWalking = isWalk;
        actor.Avatar().PlayAnim(Gait(isWalking));
    }
    passTime = 0;
    moveTime = time;
    isRemoteFinished = false;
}

void BehaviourMoveForOtherPlayer::OnMovingStop(engine::Vec2 sp, engine::Vec2 dp, engine::Vec2 d) {
    srcPos = sp;
    dstPos = dp;
    moveTime = kStopSlideTime;
    passTime = 0;
    dstDir = d;
    isRemoteFinished = true;
}

void BehaviourMoveForOtherPlayer::ResetMoveTime(float time) {
    moveTime = time;
    passTime = 0;
}

bool BehaviourMoveForOtherPlayer::OnStart(CEntity& actor) {
    if (dstPos == actor.Position()) return false;
    srcPos = actor.Position();
    actor.Avatar().PlayAnim(Gait(isWalking));
    return true;
}

bool BehaviourMoveForOtherPlayer::OnUpdate(CEntity& actor, float dt) {
    passTime += dt;
    if (moveTime > 0 && passTime < moveTime) {
        actor.SetPosition(glm::mix(srcPos, dstPos, passTime / moveTime));
        actor.SetDirection(dstDir);
        return false;
    }
    // Holding leaves the role at its last interpolated point, not at `dstPos`: with `moveTime` 0.2
    // and `passTime` going from 0.18 to 0.21, it waits at 90 percent of the way.
    if (actor.BehaviourSequenceSize() == 0 && !isRemoteFinished) return false;
    actor.SetPosition(dstPos);
    actor.SetDirection(dstDir);
    return true;
}

}  // namespace game
