#include "gameCore/actors/behaviours/BehaviourStall.h"

namespace game {

bool BehaviourStall::OnStart(CEntity& actor) {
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
