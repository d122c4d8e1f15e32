/*
 * Plays the flinch once and returns to idle when it is done, unless a cast or a walk takes over
 * first.
 */
#include "gameCore/actors/states/PlayerInjury.h"

#include "gameCore/actors/ActionWatch.h"
#include "gameCore/actors/CPlayerEntity.h"

namespace game {

void PlayerInjury::OnEnter() {
    // The object is reused, so the flag of the last flinch must not count for this one.
    isHadPlayStateAnim = false;
    host.Avatar().PlayAnim(GameAvatar::AnimState::Injury, 0, 0);
}

void PlayerInjury::OnUpdate(float /*dt*/) {
    if (host.TryDoCast() || host.TryStartMove()) return;
    if (ActionWatch::IsDone(host.Avatar(), GameAvatar::AnimState::Injury, passTime(), isHadPlayStateAnim)) {
        host.SetState(CPlayerEntity::StateCode::idle);
    }
}

}  // namespace game
