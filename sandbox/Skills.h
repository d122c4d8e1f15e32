#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "gameConfigs/SkillTmpl.h"
#include "gameProtocal/skill/Skills.h"
#include "sandbox/Store.h"

namespace sandbox {

/// How skills are learnt, practised and raised. The templates say what each level asks; these rules say how a role
/// gets there.
namespace Skills {

// The refusals of a level-up, as the client's texts name them.
inline constexpr std::int32_t kAtHighestLevel = 1;
inline constexpr std::int32_t kTooLittleProficiency = 2;
inline constexpr std::int32_t kRoleLevelTooLow = 3;
inline constexpr std::int32_t kNotLearnt = 21;

// The refusals of learning from a book.
inline constexpr std::int32_t kNoSuchSkill = 1;
inline constexpr std::int32_t kAlreadyLearnt = 2;
inline constexpr std::int32_t kOtherClass = 3;
inline constexpr std::int32_t kLevelTooLowToLearn = 4;
/// The book is not in the bag, or teaches another skill.
inline constexpr std::int32_t kNoBook = 5;

/// What one cast of a skill teaches.
inline constexpr std::int32_t kProficiencyPerCast = 5;
/// What every passive skill of a role learns from a creature that it kills.
inline constexpr std::int32_t kProficiencyPerKill = 5;

/// Whether the skill works by itself and is never cast.
bool IsPassive(std::int32_t skillId);

/// What a new role of the class knows: its class skills at their first level, all but the passive ones, which come
/// from books.
std::vector<SkillRecord> StarterSkills(std::int32_t classType);

/// The template of the record's level; null when the tables have none.
const game::data::config::SkillTmpl* TemplateOf(const SkillRecord& skill);

/// Adds proficiency, up to what the level asks for the next; at the highest level nothing is gathered. Whether it
/// changed.
bool Practise(SkillRecord& skill, std::int32_t amount);

/// Why the skill cannot rise a level for a role of that level; nothing when it can.
std::optional<std::int32_t> LevelUpRefusal(const SkillRecord& skill, std::int32_t roleLevel);

/// The next level, with no proficiency gathered at it yet. Only after LevelUpRefusal said nothing.
void LevelUp(SkillRecord& skill);

/// Why a role of that class and level cannot learn the skill; nothing when it can.
std::optional<std::int32_t> LearnRefusal(std::int32_t skillId, std::int32_t classType, std::int32_t roleLevel,
                                         const std::vector<SkillRecord>& known);

/// How much harder a skill's level strikes or mends than its first, by the level's template.
float LevelPower(std::int32_t tmplId);

/// The record as the role's client reads it, with the switch of its automatic use.
nolt::tagSkillMsgInfo ToMessage(const SkillRecord& skill, bool autoUse);

}  // namespace Skills
}  // namespace sandbox
