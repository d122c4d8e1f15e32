/*
 * Puts the unit at dstPos in the idle stance with its collider enabled, then lasts until the
 * unit's behaviour sequence is no longer empty.
 */
#include "gameCore/actors/behaviours/BehaviourRevive.h"

namespace game {

BehaviourRevive& BehaviourRevive::Aquire(engine::Vec2 p) {
    auto& revive = PooledBehaviour::Aquire();
    revive.Init(p);
    return revive;
}

bool BehaviourRevive::OnStart(CEntity& actor) {
    actor.Avatar().PlayAnim(GameAvatar::AnimState::Idle);
    actor.SetPosition(dstPos);
    actor.EnableCollider();
    return true;
}

bool BehaviourRevive::OnUpdate(CEntity& actor, float /*dt*/) {
    return actor.BehaviourSequenceSize() > 0;
}

}  // namespace game
