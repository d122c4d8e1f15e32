#pragma once

#include <cstdint>

#include "gameCore/actors/GameAvatar.h"

namespace game {

namespace data::config {
struct SkillTmpl;
}  // namespace data::config

class CEntity;

/// What every cast, channel, dash and flinch shares, the local player's and the other units': the speed of a skill's
/// action, the watch that tells when the action has played out, and the one projectile of a cast.
namespace ActionWatch {

/// How long an action that the figure never begins to play may hold the state.
constexpr float kAnimationGrace = 0.36F;

/// The skill's action speed: the attack speed for skills that follow it, else the skill's own speed, else 1.
float SkillPlaySpeed(const data::config::SkillTmpl& skill, float attackAcceleration);
/// The skill's own speed, else 1.
float ActionPlaySpeed(const data::config::SkillTmpl& skill);

/// Whether the action has ended: played to its end, replaced by another, or never begun within the grace time.
/// `isHadPlayStateAnim` remembers that the figure has been seen playing it.
bool IsDone(GameAvatar::PlayingState state, float normalizedTime, float passTime, bool& isHadPlayStateAnim);
/// The same, reading the figure's state for the action on the first layer.
bool IsDone(const GameAvatar& avatar, GameAvatar::AnimState anim, float passTime, bool& isHadPlayStateAnim);

}  // namespace ActionWatch

/// The projectile of a cast: at most one, launched on the first frame at which the action has come as far as the
/// skill's ready time. Only a skill aimed at a unit shows one; for the others the moment passes unseen.
struct SkillProjectile {
    /// Counts the projectile to come.
    void Reset(const data::config::SkillTmpl& skill);
    /// `t`: how far the action has come, from 0 to 1.
    void TryTriggeringEvent(CEntity& host, const data::config::SkillTmpl& skill, std::int32_t targetUnitId, float t);

    std::int32_t nextTriggerEventIndex = 0;
    std::int32_t triggerEventNum = 1;
};

}  // namespace game
