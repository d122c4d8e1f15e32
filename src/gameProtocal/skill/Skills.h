#pragma once

#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt {

/// One learned skill. Its template row has the key dwID * 100 + nLevel.
struct tagSkillMsgInfo {
    std::int32_t dwID{};
    std::int32_t nLevel{};
    std::int32_t nCoolDown{};  // milliseconds left; it counts only in the initial list
    std::int32_t nProficiency{};
    float fOpDist{};
    bool bAutoUse{};
    std::int32_t dwHeroId{};
};
DAVO_MESSAGE(tagSkillMsgInfo, dwID, nLevel, nCoolDown, nProficiency, fOpDist, bAutoUse, dwHeroId);

/// The own role's skills: the answer to ERIT_Skill.
struct NET_SIS_get_role_init_state_skill {
    std::vector<tagSkillMsgInfo> Skill{};
};
DAVO_MESSAGE(NET_SIS_get_role_init_state_skill, Skill);

/// Learns a skill from a book.
struct NET_SIC_learn_skill {
    std::int32_t dwSkillID{};
    std::int64_t n64ItemID{};  // the book's serial
    std::int32_t dwLearnHeroId{};
};
DAVO_MESSAGE(NET_SIC_learn_skill, dwSkillID, n64ItemID, dwLearnHeroId);

/// The result of learning a skill.
struct NET_SIS_learn_skill {
    std::int32_t dw_error_code{};  // names an E_LearnSkill text
    std::int32_t dwSkillID{};
    std::int32_t dwLearnHeroId{};
};
DAVO_MESSAGE(NET_SIS_learn_skill, dw_error_code, dwSkillID, dwLearnHeroId);

/// Raises a learned skill by one level.
struct NET_SIC_level_up_skill {
    std::int32_t dwSkillID{};  // the skill id, without a level
    std::int64_t n64ItemID{};
    std::uint8_t byIsUseSkillbook{};
    std::int32_t dwLearnHeroId{};
};
DAVO_MESSAGE(NET_SIC_level_up_skill, dwSkillID, n64ItemID, byIsUseSkillbook, dwLearnHeroId);

/// The result of raising a skill.
struct NET_SIS_level_up_skill {
    std::int32_t dw_error_code{};  // names an E_LevelUpSkill text
    std::int32_t dwSkillID{};
    std::uint8_t byIsUseSkillbook{};
    std::int32_t dwHeroId{};
};
DAVO_MESSAGE(NET_SIS_level_up_skill, dw_error_code, dwSkillID, byIsUseSkillbook, dwHeroId);

/// The own role learned a skill.
struct NET_SIS_add_skill {
    tagSkillMsgInfo Skill{};
};
DAVO_MESSAGE(NET_SIS_add_skill, Skill);

/// Replaces the record of a learned skill.
struct NET_SIS_update_skill {
    tagSkillMsgInfo Skill{};
};
DAVO_MESSAGE(NET_SIS_update_skill, Skill);

/// The own role lost a skill.
struct NET_SIS_remove_skill {
    std::int32_t dwSkillID{};
};
DAVO_MESSAGE(NET_SIS_remove_skill, dwSkillID);

/// A skill's cooldown starts or changes.
struct NET_SIS_update_skill_cool_down {
    std::int32_t dwSkillID{};
    std::int32_t nCoolDown{};  // milliseconds from now
};
DAVO_MESSAGE(NET_SIS_update_skill_cool_down, dwSkillID, nCoolDown);

/// Switches the automatic use of a skill.
struct NET_C2S_skill_auto_use {
    std::int32_t dwHeroId{};
    std::int32_t dwSkillId{};  // a template id: skill id * 100 + level
    bool bAutoUse{};
};
DAVO_MESSAGE(NET_C2S_skill_auto_use, dwHeroId, dwSkillId, bAutoUse);

/// The result of switching the automatic use.
struct NET_S2C_skill_auto_use {
    std::int32_t dwError{};  // names an E_Skill text
    std::int32_t dwHeroId{};
    std::int32_t dwSkillId{};  // a template id
    bool bAutoUse{};
};
DAVO_MESSAGE(NET_S2C_skill_auto_use, dwError, dwHeroId, dwSkillId, bAutoUse);

/// Resets one skill.
struct NET_C2S_Reset_Skill {
    std::int32_t dwSkillId{};
};
DAVO_MESSAGE(NET_C2S_Reset_Skill, dwSkillId);

/// The result of resetting a skill.
struct NET_S2C_Reset_Skill_Result {
    std::int32_t dwSkillId{};
    std::int32_t nError{};
};
DAVO_MESSAGE(NET_S2C_Reset_Skill_Result, dwSkillId, nError);

}  // namespace nolt
