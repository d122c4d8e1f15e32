/*
 * Carries a unit to dstPos, facing dstDir: Repel and Assault glide there in a straight line, while
 * other kinds are placed there by the first update. OnStart fixes the start point and the rate,
 * from which OnUpdate turns the summed time into a share of the way.
 */
#include "gameCore/actors/behaviours/BehaviourSpecialMove.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "gameConfigs/SkillTmpl.h"
#include "gameProtocal/world/Movement.h"

namespace game {

BehaviourSpecialMove& BehaviourSpecialMove::Aquire(engine::Vec2 pos, engine::Vec2 direction, std::int32_t mt,
                                                   const data::config::SkillTmpl* st) {
    auto& move = PooledBehaviour::Aquire();
    move.Init(pos, direction, mt, st);
    return move;
}

void BehaviourSpecialMove::Init(engine::Vec2 pos, engine::Vec2 direction, std::int32_t mt,
                                const data::config::SkillTmpl* st) {
    dstPos = pos;
    dstDir = direction;
    mForceMoveType = mt;
    skillTmpl = st;
}

bool BehaviourSpecialMove::OnStart(CEntity& actor) {
    startPos = actor.Position();
    passTime = 0;
    actor.SetDirection(dstDir);
    float duration = kDurationTime;
    if (skillTmpl && skillTmpl->specialMoveSpeed > 0) {
        // The lower bound keeps the division below finite when the unit already stands at dstPos.
        // A distance of 3 at speed 12 gives 0.25 s, so the rate becomes 4.
        duration = std::max(glm::distance(dstPos, startPos) / skillTmpl->specialMoveSpeed, kLeastDuration);
    }
    lifeTimeReciprocal = 1 / duration;
    return true;
}

bool BehaviourSpecialMove::OnUpdate(CEntity& actor, float dt) {
    passTime += dt;
    const bool glides = mForceMoveType == nolt::NET_SIS_special_move::ESMT_Repel ||
                        mForceMoveType == nolt::NET_SIS_special_move::ESMT_Assault;
    if (!glides) {
        actor.SetPosition(dstPos);
        return true;
    }
    // The cap stops a long frame from overshooting: 0.3 s at rate 4 gives 1.2, taken as 1.
    const float fraction = std::min(passTime * lifeTimeReciprocal, 1.0F);
    actor.SetPosition(glm::mix(startPos, dstPos, fraction));
    return fraction >= 1;
}

}  // namespace game
