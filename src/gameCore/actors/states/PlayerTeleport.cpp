/*
 * Plays the idle animation and hands the host back to idle once more than half a second has
 * passed.
 */
#include "gameCore/actors/states/PlayerTeleport.h"

#include "gameCore/actors/CPlayerEntity.h"

namespace game {

void PlayerTeleport::OnEnter() {
    host.Avatar().PlayAnim(GameAvatar::AnimState::Idle);
}

void PlayerTeleport::OnUpdate(float /*dt*/) {
    if (passTime() > kPauseTime) host.SetState(CPlayerEntity::StateCode::idle);
}

}  // namespace game
