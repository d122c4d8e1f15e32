/*
 * Applies the rules of skill growth to single SkillRecords, with the numbers taken from the
 * template tables. A record holds skill and level apart, while the tables know one id for both, so
 * lookups here join the two through kLevelStep. Practise fills a level's proficiency,
 * LevelUpRefusal judges the result, and LevelUp may follow only when that gave no refusal.
 */
#include "sandbox/Skills.h"

#include <algorithm>

#include "gameConfigs/SkillShow.h"
#include "sandbox/Combat.h"

namespace sandbox::Skills {
namespace {

using game::data::config::SkillShow;
using game::data::config::SkillTmpl;

// Template id = skill id * 100 + level: skill 12 at level 3 is 1203. A level of 100 would run into
// the ids of skill 13.
constexpr std::int32_t kLevelStep = 100;
// What each level past the first adds to a skill's blow.
constexpr float kPowerPerLevel = 0.15F;

}  // namespace

// Read from the first level's row; a skill without that row counts as not passive.
bool IsPassive(std::int32_t skillId) {
    const SkillShow* show = SkillShow::Find(skillId * kLevelStep + 1);
    return show && !show->CanGoOnSkillBar();
}

std::vector<SkillRecord> StarterSkills(std::int32_t classType) {
    std::vector<SkillRecord> skills;
    for (const std::int32_t skillId : Combat::ClassSkills(classType)) {
        if (IsPassive(skillId) || !SkillTmpl::Find(skillId * kLevelStep + 1)) continue;
        skills.push_back({skillId, 1, 0});
    }
    return skills;
}

const SkillTmpl* TemplateOf(const SkillRecord& skill) {
    return SkillTmpl::Find(skill.skillId * kLevelStep + skill.level);
}

bool Practise(SkillRecord& skill, std::int32_t amount) {
    const SkillTmpl* tmpl = TemplateOf(skill);
    if (!tmpl || tmpl->nextSkill == 0 || amount <= 0) return false;
    // With 98 gathered of 100, an amount of 5 stops at 100. The next call finds nothing to add and
    // returns false, as does a record that is already above the cap, which is not lowered.
    const std::int32_t gathered = std::min(tmpl->proficiency, skill.proficiency + amount);
    if (gathered <= skill.proficiency) return false;
    skill.proficiency = gathered;
    return true;
}

std::optional<std::int32_t> LevelUpRefusal(const SkillRecord& skill, std::int32_t roleLevel) {
    const SkillTmpl* tmpl = TemplateOf(skill);
    // A null next also covers a missing template of the current level, so tmpl can be used freely
    // after the check below.
    const SkillTmpl* next = tmpl && tmpl->nextSkill != 0 ? SkillTmpl::Find(tmpl->nextSkill) : nullptr;
    if (!next) return kAtHighestLevel;
    if (skill.proficiency < tmpl->proficiency) return kTooLittleProficiency;
    if (roleLevel < next->useLv) return kRoleLevelTooLow;
    return std::nullopt;
}

void LevelUp(SkillRecord& skill) {
    // Only the level is taken from the next template's id: 1204 % 100 gives 4. The skill id stays,
    // so nextSkill has to lead to the same skill.
    skill.level = SkillTmpl::Find(skill.skillId * kLevelStep + skill.level)->nextSkill % kLevelStep;
    skill.proficiency = 0;
}

// The first reason that applies is returned. The numbers overlap with those of LevelUpRefusal,
// where 1 means the highest level and not an unknown skill, so a caller must keep the two apart.
std::optional<std::int32_t> LearnRefusal(std::int32_t skillId, std::int32_t classType, std::int32_t roleLevel,
                                         const std::vector<SkillRecord>& known) {
    const SkillTmpl* first = SkillTmpl::Find(skillId * kLevelStep + 1);
    if (!first) return kNoSuchSkill;
    if (std::ranges::any_of(known, [skillId](const SkillRecord& skill) { return skill.skillId == skillId; })) {
        return kAlreadyLearnt;
    }
    if (std::ranges::find(Combat::ClassSkills(classType), skillId) == Combat::ClassSkills(classType).end()) {
        return kOtherClass;
    }
    if (roleLevel < first->useLv) return kLevelTooLowToLearn;
    return std::nullopt;
}

float LevelPower(std::int32_t tmplId) {
    // Template 1203 is level 3 and gives 1 + 0.15 * 2 = 1.3. An id that ends in 00 counts as level
    // 1, so the factor does not fall below 1.
    const std::int32_t level = std::max(1, tmplId % kLevelStep);
    return 1 + kPowerPerLevel * static_cast<float>(level - 1);
}

nolt::tagSkillMsgInfo ToMessage(const SkillRecord& skill, bool autoUse) {
    nolt::tagSkillMsgInfo message{};
    message.dwID = skill.skillId;
    message.nLevel = skill.level;
    message.nProficiency = skill.proficiency;
    message.bAutoUse = autoUse;
    return message;
}

}  // namespace sandbox::Skills
