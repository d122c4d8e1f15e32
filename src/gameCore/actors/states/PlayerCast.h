#pragma once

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

/// A skill that takes no time of its own: the player plays the skill's action with its effects and sound, launches
/// the projectile when the action is far enough, and stands again when the action has played out.
class PlayerCast final : public AbstractState {
public:
    static constexpr std::int32_t kPriority = 100;

    explicit PlayerCast(CPlayerEntity& host) : AbstractState(host, kPriority, true) {}

    /// The server's confirmation of the player's own cast. For the running state only the data changes: nothing of
    /// the new skill plays.
    void Init(const nolt::NET_SIS_skill& data, const data::config::SkillTmpl& skillTmpl);

    const data::config::SkillTmpl* skillTmpl = nullptr;
    GameAvatar::AnimState castAnimation = GameAvatar::AnimState::None;
    engine::Vec2 targetDirection{0};
    std::int32_t targetUnitId = 0;
    engine::Vec2 targetPoint{0};
    float playSpeed = 1;
    bool isHadPlayStateAnim = false;
    SkillProjectile projectile;

protected:
    void OnEnter() override;
    void OnUpdate(float dt) override;
    void OnExit() override;
};

}  // namespace game
