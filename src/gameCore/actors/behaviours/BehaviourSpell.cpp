/*
 * Runs one cast from a skill and an aim that Init must have stored before OnStart. OnStart picks
 * animation, speed and facing and shows the skill's own effects, then hands over to the shared
 * SkillAction code, which OnUpdate follows to the end of the action.
 */
#include "gameCore/actors/behaviours/BehaviourSpell.h"

#include "gameConfigs/SkillTmpl.h"
#include "gameCore/app/Constants.h"

namespace game {

bool BehaviourSpell::OnStart(CEntity& actor) {
    const data::config::SkillTmpl& skill = *skillTmpl;
    passTime = 0;
    if (skill.isPhantom > 0) actor.Avatar().GenerateShadow();
    castAnimation = CEntity::GetSkillAction(skill);
    playSpeed = actor.attackAcceleration + 1;
    // A non-empty sequence hurries the cast: with an acceleration of 0.2 the speed is 1.2, or 2.2
    // here.
    if (actor.BehaviourSequenceSize() > 0) playSpeed += 1;

    engine::Vec2 facing = actor.GetDirectionV2();
    if (skill.oneselfEffect != 0) actor.PlayEffectOnSelf(skill.oneselfEffect, playSpeed);
    switch (skill.skillTarget) {
        case Constants::kSkillSelectTargetTypeNormal:
            // When the target is not found, the unit keeps its present facing and no effect is
            // placed.
            if (const CEntity* target = actor.FindSceneUnit(skillParam.targetUnitId)) {
                facing = target->Position() - actor.Position();
                if (skill.skillEffect != 0) actor.PlayEffectAt(skill.skillEffect, target->Position(), facing);
            }
            break;
        case Constants::kSkillSelectTargetTypeDirection: facing = skillParam.targetDirection; break;
        case Constants::kSkillSelectTargetTypePosition:
            if (skill.skillEffect != 0) {
                actor.PlayEffectAt(skill.skillEffect, skillParam.targetPoint, skillParam.targetDirection);
            }
            facing = actor.GetLookAtPointDirection(skillParam.targetPoint);
            break;
        default: break;
    }

    PlayAction(actor, facing);
    return true;
}

bool BehaviourSpell::OnUpdate(CEntity& actor, float dt) {
    return UpdateAction(actor, dt, false);
}

void BehaviourSpell::Recycle() {
    if (IsSpare()) return;
    // A cast that is cut off never reaches the restore in UpdateAction, so the speed is given back
    // before the object becomes spare.
    RestorePlaySpeed();
    PooledBehaviour::Recycle();
}

}  // namespace game
