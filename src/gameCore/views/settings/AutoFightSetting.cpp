/*
 * Collects the skill switches under the page at creation, sets them from the set kept in DataCache
 * at start, and hands the ids of those switched on back to DataCache when the page is disabled.
 * The load flag ties the two ends together: without a load, no save follows.
 */
#include "gameCore/views/settings/AutoFightSetting.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/views/settings/AutoFightSettingSkillItem.h"

namespace game {

DAVO_COMPONENT(AutoFightSetting, engine::Component);

void AutoFightSetting::OnCreated() {
    InitAutoFightSkillSettingItems();
}

void AutoFightSetting::InitAutoFightSkillSettingItems() {
    std::vector<AutoFightSettingSkillItem*> found;
    // An entry that is hidden now stays out of the list, so it is neither set by a load nor
    // counted by a save.
    GetNode().GetComponentsInChildren(found, engine::Hidden::Skip);
    autoFightSkillSettingItems.assign(found.begin(), found.end());
}

void AutoFightSetting::OnStart() {
    LoadOpenAutoFightSkills();
}

void AutoFightSetting::LoadOpenAutoFightSkills() {
    // Raised before the empty-set return, so a page that found nothing stored can still save its
    // switches.
    mHadLoaded = true;
    const std::set<std::int32_t>& open = DataCache::Instance().GetOpenAutoFightSkills();
    if (open.empty()) return;
    for (const auto& ref : autoFightSkillSettingItems) {
        if (AutoFightSettingSkillItem* item = ref.Get()) item->SetSelected(open.contains(item->skill_id));
    }
}

void AutoFightSetting::OnDisabled() {
    // Switches that never took the stored set show the layout's defaults, which must not replace it.
    if (mHadLoaded) SaveCurrentOpenAutoFightSkills();
}

void AutoFightSetting::SaveCurrentOpenAutoFightSkills() {
    // Entries that share a skill_id count once, and one of them being on is enough.
    std::set<std::int32_t> open;
    for (const auto& ref : autoFightSkillSettingItems) {
        AutoFightSettingSkillItem* item = ref.Get();
        if (item && item->IsSelected()) open.insert(item->skill_id);
    }
    DataCache::Instance().UpdateOpenAutoFightSkills(open);
}

}  // namespace game
