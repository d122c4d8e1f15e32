/*
 * Moves the player locally step by step and tells the server about it through a small outbox. A
 * step either meets something, and the real position is queued, or goes freely, and a predicted
 * end of the walk is queued only when the last prediction no longer fits. Walks, stops and casts
 * gather in playerSyncOpration, and PlayerSyncLocalOpration sends them in order once the gap
 * between sends has passed. A stop clears the prediction, so the next step announces itself anew.
 */
#include <algorithm>
#include <cmath>

#include "engine/base/Clock.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layer.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/world/CDirectionHelper.h"

// The player's own movement and how the server hears of it.

namespace game {
namespace {

/// A walk goes at this share of the running speed.
constexpr float kWalkingPace = 0.5F;

float StepLength(float moveSpeed, float dt, bool isWalking) {
    return moveSpeed * dt * (isWalking ? kWalkingPace : 1.0F);
}

}  // namespace

// The outbox.

void CPlayerEntity::SyncOpration::Append(Kind kind) {
    const auto end = mList.begin() + static_cast<std::ptrdiff_t>(mCount);
    const auto found = std::find(mList.begin(), end, kind);
    // A kind that is already waiting is taken out and put at the end, so each kind appears at most
    // once. Walk and cast followed by a new walk become cast and walk, and the server hears of the
    // newest walk last.
    if (found != end) {
        std::move(found + 1, end, found);
        --mCount;
    }
    mList[mCount++] = kind;
}

void CPlayerEntity::SyncOpration::PushWalk(float px, float py, float pz, float fx, float fz, std::int32_t mapId,
                                           std::int32_t instanceId, bool isWalking) {
    // There is a single message per kind, so a newer walk overwrites one that hasn't been sent
    // yet.
    mWalk.dstPos0 = px;
    mWalk.dstPos1 = py;
    mWalk.dstPos2 = pz;
    mWalk.faceTo0 = fx;
    mWalk.faceTo1 = fz;
    mWalk.dwMapID = mapId;
    mWalk.dwInstanceID = instanceId;
    mWalk.bIsWalk = isWalking;
    Append(Kind::walk);
}

void CPlayerEntity::SyncOpration::PushStand(float px, float py, float pz, float fx, float fz, std::int32_t mapId,
                                            std::int32_t instanceId) {
    mStand.curPos0 = px;
    mStand.curPos1 = py;
    mStand.curPos2 = pz;
    mStand.faceTo0 = fx;
    mStand.faceTo1 = fz;
    mStand.dwMapID = mapId;
    mStand.dwInstanceID = instanceId;
    Append(Kind::stand);
}

void CPlayerEntity::SyncOpration::PushCast(std::int32_t castId, std::int32_t targetId, float x, float y, float z,
                                           float fx, float fz, std::int64_t skillConsumeItemId) {
    mCast.dwSkillID = castId;
    mCast.dwTargetRoleID = targetId;
    mCast.vDesPos0 = x;
    mCast.vDesPos1 = y;
    mCast.vDesPos2 = z;
    mCast.vFaceDir0 = fx;
    mCast.vFaceDir1 = fz;
    mCast.n64ItemId = skillConsumeItemId;
    Append(Kind::cast);
}

// Sends the waiting messages in their order and empties the outbox. False means that nothing was
// waiting. `castSkillId` names the cast that left, or is 0 without one.
bool CPlayerEntity::SyncOpration::SyncLocalToRemote(std::int32_t& castSkillId) {
    castSkillId = 0;
    if (mCount == 0) return false;
    for (std::size_t i = 0; i < mCount; ++i) {
        switch (mList[i]) {
            case Kind::walk: NetManager::Send(mWalk); break;
            case Kind::stand: NetManager::Send(mStand); break;
            case Kind::cast:
                NetManager::Send(mCast);
                castSkillId = mCast.dwSkillID;
                break;
        }
    }
    mCount = 0;
    return true;
}

// The walk predictor.

void CPlayerEntity::MoveSynchronizer::Update(engine::Vec2 start, engine::Vec2 dir, float distance) {
    s = start;
    e = start + dir * distance;
    d = dir;
}

void CPlayerEntity::MoveSynchronizer::Clear() {
    s = engine::Vec2(0);
    e = engine::Vec2(0);
    // The zero direction is the mark that nothing is announced: NeedUpdatePath then asks for a new
    // walk at once.
    d = engine::Vec2(0);
}

float CPlayerEntity::MoveSynchronizer::IgnoreToleranceValue(float v) const {
    // Offsets within the tolerance count as zero, so small drift on one axis doesn't look like
    // leaving the walk.
    return v > predictedTolerance || v < -predictedTolerance ? v : 0;
}

bool CPlayerEntity::MoveSynchronizer::NeedUpdatePath(engine::Vec2 p, engine::Vec2 dir, float or_) const {
    // Directions are compared exactly, so even a slight turn is announced.
    if (d == engine::Vec2(0) || d != dir) return true;
    // Both the announced end and the present point are measured from the walk's start, axis by
    // axis.
    const float ex = IgnoreToleranceValue(e.x - s.x);
    const float ey = IgnoreToleranceValue(e.y - s.y);
    const float px = IgnoreToleranceValue(p.x - s.x);
    const float py = IgnoreToleranceValue(p.y - s.y);
    // Behind the start, or past most of the walk, on either axis.
    if (ex * px < 0 || ey * py < 0) return true;
    // With an announced 10 along x and a share of 0.8, a player 9 along gives 9 > 8 and the walk
    // is renewed before its end is reached.
    if (std::abs(px) > std::abs(ex) * or_ || std::abs(py) > std::abs(ey) * or_) return true;
    if (ex == 0) return px != 0;
    if (ey == 0) return py != 0;
    // Off the announced line.
    return std::abs(std::abs(ex) * std::abs(py) - std::abs(ey) * std::abs(px)) > predictedTolerance;
}

// Steps.

MoveFlag CPlayerEntity::DoMoveDirectionBySpeed(CDirection dir, float dt, bool isWalking) {
    return DoMoveDirectionBySpeed(CDirectionHelper::ConvertValue(dir), dt, isWalking);
}

MoveFlag CPlayerEntity::DoMoveDirectionBySpeed(engine::Vec2 dir, float dt, bool isWalking) {
    // Without a move controller or a direction nothing moves, and no message is queued.
    MoveController* mover = mMoveController.Get();
    if (dir == engine::Vec2(0) || !mover) return MoveFlag::none;
    const float step = StepLength(moveSpeed, dt, isWalking);
    // Standing still announces nothing.
    if (!(step > 0)) return MoveFlag::none;

    MoveFlag flag = MoveFlag::none;
    const engine::Vec2 p = mover->Move(dir, step, flag);
    if (flag != MoveFlag::none) {
        // The step met something, so the prediction is void. The position really reached is
        // queued, and the next free step makes a new prediction.
        moveSync.Clear();
        SyncLocalMove(p, dir, isWalking);
    } else if (moveSync.NeedUpdatePath(p, dir, kPredictRenewShare)) {
        // Predicts a straight walk of full length and shortens it to where a circle of the body's
        // radius would hit the ground layer. Without physics or that layer the full length stands.
        float distance = kPredictDistance;
        engine::Physics* physics = engine::Physics::TryInstance();
        const auto ground = engine::Layer::Find("Ground");
        if (physics && ground) {
            // The map's own box lies under the player, so a collider that the cast starts in does not count.
            if (const auto hit =
                    physics->CircleCast(p, bodyRadius, dir, kPredictDistance, *ground, engine::StartInside::Misses)) {
                distance = hit->distance;
            }
        }
        moveSync.Update(p, dir, distance);
        // Sends the predicted end and not the present point, so that further steps along the same
        // line need no message.
        SyncLocalMove(moveSync.e, dir, isWalking);
    }
    OnPositionChanged(p);
    return flag;
}

// Takes one step toward the point and tells whether the distance left before it was shorter than
// the step: 0.3 left with a step of 0.5 gives 0.09 < 0.25, so true.
bool CPlayerEntity::DoMoveToBySpeed(engine::Vec2 dstPoint, float dt, bool isWalking, MoveFlag& moveFlag) {
    const engine::Vec2 v = dstPoint - Position();
    const float r2 = glm::dot(v, v);
    const float step = StepLength(moveSpeed, dt, isWalking);
    moveFlag = MoveFlag::none;
    // Already on the point there is no direction, and the division below would be by zero.
    if (r2 > 0) {
        const engine::Vec2 u = v / std::sqrt(r2);
        SetDirection(u);
        moveFlag = DoMoveDirectionBySpeed(u, dt, isWalking);
    }
    return r2 < step * step;
}

void CPlayerEntity::SyncLocalMove(engine::Vec2 p, engine::Vec2 d, bool isWalking) {
    playerSyncOpration.PushWalk(p.x, 0, p.y, d.x, d.y, mapId, mapInstanceId, isWalking);
}

void CPlayerEntity::SyncLocalStopMove() {
    const engine::Vec2 p = Position();
    const engine::Vec2 face = GetDirectionV2();
    playerSyncOpration.PushStand(p.x, 0, p.y, face.x, face.y, mapId, mapInstanceId);
    // A stop ends the announced walk: the next step the same way must be announced again.
    moveSync.Clear();
}

void CPlayerEntity::PlayerSyncLocalOpration(float dt) {
    // The timer runs up to the gap and is reset only by a send. With a gap of 0.1 and frames of
    // 0.04, three calls raise it to 0.12 and the fourth may send. After a quiet time the next
    // operation leaves without waiting.
    if (syncLocalWaitTimer < GAMECFG::Instance().syncGap) {
        syncLocalWaitTimer += dt;
        return;
    }
    std::int32_t castSkillId = 0;
    if (!playerSyncOpration.SyncLocalToRemote(castSkillId)) return;
    syncLocalWaitTimer = 0;
    // Stamped when the request leaves, which is the time that RequestCast measures its repeat gap
    // from.
    if (castSkillId != 0) preCastSkillTime[castSkillId] = engine::Clock::RealTimeFloat();
}

}  // namespace game
