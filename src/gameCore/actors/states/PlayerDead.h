#pragma once

#include "gameCore/actors/states/AbstractState.h"

namespace game {

/// The player has just died: it falls, with the death cry, and lies until the server revives it.
class PlayerDead final : public AbstractState {
public:
    static constexpr std::int32_t kPriority = 10000;
    /// The dead lie under the living.
    static constexpr float kZBaseOrder = 10;

    explicit PlayerDead(CPlayerEntity& host) : AbstractState(host, kPriority, true) {}

    float GetZBaseOrder() override { return kZBaseOrder; }

protected:
    void OnEnter() override;
    void OnUpdate(float dt) override;
};

}  // namespace game
