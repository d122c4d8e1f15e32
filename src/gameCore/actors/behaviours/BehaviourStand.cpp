/*
 * Sets a unit to a given spot and facing in a single update.
 */
#include "gameCore/actors/behaviours/BehaviourStand.h"

#include "gameCore/world/CDirectionHelper.h"

namespace game {

BehaviourStand& BehaviourStand::Aquire(engine::Vec2 p, engine::Vec2 d) {
    auto& stand = PooledBehaviour::Aquire();
    stand.InitStand(p, d);
    return stand;
}

void BehaviourStand::InitStand(engine::Vec2 p, engine::Vec2 d) {
    dstPos = p;
    dstDir = d;
}

bool BehaviourStand::OnStart(CEntity& actor) {
    // The facing is compared in its converted form, the position as it is; a difference in either
    // one is enough for the stop to run.
    return CDirectionHelper::ConvertValue(dstDir) != actor.Direction() || dstPos != actor.Position();
}

bool BehaviourStand::OnUpdate(CEntity& actor, float /*dt*/) {
    actor.SetPosition(dstPos);
    actor.SetDirection(dstDir);
    return true;
}

}  // namespace game
