/*
 * Plays the idle animation until another behaviour is queued, updating the figure of another
 * player's role once per call meanwhile.
 */
#include "gameCore/actors/behaviours/BehaviourIdle.h"

namespace game {

bool BehaviourIdle::OnStart(CEntity& actor) {
    actor.Avatar().PlayIdleAnim(actor.IsOtherRoleActor());
    return true;
}

bool BehaviourIdle::OnUpdate(CEntity& actor, float /*dt*/) {
    if (actor.BehaviourSequenceSize() > 0) return true;
    if (actor.IsOtherRoleActor()) actor.Avatar().UpdateOnceReplacement();
    return false;
}

}  // namespace game
