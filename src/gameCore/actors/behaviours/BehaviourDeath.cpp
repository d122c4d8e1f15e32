#include "gameCore/actors/behaviours/BehaviourDeath.h"

namespace game {

bool BehaviourDeath::OnStart(CEntity& actor) {
    // From the last frame: the body lies at once.
    actor.Avatar().PlayAnim(GameAvatar::AnimState::Dead, 0, 1);
    actor.HideHpBar();
    actor.DisableCollider();
    return true;
}

bool BehaviourDeath::OnUpdate(CEntity& actor, float /*dt*/) {
    return !actor.Dead();
}

}  // namespace game
