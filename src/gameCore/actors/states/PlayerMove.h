#pragma once

#include "gameCore/actors/states/AbstractState.h"
#include "gameCore/world/CDirection.h"

namespace game {

/// Walking or running where the joystick points, for as long as it is pushed.
class PlayerMove final : public AbstractState {
public:
    static constexpr std::int32_t kPriority = 10;

    explicit PlayerMove(CPlayerEntity& host) : AbstractState(host, kPriority, true) {}

    /// `isWalk`: the push is slight, and the player walks at half speed. The direction is read again every frame.
    void InitDirection(CDirection d, bool isWalk);
    bool isWalking() const { return mIsWalking; }

protected:
    void OnEnter() override;
    void OnUpdate(float dt) override;
    void OnExit() override;

private:
    bool mIsWalking = false;
};

}  // namespace game
