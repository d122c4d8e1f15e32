/*
 * Runs a cast from Init through OnStart and OnUpdate to Recycle. Init has to come first, because
 * OnStart reads the stored skill. The optional dash is started, updated and recycled from here,
 * while the action itself is left to PlayAction and UpdateAction.
 */
#include "gameCore/actors/behaviours/BehaviourCast.h"

#include "gameConfigs/SkillTmpl.h"
#include "gameCore/actors/ActionWatch.h"
#include "gameCore/actors/behaviours/BehaviourSpecialMove.h"
#include "gameCore/app/Constants.h"

namespace game {

void BehaviourCast::Init(const data::config::SkillTmpl& skill, const SkillCastParam& param,
                         BehaviourSpecialMove* move) {
    Fill(skill, param);
    specialMove = move;
}

bool BehaviourCast::OnStart(CEntity& actor) {
    const data::config::SkillTmpl& skill = *skillTmpl;
    passTime = 0;
    castAnimation = CEntity::GetSkillAction(skill);
    if (specialMove) specialMove->OnStart(actor);

    playSpeed = ActionWatch::SkillPlaySpeed(skill, actor.attackAcceleration);
    // A unit with more to do catches up.
    if (actor.BehaviourSequenceSize() > 0) playSpeed += 1;

    // Target types without a case below keep the direction that the unit already has.
    engine::Vec2 facing = actor.GetDirectionV2();
    switch (skill.skillTarget) {
        case Constants::kSkillSelectTargetTypeNormal:
            facing = actor.GetLookAtTargetUnitDirection(skillParam.targetUnitId);
            break;
        case Constants::kSkillSelectTargetTypeDirection: facing = skillParam.targetDirection; break;
        case Constants::kSkillSelectTargetTypePosition:
            facing = actor.GetLookAtPointDirection(skillParam.targetPoint);
            break;
        default: break;
    }

    PlayAction(actor, facing);
    return true;
}

bool BehaviourCast::OnUpdate(CEntity& actor, float dt) {
    if (skillTmpl->isPhantom > 0) actor.Avatar().GenerateShadow();
    if (specialMove && specialMove->OnUpdate(actor, dt)) {
        // Recycled and nulled together, so that Recycle does not hand the same dash back twice.
        // This comes before UpdateAction, which thus learns of the arrival in the same frame.
        specialMove->Recycle();
        specialMove = nullptr;
    }
    // A dash keeps the unit casting until it has arrived.
    return UpdateAction(actor, dt, specialMove != nullptr);
}

void BehaviourCast::Recycle() {
    // A second call on an object that is already spare does nothing.
    if (IsSpare()) return;
    if (specialMove) specialMove->Recycle();
    specialMove = nullptr;
    RestorePlaySpeed();
    PooledBehaviour::Recycle();
}

}  // namespace game
