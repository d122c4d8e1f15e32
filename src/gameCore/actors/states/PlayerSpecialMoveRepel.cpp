/*
 * Hands the push to the special move: SetData loads it with the end point and the player's current
 * facing, entry starts it, and updates run it until it reports the end.
 */
#include "gameCore/actors/states/PlayerSpecialMoveRepel.h"

#include "gameConfigs/SkillTmpl.h"
#include "gameCore/actors/CPlayerEntity.h"

namespace game {

void PlayerSpecialMoveRepel::SetData(engine::Vec3 pos, std::int32_t mt, std::int32_t skillTmplId) {
    specialMove.Init({pos.x, pos.y}, host.GetDirectionV2(), mt, data::config::SkillTmpl::Find(skillTmplId));
}

void PlayerSpecialMoveRepel::OnEnter() {
    specialMove.OnStart(host);
}

void PlayerSpecialMoveRepel::OnUpdate(float dt) {
    if (specialMove.OnUpdate(host, dt)) host.SetState(CPlayerEntity::StateCode::idle);
}

}  // namespace game
