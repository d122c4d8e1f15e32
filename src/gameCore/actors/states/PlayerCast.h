#pragma once

#include "gameCore/actors/states/PlayerSkillState.h"

namespace game {

/// A skill that takes no time of its own: the player plays the skill's action with its effects and sound, launches
/// the projectile when the action is far enough, and stands again when the action has played out.
class PlayerCast final : public PlayerSkillState {
public:
    static constexpr std::int32_t kPriority = 100;

    explicit PlayerCast(CPlayerEntity& host) : PlayerSkillState(host, kPriority) {}

    /// The server's confirmation of the player's own cast. For the running state only the data changes: nothing of
    /// the new skill plays.
    void Init(const nolt::NET_SIS_skill& data, const data::config::SkillTmpl& skillTmpl);

    bool isHadPlayStateAnim = false;

protected:
    void OnEnter() override;
    void OnUpdate(float dt) override;
    void OnExit() override;
};

}  // namespace game
