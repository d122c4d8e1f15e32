#include "gameCore/actors/behaviours/BehaviourCast.h"

#include "gameConfigs/SkillTmpl.h"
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

    if (skill.isReduceCd == 1) {
        playSpeed = actor.attackAcceleration + 1;
    } else {
        playSpeed = skill.actionPlaySpeed > 0 ? skill.actionPlaySpeed : 1;
    }
    // A unit with more to do catches up.
    if (actor.BehaviourSequenceSize() > 0) playSpeed += 1;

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

    PlayAction(actor);
    actor.SetDirection(facing);
    actor.PlaySkillEffect(skill, playSpeed, skillParam.targetUnitId, skillParam.targetDirection,
                          skillParam.targetPoint);
    actor.PlaySkillAudio(skill);
    return true;
}

bool BehaviourCast::OnUpdate(CEntity& actor, float dt) {
    if (skillTmpl->isPhantom > 0) actor.Avatar().GenerateShadow();
    passTime += dt;
    if (specialMove && specialMove->OnUpdate(actor, dt)) {
        specialMove->Recycle();
        specialMove = nullptr;
    }
    const bool isDashing = specialMove != nullptr;

    float normalizedTime = 0;
    bool finished = false;
    switch (actor.Avatar().GetPlayingState(castAnimation, 0, normalizedTime)) {
        case GameAvatar::PlayingState::inState:
            TriggerStep(actor, normalizedTime);
            isHadPlayStateAnim = true;
            finished = normalizedTime >= 1 && !isDashing;
            break;
        case GameAvatar::PlayingState::outState:
            finished = !isDashing && (isHadPlayStateAnim || passTime >= kAnimationGrace);
            break;
        case GameAvatar::PlayingState::error: finished = !isDashing; break;
    }
    if (finished) RestorePlaySpeed();
    return finished;
}

void BehaviourCast::Recycle() {
    if (IsSpare()) return;
    if (specialMove) specialMove->Recycle();
    specialMove = nullptr;
    RestorePlaySpeed();
    PooledBehaviour::Recycle();
}

}  // namespace game
