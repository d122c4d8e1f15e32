/*
 * Gives actions their play speed, tells when one is over and fires a cast's projectile once. The
 * memory between frames lies with the caller: the flag passed to IsDone has to start false for
 * each action, and Reset has to run before each cast's first TryTriggeringEvent, since the event
 * index only grows.
 */
#include "gameCore/actors/ActionWatch.h"

#include "gameConfigs/SkillTmpl.h"
#include "gameCore/actors/CEntity.h"
#include "gameCore/app/Constants.h"

namespace game {

namespace ActionWatch {

float SkillPlaySpeed(const data::config::SkillTmpl& skill, float attackAcceleration) {
    // An acceleration of 0.25 plays the action at 1.25.
    if (skill.isReduceCd == 1) return attackAcceleration + 1;
    return ActionPlaySpeed(skill);
}

float ActionPlaySpeed(const data::config::SkillTmpl& skill) {
    return skill.actionPlaySpeed > 0 ? skill.actionPlaySpeed : 1;
}

bool IsDone(GameAvatar::PlayingState state, float normalizedTime, float passTime, bool& isHadPlayStateAnim) {
    switch (state) {
        case GameAvatar::PlayingState::inState: isHadPlayStateAnim = true; return normalizedTime >= 1;
        // Before the action was seen, this state means that it has not begun, so the wait lasts up
        // to the grace time; afterwards it means that another replaced it.
        case GameAvatar::PlayingState::outState: return isHadPlayStateAnim || passTime >= kAnimationGrace;
        case GameAvatar::PlayingState::error: return true;
    }
    return true;
}

bool IsDone(const GameAvatar& avatar, GameAvatar::AnimState anim, float passTime, bool& isHadPlayStateAnim) {
    float normalizedTime = 0;
    const GameAvatar::PlayingState state = avatar.GetPlayingState(anim, 0, normalizedTime);
    return IsDone(state, normalizedTime, passTime, isHadPlayStateAnim);
}

}  // namespace ActionWatch

void SkillProjectile::Reset(const data::config::SkillTmpl& skill) {
    nextTriggerEventIndex = 0;
    triggerEventNum = skill.ballisticEffect != 0 ? 1 : 0;
}

void SkillProjectile::TryTriggeringEvent(CEntity& host, const data::config::SkillTmpl& skill, std::int32_t targetUnitId,
                                         float t) {
    if (t < 0 || nextTriggerEventIndex >= triggerEventNum || t < skill.ReadyTime) return;
    if (skill.skillTarget == Constants::kSkillSelectTargetTypeNormal) host.LaunchBallistic(skill, targetUnitId);
    ++nextTriggerEventIndex;
}

}  // namespace game
