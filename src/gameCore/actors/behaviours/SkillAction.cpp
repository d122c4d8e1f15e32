#include "gameCore/actors/behaviours/SkillAction.h"

#include "gameConfigs/SkillTmpl.h"
#include "gameCore/actors/CEntity.h"
#include "gameCore/app/Constants.h"

namespace game {

void SkillAction::Fill(const data::config::SkillTmpl& skill, const SkillCastParam& param) {
    skillTmpl = &skill;
    skillParam = param;
}

void SkillAction::PlayAction(CEntity& actor, engine::Vec2 facing) {
    GameAvatar& avatar = actor.Avatar();
    isHadPlayStateAnim = castAnimation == GameAvatar::AnimState::Idle;
    if (!isHadPlayStateAnim) avatar.PlayAnim(castAnimation, 0, 0);
    avatar.SetAnimSpeed(playSpeed);
    mSpedAvatar = &avatar;
    nextTriggerEventIndex = 0;
    triggerEventNum = skillTmpl->ballisticEffect != 0 ? 1 : 0;

    actor.SetDirection(facing);
    actor.PlaySkillEffect(*skillTmpl, playSpeed, skillParam.targetUnitId, skillParam.targetDirection,
                          skillParam.targetPoint);
    actor.PlaySkillAudio(*skillTmpl);
}

bool SkillAction::UpdateAction(CEntity& actor, float dt, bool isHeld) {
    passTime += dt;
    float normalizedTime = 0;
    bool finished = false;
    switch (actor.Avatar().GetPlayingState(castAnimation, 0, normalizedTime)) {
        case GameAvatar::PlayingState::inState:
            TriggerStep(actor, normalizedTime);
            isHadPlayStateAnim = true;
            finished = normalizedTime >= 1;
            break;
        case GameAvatar::PlayingState::outState: finished = isHadPlayStateAnim || passTime >= kAnimationGrace; break;
        case GameAvatar::PlayingState::error: finished = true; break;
    }
    finished = finished && !isHeld;
    if (finished) RestorePlaySpeed();
    return finished;
}

void SkillAction::TriggerStep(CEntity& actor, float normalizedTime) {
    if (normalizedTime < 0 || nextTriggerEventIndex >= triggerEventNum) return;
    if (normalizedTime < skillTmpl->ReadyTime) return;
    if (skillTmpl->skillTarget == Constants::kSkillSelectTargetTypeNormal) {
        actor.LaunchBallistic(*skillTmpl, skillParam.targetUnitId);
    }
    ++nextTriggerEventIndex;
}

void SkillAction::RestorePlaySpeed() {
    if (mSpedAvatar) mSpedAvatar->ResetAnimSpeed();
    mSpedAvatar = nullptr;
}

}  // namespace game
