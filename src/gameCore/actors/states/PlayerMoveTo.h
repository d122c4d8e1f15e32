#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "gameCore/actors/states/AbstractState.h"

namespace game {

/// Walking along a planned path to a point. It does not lock the logic state, so the automatic logic keeps running
/// while it walks the player.
class PlayerMoveTo final : public AbstractState {
public:
    static constexpr std::int32_t kPriority = 10;
    /// A destination that moves less than this keeps the path.
    static constexpr float kReplanDistance = 0.1F;
    /// Seconds of being blocked by the grid after which the path is planned again.
    static constexpr float kNavBlockReplanTime = 5;

    explicit PlayerMoveTo(CPlayerEntity& host);

    /// Before entry; the path is planned on entry.
    void InitPath(engine::Vec2 pos, float stopDistance);
    /// For the running walk: plans again only when the destination has moved far enough.
    void UpdatePath(engine::Vec2 pos, float stopDistance);
    /// Plans from where the player stands to the destination.
    void ResetPath();

    /// The last planning found no way.
    bool PathInvalid() const { return mPathInvalid; }
    engine::Vec2 dstPos() const { return mDstPos; }
    float sqrStoppingDistance() const { return mSqrStoppingDistance; }
    /// The points still to reach in pixels, the next one last.
    const std::vector<engine::IVec2>& wayPoints() const { return mWayPoints; }

    /// Seconds for which units have stopped the walk.
    float collisioningLastTime = 0;
    /// Seconds for which the grid has stopped the walk.
    float navMeshBlockLastTime = 0;

protected:
    void OnEnter() override;
    void OnUpdate(float dt) override;
    void OnExit() override;

private:
    static constexpr std::size_t kWayPointsCapacity = 32;

    engine::Vec2 mDstPos{0};
    float mSqrStoppingDistance = 0.001F;
    std::vector<engine::IVec2> mWayPoints;
    bool mPathInvalid = false;
};

}  // namespace game
