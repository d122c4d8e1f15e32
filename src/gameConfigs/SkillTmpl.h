#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "gameConfigs/ConfigTable.h"

namespace game::data::config {

/// One level of a skill, under the key skill id × 100 + level.
struct SkillTmpl : ConfigTable<SkillTmpl> {
    static constexpr std::array<std::string_view, 1> CONFIG_FILES{"SkillTmpl"};
    static constexpr std::int32_t kLevelsPerSkill = 100;

    std::int32_t id{};
    std::string skillName;
    std::string desc;
    std::int32_t cd{};  // the server's cooldowns count
    std::int32_t professionaLimit{};
    std::int32_t DemageType{};
    std::int32_t useLv{};
    std::int32_t nextSkill{};  // the key of the next level; 0 at the highest
    std::int32_t proficiency{};
    std::int32_t MP{};
    std::int32_t ballisticSpeed{};
    float attackRange{};      // world units
    float OperationRaduis{};  // of the area shown while aiming
    std::int32_t skillTarget{};
    std::int32_t oneselfEffect{};
    std::int32_t targetEffect{};
    std::int32_t ballisticEffect{};  // 0: no projectile
    float ReadyTime{};               // the share of the cast animation after which the projectile starts
    float destructionTime{};
    std::int32_t skillEffect{};
    std::int32_t icon{};
    std::vector<std::string> sound;
    std::int32_t action{};
    std::int32_t targetRule{};
    std::int32_t skillConsumeType{};  // 1 talisman, 2 poison
    std::int32_t isReduceCd{};
    std::int32_t skillReleaseState{};  // 1: released automatically when ready
    std::int32_t hangUpTepy{};         // the automatic fight's rule, with its two parameters
    std::int32_t hangUpPar1{};
    std::int32_t hangUpPar2{};
    std::int32_t skillPriority{};   // higher first in the automatic sequence
    std::int32_t autoAttackType{};  // above 0 casting starts attacking; 2 lets normal attacks in between
    std::int32_t PilotTime{};       // channelling, in milliseconds
    std::int32_t Moveable{};
    std::int32_t isSilence{};
    std::int32_t isDisarm{};
    float areaShowDelay{};
    float areaShowDuration{};
    std::int32_t areaShowObjectId{};
    std::int32_t ballisticId{};
    std::int32_t areaShowType{};
    std::int32_t ballisticPos{};
    std::int32_t isPhantom{};
    float actionPlaySpeed{};
    float specialMoveSpeed{};  // of a dash

    /// Nothing when the level is not 0 to 99 or the key does not fit.
    static std::optional<std::int32_t> Key(std::int32_t skillId, std::int32_t level);
    std::int32_t SkillId() const { return id / kLevelsPerSkill; }
    std::int32_t Level() const { return id % kLevelsPerSkill; }
    /// The speed factor of the cast animation for a caster of that attack acceleration.
    float CastAnimationSpeed(float attackAcceleration) const;
    bool ShowsCastingBar() const;
    /// How long a dash over that distance lasts, for a skill that dashes.
    std::optional<float> DashDuration(float distance) const;
};
BOOST_DESCRIBE_STRUCT(SkillTmpl, (),
                      (id, skillName, desc, cd, professionaLimit, DemageType, useLv, nextSkill, proficiency, MP,
                       ballisticSpeed, attackRange, OperationRaduis, skillTarget, oneselfEffect, targetEffect,
                       ballisticEffect, ReadyTime, destructionTime, skillEffect, icon, sound, action, targetRule,
                       skillConsumeType, isReduceCd, skillReleaseState, hangUpTepy, hangUpPar1, hangUpPar2,
                       skillPriority, autoAttackType, PilotTime, Moveable, isSilence, isDisarm, areaShowDelay,
                       areaShowDuration, areaShowObjectId, ballisticId, areaShowType, ballisticPos, isPhantom,
                       actionPlaySpeed, specialMoveSpeed))

using SkillTmplFileData = FileData<SkillTmpl>;
extern template class ConfigTable<SkillTmpl>;

}  // namespace game::data::config
