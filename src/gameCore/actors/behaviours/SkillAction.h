#pragma once

#include <cstdint>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "gameCore/actors/ActionWatch.h"
#include "gameCore/actors/GameAvatar.h"
#include "gameCore/world/SkillCastParam.h"

namespace game {

namespace data::config {
struct SkillTmpl;
}  // namespace data::config

class CEntity;

/// What a cast and a spell share: the skill and its aim, the action that the figure plays at its own speed, and the
/// launch of the projectile once the action has come far enough.
class SkillAction {
public:
    const data::config::SkillTmpl* skillTmpl = nullptr;
    SkillCastParam skillParam;
    float passTime = 0;
    float playSpeed = 1;
    /// The action has been seen playing, or none is needed.
    bool isHadPlayStateAnim = false;
    GameAvatar::AnimState castAnimation = GameAvatar::AnimState::None;
    SkillProjectile projectile;

protected:
    void Fill(const data::config::SkillTmpl& skill, const SkillCastParam& param);
    /// Turns the unit that way and plays the action unless it is idle, at the action's speed, with the skill's effect
    /// and sound; counts the projectile to come.
    void PlayAction(CEntity& actor, engine::Vec2 facing);
    /// Counts the time, launches the projectile when it is due and says whether the action is over. While `isHeld`
    /// it is not over, whatever the figure plays. The figure's speed comes back once it is.
    bool UpdateAction(CEntity& actor, float dt, bool isHeld);
    /// Gives the figure its normal speed back, also when the action is cut off.
    void RestorePlaySpeed();

private:
    engine::Ref<GameAvatar> mSpedAvatar;
};

}  // namespace game
