#include "gameCore/actors/states/PlayerIdle.h"

#include "gameCore/actors/CPlayerEntity.h"

namespace game {

void PlayerIdle::OnEnter() {
    // After an attack or a cast the player keeps the fighting stance.
    host.Avatar().PlayIdleAnim(true);
    host.Avatar().ResetAnimSpeed();
}

void PlayerIdle::OnUpdate(float /*dt*/) {
    host.Avatar().UpdateAllReplacement();
    if (host.TryDoCast() || host.TryStartMove()) return;
    host.TryPickupItem();
    host.TryAutoUseSkill();
}

}  // namespace game
