/*
 * Plays the Relax animation from its start and ends once it has run through one time, or earlier
 * when the unit's behaviour sequence is not empty.
 */
#include "gameCore/actors/behaviours/BehaviourRelax.h"

namespace game {

bool BehaviourRelax::OnStart(CEntity& actor) {
    actor.Avatar().PlayAnim(GameAvatar::AnimState::Relax, 0, 0);
    return true;
}

bool BehaviourRelax::OnUpdate(CEntity& actor, float /*dt*/) {
    if (actor.BehaviourSequenceSize() > 0) return true;
    float normalizedTime = 0;
    const auto state = actor.Avatar().GetPlayingState(GameAvatar::AnimState::Relax, 0, normalizedTime);
    return state == GameAvatar::PlayingState::inState && normalizedTime >= 1;
}

}  // namespace game
