/*
 * Keeps the learnt skills, their cooldowns, the order in which an automatic fight considers them,
 * and the set of skills opened for that fight. Server messages edit the list by skill id, and
 * OnSkillListUpdated or OnSkillUpdated then rebuild the order and call the listeners. Cooldowns
 * live in a map of their own. The opened set is read on first use from the preferences, under a
 * key that contains the role id.
 */
#include <algorithm>
#include <charconv>
#include <ranges>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "gameConfigs/SkillTmpl.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/PlayerSetting.h"
#include "gameCore/world/GameWorldUI.h"
#include "gameProtocal/role/InitState.h"
#include "sulo.CoreModule/Format.h"

namespace game {
namespace {

using data::config::SkillTmpl;
using engine::Log;

constexpr std::string_view kLevelUpRedpointKey = "RoleHead.RoleSkill.{0}";
constexpr std::string_view kAutoFightSkillsKey = "openAutoFightSkills-{0}";
constexpr char kSkillIdSeparator = '-';
constexpr float kSecondsPerMillisecond = 0.001F;
/// A skill released by itself when it is ready stays out of the automatic fight's choice.
constexpr std::int32_t kReleasedWhenReady = 1;

// Null means that id and level give no key or that the table has no such row. Callers then leave
// the skill out of the order and close its red point.
const SkillTmpl* RowOf(const nolt::tagSkillMsgInfo& skill) {
    const auto key = SkillTmpl::Key(skill.dwID, skill.nLevel);
    return key ? SkillTmpl::Find(*key) : nullptr;
}

/// Ids joined by '-'; pieces that are no integers are skipped.
void AddSkillIds(std::string_view text, std::set<std::int32_t>& ids) {
    for (const auto piece : std::views::split(text, kSkillIdSeparator)) {
        const std::string_view digits(piece.begin(), piece.end());
        std::int32_t id = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
        // The whole piece must be read, because from_chars would take "12a" as 12. Overflowing
        // numbers come back as an error. The text "12-x-7-" thus yields 7 and 12.
        if (!digits.empty() && error == std::errc() && end == digits.data() + digits.size()) ids.insert(id);
    }
}

}  // namespace

void DataCache::TryRequestPlayerRoleSkillList() {
    if (_playerRoleSkillList) return;
    nolt::NET_SIC_get_role_init_state request;
    request.eType = nolt::NET_SIC_get_role_init_state::ERIT_Skill;
    NetManager::Send(request);
}

void DataCache::InitPlayerRoleSkillList(nolt::NET_SIS_get_role_init_state_skill data) {
    _playerRoleSkillList = std::move(data.Skill);
    // A role may come without skills; it is worth a line, not an error.
    if (_playerRoleSkillList->empty()) Log::Warning("error:一个技能都没有");
    // One reading of the clock serves all skills, so their cooldowns share the same start. A
    // cooldown of 1500 milliseconds becomes 1.5 seconds and ends at now + 1.5.
    const auto now = engine::Clock::RealTimeFloat();
    for (const auto& skill : *_playerRoleSkillList) {
        const float length = static_cast<float>(skill.nCoolDown) * kSecondsPerMillisecond;
        UpdateRoleSkillCoolDown(skill.dwID, length, now + length);
    }
    // The list may come after the interface has started, which lit the red points of the list it had then.
    RefreshAllSkillLevupRedpoint();
    OnSkillListUpdated();
}

bool DataCache::UpdateRoleSkill(const nolt::NET_SIS_add_skill& data) {
    if (!_playerRoleSkillList) return false;
    // Ids must stay unique in the list, since lookups and removals act on a single match.
    if (GetRoleSkillIndex(data.Skill.dwID) >= 0) {
        Log::Error("add skill failed id[{0}] conflit!", data.Skill.dwID);
        return false;
    }
    _playerRoleSkillList->push_back(data.Skill);
    PlayerSetting::Instance().AutoInsertSkill(data.Skill.dwID);
    OnSkillListUpdated();
    return true;
}

bool DataCache::UpdateRoleSkill(const nolt::NET_SIS_remove_skill& data) {
    if (!_playerRoleSkillList) return false;
    const std::int32_t index = GetRoleSkillIndex(data.dwSkillID);
    if (index < 0) {
        Log::Error("remove skill failed id[{0}]!", data.dwSkillID);
        return false;
    }
    _playerRoleSkillList->erase(_playerRoleSkillList->begin() + index);
    OnSkillListUpdated();
    return true;
}

bool DataCache::UpdateRoleSkill(const nolt::NET_SIS_update_skill& data) {
    if (!_playerRoleSkillList) return false;
    const std::int32_t index = GetRoleSkillIndex(data.Skill.dwID);
    if (index < 0) {
        Log::Error("update skill failed id[{0}]!", data.Skill.dwID);
        return false;
    }
    auto& skill = (*_playerRoleSkillList)[static_cast<std::size_t>(index)];
    // The whole entry is replaced. A new level selects another table row, which can change both
    // the place in the order and the condition for the red point, so both are worked out again.
    skill = data.Skill;
    OnSkillUpdated(skill.dwID);
    RefreshSkillLevupRedpoint(skill);
    return true;
}

bool DataCache::UpdateRoleSkill(const nolt::NET_S2C_skill_auto_use& data) {
    if (!_playerRoleSkillList) return false;
    // The message's id includes the level, and integer division drops it: if kLevelsPerSkill were
    // 100, 1203 would give skill 12. The list is searched by the plain skill id.
    const std::int32_t skillId = data.dwSkillId / SkillTmpl::kLevelsPerSkill;
    const std::int32_t index = GetRoleSkillIndex(skillId);
    if (index < 0) {
        Log::Error("UpdateRoleSkill failed id[{0}] not found!", data.dwSkillId);
        return false;
    }
    auto& skill = (*_playerRoleSkillList)[static_cast<std::size_t>(index)];
    // An unchanged flag returns false without a notice, so false does not necessarily mean that
    // the skill is missing.
    if (skill.bAutoUse == data.bAutoUse) return false;
    skill.bAutoUse = data.bAutoUse;
    OnSkillUpdated(skillId);
    return true;
}

void DataCache::UpdateRoleSkillCoolDown(std::int32_t id, float cd_len, float cd_end) {
    // x holds the inverse of the length and y the end time. A cooldown of 4 seconds gives 0.25, so
    // a remaining time becomes a fraction by multiplication. A length of zero or less stores 0 and
    // avoids the division.
    const engine::Vec2 cd{cd_len > 0 ? 1 / cd_len : 0.0F, cd_end};
    mRoleSkillCoolDown.insert_or_assign(id, cd);
    OnSkillCDChanged(id, cd);
}

std::int32_t DataCache::GetRoleSkillIndex(std::int32_t skillId) const {
    if (!_playerRoleSkillList) return -1;
    for (auto index = static_cast<std::int32_t>(_playerRoleSkillList->size()) - 1; index >= 0; --index) {
        if ((*_playerRoleSkillList)[static_cast<std::size_t>(index)].dwID == skillId) return index;
    }
    return -1;
}

// The pointer leads into the list and may be invalid after skills are added, removed or loaded
// again.
const nolt::tagSkillMsgInfo* DataCache::GetRoleSkill(std::int32_t skillId) const {
    const std::int32_t index = GetRoleSkillIndex(skillId);
    return index < 0 ? nullptr : &(*_playerRoleSkillList)[static_cast<std::size_t>(index)];
}

const SkillTmpl* DataCache::GetRoleSkillTmpl(std::int32_t skillId) const {
    const nolt::tagSkillMsgInfo* learnt = GetRoleSkill(skillId);
    return learnt ? RowOf(*learnt) : nullptr;
}

float DataCache::TryGetRoleSkillCoolDownEndTime(std::int32_t id) const {
    return GetRoleSkillCoolDown(id).y;
}

engine::Vec2 DataCache::GetRoleSkillCoolDown(std::int32_t id) const {
    const auto found = mRoleSkillCoolDown.find(id);
    // A skill without an entry reads like a cooldown that ended at time 0.
    return found == mRoleSkillCoolDown.end() ? engine::Vec2(0, 0) : found->second;
}

// Stores pointers to table rows, not copies of the learnt skills, so it has to run again after
// each change of a level. Skills without a row are left out.
void DataCache::ResetSkillSequence() {
    mPlayerRoleSkillSequence.clear();
    if (!_playerRoleSkillList) return;
    for (const auto& skill : *_playerRoleSkillList) {
        const SkillTmpl* row = RowOf(skill);
        if (row && row->skillReleaseState != kReleasedWhenReady) mPlayerRoleSkillSequence.push_back(row);
    }
    // The stable sort keeps skills of equal priority in the order of the skill list.
    std::ranges::stable_sort(mPlayerRoleSkillSequence, [](const SkillTmpl* x, const SkillTmpl* y) {
        return SkillSequencePriorityComparison(*x, *y) < 0;
    });
}

int DataCache::SkillSequencePriorityComparison(const SkillTmpl& x, const SkillTmpl& y) {
    // Negative when x has the higher priority, which puts high priorities first: 5 against 3 gives
    // 0 - 1 = -1. Comparing instead of subtracting cannot overflow.
    return (y.skillPriority > x.skillPriority) - (y.skillPriority < x.skillPriority);
}

void DataCache::RefreshSkillLevupRedpoint(const nolt::tagSkillMsgInfo& skill) {
    GameWorldUI* ui = GameWorldUI::Installed();
    if (!ui) return;
    const std::string key = sulo::Format(kLevelUpRedpointKey, skill.dwID);
    const SkillTmpl* row = RowOf(skill);
    // A nextSkill of 0 means there is no further level. With useLv 20 and a required proficiency
    // of 100, a role of level 20 gets the red point at 100 but not at 99. The test against 0 keeps
    // it off for an unused skill even where the row requires nothing.
    const bool canLevelUp = row && skill.nProficiency > 0 && playerRoleLevel() >= row->useLv && row->nextSkill != 0 &&
                            skill.nProficiency >= row->proficiency;
    if (canLevelUp) {
        ui->OpenRedpoint(key);
    } else {
        // Closed explicitly, because the point may still be lit from before a level-up.
        ui->CloseRedpoint(key);
    }
}

void DataCache::RefreshAllSkillLevupRedpoint() {
    if (!_playerRoleSkillList) return;
    for (const auto& skill : std::views::reverse(*_playerRoleSkillList)) RefreshSkillLevupRedpoint(skill);
}

const std::set<std::int32_t>& DataCache::GetOpenAutoFightSkills() {
    if (openAutoFightSkills) return *openAutoFightSkills;
    // Created before reading, so that an empty result also counts as loaded and is not read again.
    openAutoFightSkills.emplace();
    std::optional<std::string> stored;
    if (const auto* prefs = engine::Preferences::TryInstance()) {
        stored = prefs->GetText(sulo::Format(kAutoFightSkillsKey, playerRoleId()));
    }
    // Missing or empty stored text falls back to the configured default.
    AddSkillIds(stored && !stored->empty() ? *stored : GAMECFG::Instance().autoFightSkills, *openAutoFightSkills);
    return *openAutoFightSkills;
}

void DataCache::SaveOpenAutoFightSkills() {
    if (!openAutoFightSkills) openAutoFightSkills.emplace();
    std::string text;
    // The set runs in ascending order, so equal sets give equal text: 12 and 7 are written as
    // "7-12", the form AddSkillIds reads.
    for (const std::int32_t id : *openAutoFightSkills) {
        if (!text.empty()) text += kSkillIdSeparator;
        text += std::to_string(id);
    }
    if (auto* prefs = engine::Preferences::TryInstance()) {
        prefs->SetText(sulo::Format(kAutoFightSkillsKey, playerRoleId()), std::move(text));
    }
}

void DataCache::UpdateOpenAutoFightSkills(const std::set<std::int32_t>& noas) {
    if (!openAutoFightSkills) openAutoFightSkills.emplace();
    // An equal set skips the write to the preferences.
    if (*openAutoFightSkills == noas) return;
    *openAutoFightSkills = noas;
    SaveOpenAutoFightSkills();
}

void DataCache::ClearSkillData() {
    _playerRoleSkillList.reset();
    mRoleSkillCoolDown.clear();
    // The next access reads the set again, under the role id known by then.
    openAutoFightSkills.reset();
}

// The order is rebuilt before the listeners hear, so that they read the new one.

void DataCache::OnSkillListUpdated() {
    ResetSkillSequence();
    skillListeners.ForEach([](SkillListener& listener) { listener.OnSkillListUpdated(); });
}

// The order does not depend on cooldowns, so it is not rebuilt here.
void DataCache::OnSkillCDChanged(std::int32_t skillId, engine::Vec2 cd) {
    skillListeners.ForEach([skillId, cd](SkillListener& listener) { listener.OnSkillCDChanged(skillId, cd); });
}

void DataCache::OnSkillUpdated(std::int32_t skillId) {
    ResetSkillSequence();
    skillListeners.ForEach([skillId](SkillListener& listener) { listener.OnSkillUpdated(skillId); });
}

}  // namespace game
