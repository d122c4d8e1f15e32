/*
 * Moves the player by elapsed time: entry records the start and the reciprocal of the dash time,
 * and each update puts the player at that fraction of the line to the target. Init must have
 * succeeded once before entry, which otherwise falls back to idle. The dash ends when both its
 * time and the action are over.
 */
#include "gameCore/actors/states/PlayerSpecialMoveDash.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "gameConfigs/SkillTmpl.h"
#include "gameCore/actors/ActionWatch.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameProtocal/world/Movement.h"

namespace game {

bool PlayerSpecialMoveDash::Init(const nolt::NET_SIS_special_move& data) {
    const data::config::SkillTmpl* skill = data::config::SkillTmpl::Find(data.dwParam);
    if (!skill) return false;
    skillTmpl = skill;
    castAnimation = CEntity::GetSkillAction(*skill);
    playSpeed = ActionWatch::ActionPlaySpeed(*skill);
    targetUnitId = 0;
    targetPoint = {data.vDestPos0, data.vDestPos2};
    targetDirection = {data.vDestDir0, data.vDestDir1};
    return true;
}

void PlayerSpecialMoveDash::OnEnter() {
    if (!skillTmpl) {
        host.SetState(CPlayerEntity::StateCode::idle);
        return;
    }
    host.SetDirection(targetDirection);
    startPos = host.Position();
    GameAvatar& avatar = host.Avatar();
    isHadPlayStateAnim = castAnimation == GameAvatar::AnimState::Idle;
    if (!isHadPlayStateAnim) avatar.PlayAnim(castAnimation, 0, 0);
    avatar.SetAnimSpeed(playSpeed);
    host.PlaySkillEffect(*skillTmpl, playSpeed, targetUnitId, targetDirection, targetPoint);
    host.PlaySkillAudio(*skillTmpl);

    float duration = kDurationTime;
    if (skillTmpl->specialMoveSpeed > 0) {
        // 3 units at speed 10 take 0.3 s. A dash to the spot where the player stands would take 0
        // s, and the lower bound keeps the reciprocal finite.
        duration = std::max(glm::distance(targetPoint, startPos) / skillTmpl->specialMoveSpeed, kLeastDuration);
    }
    lifeTimeReciprocal = 1 / duration;
}

void PlayerSpecialMoveDash::OnUpdate(float /*dt*/) {
    const float f = passTime() * lifeTimeReciprocal;
    // The clamp holds the player on the target while the action plays on: 0.45 s into a 0.3 s
    // dash, f is 1.5 and counts as 1.
    host.SetPosition(glm::mix(startPos, targetPoint, std::clamp(f, 0.0F, 1.0F)));
    const bool animationDone = ActionWatch::IsDone(host.Avatar(), castAnimation, passTime(), isHadPlayStateAnim);
    if (f >= 1 && animationDone) {
        host.SetState(CPlayerEntity::StateCode::idle);
        return;
    }
    if (skillTmpl->isPhantom > 0) host.Avatar().GenerateShadow();
}

}  // namespace game
