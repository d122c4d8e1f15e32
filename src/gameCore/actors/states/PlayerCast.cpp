/*
 * Plays one confirmed cast from start to end. Init stores the skill and its aim, entry turns the
 * player and starts the action, and updates follow the action's normalized time to fire the
 * projectile and to find the end. Init must come before entry: without a skill, entry goes
 * straight back to idle.
 */
#include "gameCore/actors/states/PlayerCast.h"

#include "gameConfigs/SkillTmpl.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameProtocal/combat/Casts.h"

namespace game {

void PlayerCast::Init(const nolt::NET_SIS_skill& data, const data::config::SkillTmpl& skill) {
    TakeConfirmedSkill(data, skill);
    // A zero skillTarget aims at the unit in targetUnitId, which TakeConfirmedSkill has to fill
    // first.
    targetDirection = skill.skillTarget != 0 ? engine::Vec2(data.vFaceDir0, data.vFaceDir1)
                                             : host.GetLookAtTargetUnitDirection(targetUnitId);
}

void PlayerCast::OnEnter() {
    if (!skillTmpl) {
        host.SetState(CPlayerEntity::StateCode::idle);
        return;
    }
    host.SetDirection(targetDirection);
    GameAvatar& avatar = host.Avatar();
    // With Idle as the action nothing is started, so the flag handed to IsDone begins as true.
    isHadPlayStateAnim = castAnimation == GameAvatar::AnimState::Idle;
    if (!isHadPlayStateAnim) avatar.PlayAnim(castAnimation, 0, 0);
    avatar.SetAnimSpeed(playSpeed);
    StartSkillShow();
}

void PlayerCast::OnUpdate(float /*dt*/) {
    GameAvatar& avatar = host.Avatar();
    float normalizedTime = 0;
    const GameAvatar::PlayingState state = avatar.GetPlayingState(castAnimation, 0, normalizedTime);
    if (state == GameAvatar::PlayingState::inState) {
        // This runs before the end check, so a launch due in the action's last frame is not lost.
        projectile.TryTriggeringEvent(host, *skillTmpl, targetUnitId, normalizedTime);
    }
    if (ActionWatch::IsDone(state, normalizedTime, passTime(), isHadPlayStateAnim)) {
        host.SetState(CPlayerEntity::StateCode::idle);
        return;
    }
    if (skillTmpl->isPhantom > 0) avatar.GenerateShadow();
}

void PlayerCast::OnExit() {
    host.Avatar().ResetAnimSpeed();
}

}  // namespace game
