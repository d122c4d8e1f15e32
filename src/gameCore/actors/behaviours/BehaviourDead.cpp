/*
 * Plays the death animation from its beginning, with sound, drops health bar and collider, and
 * ends once the actor is no longer dead.
 */
#include "gameCore/actors/behaviours/BehaviourDead.h"

namespace game {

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
