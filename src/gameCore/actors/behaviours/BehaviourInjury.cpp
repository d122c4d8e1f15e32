/*
 * Plays the injury animation from its start and ends after one full run, or sooner when another
 * behaviour is queued.
 */
#include "gameCore/actors/behaviours/BehaviourInjury.h"

namespace game {

bool BehaviourInjury::OnStart(CEntity& actor) {
    actor.Avatar().PlayAnim(GameAvatar::AnimState::Injury, 0, 0);
    return true;
}

bool BehaviourInjury::OnUpdate(CEntity& actor, float /*dt*/) {
    if (actor.BehaviourSequenceSize() > 0) return true;
    float normalizedTime = 0;
    const auto state = actor.Avatar().GetPlayingState(GameAvatar::AnimState::Injury, 0, normalizedTime);
    // The time counts only while the injury state itself is playing.
    return state == GameAvatar::PlayingState::inState && normalizedTime >= 1;
}

}  // namespace game
