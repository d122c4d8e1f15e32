/*
 * Shows the idle animation and the stall's info on entry, returns to idle once the host stops
 * stalling, and hides the info on exit.
 */
#include "gameCore/actors/states/PlayerStall.h"

#include "gameCore/actors/CPlayerEntity.h"

namespace game {

void PlayerStall::OnEnter() {
    host.Avatar().PlayAnim(GameAvatar::AnimState::Idle);
    host.ShowStallInfo();
}

void PlayerStall::OnUpdate(float /*dt*/) {
    if (!host.IsStalling()) host.SetState(CPlayerEntity::StateCode::idle);
}

void PlayerStall::OnExit() {
    host.HideStallInfo();
}

}  // namespace game
