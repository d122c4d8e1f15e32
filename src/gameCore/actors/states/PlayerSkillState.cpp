/*
 * Copies what a confirmed cast needs out of the message and the skill, then starts its show from
 * those fields.
 */
#include "gameCore/actors/states/PlayerSkillState.h"

#include "gameConfigs/SkillTmpl.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameProtocal/combat/Casts.h"

namespace game {

void PlayerSkillState::TakeConfirmedSkill(const nolt::NET_SIS_skill& data, const data::config::SkillTmpl& skill) {
    // Only the address is kept, so the template must outlive its use here.
    skillTmpl = &skill;
    castAnimation = CEntity::GetSkillAction(skill);
    playSpeed = ActionWatch::SkillPlaySpeed(skill, host.attackAcceleration);
    targetUnitId = data.dwTarRoleID;
    targetPoint = {data.vDesPos0, data.vDesPos2};
}

void PlayerSkillState::StartSkillShow() {
    // Needs a skill already taken, as the pointer is dereferenced unchecked.
    projectile.Reset(*skillTmpl);
    host.PlaySkillEffect(*skillTmpl, playSpeed, targetUnitId, targetDirection, targetPoint);
    host.PlaySkillAudio(*skillTmpl);
}

}  // namespace game
