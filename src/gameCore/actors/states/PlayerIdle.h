#pragma once

#include "gameCore/actors/states/AbstractState.h"

namespace game {

/// Standing. Each frame it looks for a joystick push that starts a walk.
class PlayerIdle final : public AbstractState {
public:
    static constexpr std::int32_t kPriority = 0;

    explicit PlayerIdle(CPlayerEntity& host) : AbstractState(host, kPriority, false) {}

protected:
    void OnEnter() override;
    void OnUpdate(float dt) override;
};

}  // namespace game
