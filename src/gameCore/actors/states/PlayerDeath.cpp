/*
 * Starts the death animation at its end, so that no fall is seen, and polls Dead() each update to
 * return to idle on a revival.
 */
#include "gameCore/actors/states/PlayerDeath.h"

#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/world/GameAudioManager.h"

namespace game {

namespace {

/// The end of the fall: lying.
constexpr float kFallen = 1;

}  // namespace

void PlayerDeath::OnEnter() {
    host.Avatar().PlayAnim(GameAvatar::AnimState::Dead, 0, kFallen);
    if (GameAudioManager::HadInstance()) GameAudioManager::Instance().StopLowHpAudio();
}

void PlayerDeath::OnUpdate(float /*dt*/) {
    if (!host.Dead()) host.SetState(CPlayerEntity::StateCode::idle);
}

}  // namespace game
