/*
 * Plans a path over the map's grid and walks it point by point. Planning works in pixels and the
 * player's position is in units, so coordinates are scaled by 100 on the way in and by 0.01 on the
 * way out. The path is stored backwards, so a reached point is simply popped off the end. InitPath
 * only stores the destination, and entry does the planning.
 */
#include "gameCore/actors/states/PlayerMoveTo.h"

#include <cmath>

#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/world/GameAudioManager.h"
#include "gameCore/world/GameScene.h"
#include "gameCore/world/Tilemap/GameTilemap.h"
#include "gameCore/world/Tilemap/ITilemapNavigation.h"

namespace game {

namespace {

constexpr float kPixelsPerUnit = 100;
constexpr float kUnitsPerPixel = 0.01F;

const ITilemapNavigation* NavigationOf(const CPlayerEntity& player) {
    const GameScene* scene = player.Scene();
    const GameTilemap* tilemap = scene ? scene->TileMap() : nullptr;
    return tilemap ? tilemap->Navigation() : nullptr;
}

}  // namespace

PlayerMoveTo::PlayerMoveTo(CPlayerEntity& host) : AbstractState(host, kPriority, false) {
    mWayPoints.reserve(kWayPointsCapacity);
}

void PlayerMoveTo::InitPath(engine::Vec2 pos, float stopDistance) {
    mDstPos = pos;
    // Stored squared so that the arrival test needs no square root: 0.5 becomes 0.25.
    mSqrStoppingDistance = stopDistance * stopDistance;
}

void PlayerMoveTo::UpdatePath(engine::Vec2 pos, float stopDistance) {
    const engine::Vec2 moved = pos - mDstPos;
    // A shift of 0.05 gives 0.0025, below 0.01, and is dropped together with the new stopping
    // distance. Since mDstPos stays as it was, small shifts add up until they force a new plan.
    if (glm::dot(moved, moved) < kReplanDistance * kReplanDistance) return;
    InitPath(pos, stopDistance);
    ResetPath();
}

void PlayerMoveTo::ResetPath() {
    const ITilemapNavigation* nav = NavigationOf(host);
    if (!nav) {
        // A map without a grid has no way anywhere.
        mWayPoints.clear();
        mPathInvalid = true;
        return;
    }
    const engine::Vec2 from = host.Position() * kPixelsPerUnit;
    const engine::Vec2 to = mDstPos * kPixelsPerUnit;
    // The server may name a target anywhere, or nowhere at all: no way leads off the map.
    const RectInt area = nav->GetMapAreaRange();
    // A NaN coordinate fails these comparisons too, so it is turned away before the grid lookup
    // and the integer casts.
    const bool isOnTheMap = to.x >= static_cast<float>(area.x) && to.x <= static_cast<float>(area.x + area.width) &&
                            to.y >= static_cast<float>(area.y) && to.y <= static_cast<float>(area.y + area.height);
    if (!isOnTheMap) {
        mWayPoints.clear();
        mPathInvalid = true;
        return;
    }
    const engine::IVec2 start = nav->LocateGrid(from.x, from.y);
    const engine::IVec2 end = nav->LocateGrid(to.x, to.y);
    // Within one cell no search is needed: the destination itself, cut to whole pixels, is the
    // only point.
    if (start == end) {
        mWayPoints.clear();
        mWayPoints.emplace_back(static_cast<std::int32_t>(to.x), static_cast<std::int32_t>(to.y));
        mPathInvalid = false;
        return;
    }
    if (!nav->FindPath(start, end, mWayPoints)) {
        mPathInvalid = true;
        return;
    }
    // The last point is the start cell's centre, where the player already is.
    mWayPoints.pop_back();
    mPathInvalid = false;
}

void PlayerMoveTo::OnEnter() {
    ResetPath();
    host.Avatar().PlayAnim(GameAvatar::AnimState::Run);
    host.ResetMoveSynchronizer();
    GameAudioManager::Instance().StartMoveAudio();
    collisioningLastTime = 0;
}

void PlayerMoveTo::OnUpdate(float dt) {
    if (host.TryDoCast() || host.TryStartMove()) return;
    // The last point need not be the exact destination, so the path can run empty without the
    // stopping distance being met; the walk then ends here, one update later.
    if (mWayPoints.empty() || host.disableMove()) {
        collisioningLastTime = 0;
        host.SetState(CPlayerEntity::StateCode::idle);
        return;
    }
    // Taken before the move, which may pop the point and change the count. Arrival is tested on
    // the last leg only, so a path that passes close to the destination earlier is not cut short.
    const bool isLastLeg = mWayPoints.size() == 1;
    const engine::Vec2 target = engine::Vec2(mWayPoints.back()) * kUnitsPerPixel;
    MoveFlag flag = MoveFlag::none;
    if (host.DoMoveToBySpeed(target, dt, false, flag)) mWayPoints.pop_back();

    if (isLastLeg) {
        const engine::Vec2 left = mDstPos - host.Position();
        if (glm::dot(left, left) < mSqrStoppingDistance) {
            collisioningLastTime = 0;
            host.SetState(CPlayerEntity::StateCode::idle);
            return;
        }
    }
    if (!HasFlag(flag, MoveFlag::navBlocked)) {
        collisioningLastTime = 0;
        navMeshBlockLastTime = 0;
        return;
    }
    navMeshBlockLastTime += dt;
    if (navMeshBlockLastTime > kNavBlockReplanTime) {
        // Clearing the timer gives the new path its own full 5 s before the next planning.
        navMeshBlockLastTime = 0;
        ResetPath();
    }
    if (HasFlag(flag, MoveFlag::collisioningBlocked)) collisioningLastTime += dt;
}

void PlayerMoveTo::OnExit() {
    host.SyncLocalStopMove();
    GameAudioManager::Instance().StopMoveAudio();
}

}  // namespace game
