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

/// A channelled skill: it holds the player for the skill's channel time with the channelling bar shown, whatever the
/// action does. A skill that allows it lets the joystick walk the player meanwhile, but not end the channel.
class PlayerSpell final : public AbstractState {
public:
    static constexpr std::int32_t kPriority = 100;

    explicit PlayerSpell(CPlayerEntity& host) : AbstractState(host, kPriority, true) {}

    /// The server's confirmation of the player's own channel.
    void Init(const nolt::NET_SIS_skill& data, const data::config::SkillTmpl& skillTmpl);

    const data::config::SkillTmpl* skillTmpl = nullptr;
    GameAvatar::AnimState castAnimation = GameAvatar::AnimState::None;
    /// Only x and y are used.
    engine::Vec3 targetDirection{0};
    std::int32_t targetUnitId = 0;
    /// Only x and y are used.
    engine::Vec3 targetPoint{0};
    float playSpeed = 1;
    /// Seconds.
    float spellLifeTime = 0;
    bool movable = false;
    SkillProjectile projectile;

protected:
    void OnEnter() override;
    void OnUpdate(float dt) override;
    void OnExit() override;

private:
    /// The joystick moved the player in the last frame, so the server has heard of a walk.
    bool mIsWalking = false;
};

}  // namespace game
