#include "gameCore/actors/behaviours/BehaviourStall.h"

namespace game {

bool BehaviourStall::OnStart(CEntity& actor) {
    // A stall that closed while this waited in the queue shows no plate at all.
    if (!actor.IsStalling()) return false;
    actor.Avatar().PlayAnim(GameAvatar::AnimState::Idle);
    actor.ShowStallInfo();
    return true;
}

bool BehaviourStall::OnUpdate(CEntity& actor, float /*dt*/) {
    if (actor.IsStalling()) return false;
    actor.HideStallInfo();
    return true;
}

}  // namespace game
