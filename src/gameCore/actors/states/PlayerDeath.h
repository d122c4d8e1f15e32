#pragma once

#include "gameCore/actors/states/AbstractState.h"

namespace game {

/// The player was dead already when it came into the map: it lies there from the start, silently.
class PlayerDeath final : public AbstractState {
public:
    static constexpr std::int32_t kPriority = 10001;
    static constexpr float kZBaseOrder = 10;

    explicit PlayerDeath(CPlayerEntity& host) : AbstractState(host, kPriority, true) {}

    float GetZBaseOrder() override { return kZBaseOrder; }

protected:
    void OnEnter() override;
    void OnUpdate(float dt) override;
};

}  // namespace game
