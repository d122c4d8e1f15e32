/*
 * Plays a skill's action on the figure and follows it until it is done. The caller sets
 * castAnimation, playSpeed and passTime before PlayAction, then calls UpdateAction each frame.
 */
#include "gameCore/actors/behaviours/SkillAction.h"

#include "gameConfigs/SkillTmpl.h"
#include "gameCore/actors/CEntity.h"

namespace game {

void SkillAction::Fill(const data::config::SkillTmpl& skill, const SkillCastParam& param) {
    skillTmpl = &skill;
    skillParam = param;
}

void SkillAction::PlayAction(CEntity& actor, engine::Vec2 facing) {
    GameAvatar& avatar = actor.Avatar();
    // An Idle action has no animation to wait for, so it counts as already seen.
    isHadPlayStateAnim = castAnimation == GameAvatar::AnimState::Idle;
    if (!isHadPlayStateAnim) avatar.PlayAnim(castAnimation, 0, 0);
    avatar.SetAnimSpeed(playSpeed);
    // The figure is remembered so that RestorePlaySpeed can reach it without the unit, as when a
    // spell is recycled.
    mSpedAvatar = &avatar;
    projectile.Reset(*skillTmpl);

    actor.SetDirection(facing);
    actor.PlaySkillEffect(*skillTmpl, playSpeed, skillParam.targetUnitId, skillParam.targetDirection,
                          skillParam.targetPoint);
    actor.PlaySkillAudio(*skillTmpl);
}

bool SkillAction::UpdateAction(CEntity& actor, float dt, bool isHeld) {
    passTime += dt;
    float normalizedTime = 0;
    const GameAvatar::PlayingState state = actor.Avatar().GetPlayingState(castAnimation, 0, normalizedTime);
    if (state == GameAvatar::PlayingState::inState) {
        projectile.TryTriggeringEvent(actor, *skillTmpl, skillParam.targetUnitId, normalizedTime);
    }
    // Holding delays only the end; time and projectile go on.
    const bool finished = ActionWatch::IsDone(state, normalizedTime, passTime, isHadPlayStateAnim) && !isHeld;
    if (finished) RestorePlaySpeed();
    return finished;
}

void SkillAction::RestorePlaySpeed() {
    if (mSpedAvatar) mSpedAvatar->ResetAnimSpeed();
    // Forgetting the figure makes a second call do nothing, so a normal end followed by a recycle
    // resets the speed once.
    mSpedAvatar = nullptr;
}

}  // namespace game
