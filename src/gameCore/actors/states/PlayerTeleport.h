#pragma once

#include "gameCore/actors/states/AbstractState.h"

namespace game {

/// A short pause after the server has put the player elsewhere.
class PlayerTeleport final : public AbstractState {
public:
    static constexpr std::int32_t kPriority = 50;
    /// Seconds.
    static constexpr float kPauseTime = 0.5F;

    explicit PlayerTeleport(CPlayerEntity& host) : AbstractState(host, kPriority, true) {}

protected:
    void OnEnter() override;
    void OnUpdate(float dt) override;
};

}  // namespace game
