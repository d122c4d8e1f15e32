#pragma once

#include "gameCore/actors/states/PlayerSkillState.h"

namespace game {

/// A channelled skill: it holds the player for the skill's channel time with the channelling bar shown, whatever the
/// action does. A skill that allows it lets the joystick walk the player meanwhile, but not end the channel.
class PlayerSpell final : public PlayerSkillState {
public:
    static constexpr std::int32_t kPriority = 100;

    explicit PlayerSpell(CPlayerEntity& host) : PlayerSkillState(host, kPriority) {}

    /// The server's confirmation of the player's own channel.
    void Init(const nolt::NET_SIS_skill& data, const data::config::SkillTmpl& skillTmpl);

    /// Seconds.
    float spellLifeTime = 0;
    bool movable = false;

protected:
    void OnEnter() override;
    void OnUpdate(float dt) override;
    void OnExit() override;

private:
    /// The joystick moved the player in the last frame, so the server has heard of a walk.
    bool mIsWalking = false;
};

}  // namespace game
