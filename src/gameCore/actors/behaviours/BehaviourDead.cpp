#include "gameCore/actors/behaviours/BehaviourDead.h"

#include "gameCore/app/Constants.h"

namespace game {

float BehaviourDead::GetZBaseOrder() {
    return Constants::kUnitDeadZOrder;
}

bool BehaviourDead::OnStart(CEntity& actor) {
    actor.Avatar().PlayAnim(GameAvatar::AnimState::Dead, 0, 0);
    actor.HideHpBar();
    actor.PlayDeadAudio();
    actor.DisableCollider();
    return true;
}

bool BehaviourDead::OnUpdate(CEntity& actor, float /*dt*/) {
    return !actor.Dead();
}

}  // namespace game
