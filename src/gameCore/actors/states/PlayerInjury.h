#pragma once

#include "gameCore/actors/states/AbstractState.h"

namespace game {

/// A flinch. A cast or a joystick push cuts it short.
class PlayerInjury final : public AbstractState {
public:
    static constexpr std::int32_t kPriority = 1;

    explicit PlayerInjury(CPlayerEntity& host) : AbstractState(host, kPriority, false) {}

    bool isHadPlayStateAnim = false;

protected:
    void OnEnter() override;
    void OnUpdate(float dt) override;
};

}  // namespace game
