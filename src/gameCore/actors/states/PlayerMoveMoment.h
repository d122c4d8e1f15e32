#pragma once

#include "engine/base/Math.h"
#include "gameCore/actors/states/AbstractState.h"
#include "gameCore/world/CDirection.h"

namespace game {

/// A short run towards a tapped point along the nearest of the eight directions, so it ends near the point and not
/// on it.
class PlayerMoveMoment final : public AbstractState {
public:
    static constexpr std::int32_t kPriority = 10;
    /// The longest step, in seconds.
    static constexpr float max_time_len = 0.6F;

    explicit PlayerMoveMoment(CPlayerEntity& host) : AbstractState(host, kPriority, true) {}

    /// Aims at the point: as long as the player's speed needs to get there, at most max_time_len.
    void SetData(engine::Vec2 dstPos);
    CDirection dir() const { return mDir; }
    float lastTime() const { return mLastTime; }

protected:
    void OnEnter() override;
    void OnUpdate(float dt) override;
    void OnExit() override;

private:
    CDirection mDir = CDirection::None;
    float mLastTime = 0.5F;
};

}  // namespace game
