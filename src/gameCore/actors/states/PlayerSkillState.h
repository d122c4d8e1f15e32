#pragma once

#include <cstdint>

#include "engine/base/Math.h"
#include "gameCore/actors/ActionWatch.h"
#include "gameCore/actors/GameAvatar.h"
#include "gameCore/actors/states/AbstractState.h"

namespace nolt {
struct NET_SIS_skill;
}  // namespace nolt

namespace game {

namespace data::config {
struct SkillTmpl;
}  // namespace data::config

/// What the player's cast and channel share: the skill that the server confirmed, where it goes, and the start that
/// plays its effects and sound and readies its projectile.
class PlayerSkillState : public AbstractState {
public:
    const data::config::SkillTmpl* skillTmpl = nullptr;
    GameAvatar::AnimState castAnimation = GameAvatar::AnimState::None;
    engine::Vec2 targetDirection{0};
    std::int32_t targetUnitId = 0;
    engine::Vec2 targetPoint{0};
    float playSpeed = 1;
    SkillProjectile projectile;

protected:
    PlayerSkillState(CPlayerEntity& host, std::int32_t priority) : AbstractState(host, priority, true) {}

    /// The confirmed skill, its target, point, action and speed; the direction is left to the state.
    void TakeConfirmedSkill(const nolt::NET_SIS_skill& data, const data::config::SkillTmpl& skill);
    /// The skill's effects and sound along the aim, and its projectile made ready to fly.
    void StartSkillShow();
};

}  // namespace game
