#pragma once

#include "engine/base/Math.h"
#include "gameCore/actors/GameAvatar.h"
#include "gameCore/actors/states/AbstractState.h"

namespace nolt {
struct NET_SIS_special_move;
}  // namespace nolt

namespace game {

namespace data::config {
struct SkillTmpl;
}  // namespace data::config

/// The server's dash of the player to a point, in a straight line and through anything, while the dash skill's action
/// plays. The player stays on the point until the action is over.
class PlayerSpecialMoveDash final : public AbstractState {
public:
    static constexpr std::int32_t kPriority = 1000;
    /// The dash time of a skill without a dash speed.
    static constexpr float kDurationTime = 0.5F;
    /// The shortest dash at a skill's own speed.
    static constexpr float kLeastDuration = 0.01F;

    explicit PlayerSpecialMoveDash(CPlayerEntity& host) : AbstractState(host, kPriority, true) {}

    /// False, and nothing changed, when the message names no skill: then the dash must not be entered.
    bool Init(const nolt::NET_SIS_special_move& data);

    const data::config::SkillTmpl* skillTmpl = nullptr;
    GameAvatar::AnimState castAnimation = GameAvatar::AnimState::None;
    engine::Vec2 targetDirection{0};
    std::int32_t targetUnitId = 0;
    engine::Vec2 targetPoint{0};
    bool isHadPlayStateAnim = false;
    engine::Vec2 startPos{0};
    float lifeTimeReciprocal = 1 / kDurationTime;
    float playSpeed = 1;

protected:
    void OnEnter() override;
    void OnUpdate(float dt) override;
};

}  // namespace game
