#pragma once

#include <limits>

#include "gameCore/actors/states/AbstractState.h"

namespace game {

/// The player keeps a stall: it stands under the stall's plate, and nothing the player asks for moves it.
class PlayerStall final : public AbstractState {
public:
    static constexpr std::int32_t kPriority = std::numeric_limits<std::int32_t>::max();

    explicit PlayerStall(CPlayerEntity& host) : AbstractState(host, kPriority, true) {}

protected:
    void OnEnter() override;
    void OnUpdate(float dt) override;
    /// Whatever ends the stall state, the plate goes with it.
    void OnExit() override;
};

}  // namespace game
