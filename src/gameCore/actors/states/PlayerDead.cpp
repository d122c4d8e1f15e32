/*
 * Plays the fall from its start, silences the low-health sound, then polls Dead() each update so
 * that a revival leads back to idle.
 */
#include "gameCore/actors/states/PlayerDead.h"

#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/world/GameAudioManager.h"

namespace game {

void PlayerDead::OnEnter() {
    host.Avatar().PlayAnim(GameAvatar::AnimState::Dead, 0, 0);
    host.PlayDeadAudio();
    if (GameAudioManager::HadInstance()) GameAudioManager::Instance().StopLowHpAudio();
}

void PlayerDead::OnUpdate(float /*dt*/) {
    if (!host.Dead()) host.SetState(CPlayerEntity::StateCode::idle);
}

}  // namespace game
