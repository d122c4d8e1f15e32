#include "gameConfigs/SkillTmpl.h"
#include "gameCore/actors/CEntity.h"

namespace game {

bool CEntity::IsMonsterLootBelongToPlayer() const {
    return lootBelong == 0 || lootBelong == -1;
}

void CEntity::UpdateLootBelong(const nolt::NET_SIS_change_creuture_adscription& data) {
    (void)data;
}

GameAvatar::AnimState CEntity::GetSkillAction(const data::config::SkillTmpl& skillTmpl) {
    return static_cast<GameAvatar::AnimState>(skillTmpl.action);
}

void CEntity::PlaySkillEffect(const data::config::SkillTmpl& skillTmpl, float playSpeed, std::int32_t targetUnitId,
                              engine::Vec2 targetDirection, engine::Vec2 targetPoint) {
    (void)skillTmpl, (void)playSpeed, (void)targetUnitId, (void)targetDirection, (void)targetPoint;
}

void CEntity::PlaySkillAudio(const data::config::SkillTmpl& skillTmpl) {
    (void)skillTmpl;
}

void CEntity::PlayDeadAudio() {}

void CEntity::PlayNpcAudio() {}

void CEntity::OnClicked(engine::MouseButton button, engine::Vec2 point) {
    (void)button, (void)point;
}

void CEntity::OnClickedByScreenTouch() {}

void CEntity::OnClickedByMouseLeftButton() {}

void CEntity::OnClickedByMouseRightButton() {}

void CEntity::TryOpenMyNpcView() {}

}  // namespace game
