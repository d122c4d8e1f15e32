/*
 * Fills the slots from the player's skill configuration and the list from the learnt skills, and
 * keeps one selected slot in step with the list. InitUI gathers the slots, so it has to run before
 * a position can be found. A slot's tap reaches SelectSkillSettingItem, which moves the list's
 * selection and scroll; a row's tap reaches ConfigSelectSkill, which writes the configuration and
 * redraws from it. The slots are thus a picture of the configuration and hold no setting of their
 * own.
 */
#include "gameCore/views/settings/SkillSettingPage.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameBase/UIKit/CustomListView.h"
#include "gameConfigs/SkillShow.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/PlayerSetting.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/PlayerController.h"
#include "gameCore/ui/SkillPanel.h"
#include "gameCore/views/settings/SkillSettingItem.h"

namespace game {

DAVO_COMPONENT(SkillSettingPage, engine::Component);

using data::config::SkillShow;

namespace {

/// The first skill's display row: the bar's candidates need one that is no passive.
bool FitsOnBar(std::int32_t skillId) {
    // An id without a key, or a key without a row, counts as unfit, so such a skill is left out of
    // the candidates.
    const auto key = SkillShow::Key(skillId);
    const SkillShow* show = key ? SkillShow::Find(*key) : nullptr;
    return show && show->CanGoOnSkillBar();
}

std::vector<std::int32_t> LearntSkillIds() {
    std::vector<std::int32_t> ids;
    if (const auto* list = DataCache::Instance().PlayerRoleSkillList()) {
        ids.reserve(list->size());
        for (const auto& skill : *list) ids.push_back(skill.dwID);
    }
    return ids;
}

void RefreshMainSkillBar() {
    GameUI* root = GameUI::Instance();
    // The main screen or its controller may be absent; the configuration has been stored by then,
    // so only the redraw is skipped.
    if (!root || !root->playerController) return;
    if (SkillPanel* panel = root->playerController->skillsPanel.Get()) panel->RefreshUI();
}

}  // namespace

void SkillSettingPage::InitUI() {
    InitSkillSelectList();
    // Later shows keep the gathered slots and the player's selection and only redraw them; the
    // steps below belong to the first show.
    if (mHadFoundItems) {
        RefreshUI();
        return;
    }
    FindSkillSettingItems();
    const std::vector<std::int32_t> learnt = LearntSkillIds();
    const auto& config = PlayerSetting::Instance().GetSkillConfig(learnt);
    // The shorter side sets the bound: with 6 configured skills and 5 slots, indices 0 to 4 are
    // filled. Slots beyond the configuration are left as they are.
    const std::size_t count = std::min(config.size(), skillSettingItems.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (SkillSettingItem* item = skillSettingItems[i].Get()) item->SetSkillData(config[i]);
    }
    // The second slot is the initial selection. This comes after the list and the slots are
    // filled, because selecting looks the slot's skill id up among the candidates.
    if (skillSettingItems.size() >= 2) SelectSkillSettingItem(skillSettingItems[1].Get());
}

void SkillSettingPage::FindSkillSettingItems() {
    // Set before the search, so a page that turns out to have no slots is not searched again.
    mHadFoundItems = true;
    std::vector<SkillSettingItem*> found;
    GetNode().GetComponentsInChildren(found, engine::Hidden::Include);
    skillSettingItems.assign(found.begin(), found.end());
}

void SkillSettingPage::RefreshUI() {
    RefreshSkillSettingItemsShow();
    RefreshSelectItemShow();
}

void SkillSettingPage::RefreshSkillSettingItemsShow() {
    const std::vector<std::int32_t> learnt = LearntSkillIds();
    const auto& config = PlayerSetting::Instance().GetSkillConfig(learnt);
    const std::size_t count = std::min(config.size(), skillSettingItems.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (SkillSettingItem* item = skillSettingItems[i].Get()) item->SetSkillData(config[i]);
    }
}

void SkillSettingPage::RefreshSelectItemShow() {
    for (const auto& ref : skillSettingItems) {
        // Each slot is compared with the one selection, so marking a new slot also clears the old
        // mark in the same pass.
        if (SkillSettingItem* item = ref.Get()) item->ShowSelect(item == mSelectItem.Get());
    }
}

void SkillSettingPage::InitSkillSelectList() {
    // Built anew on each call, so showing the page again adds no duplicates and picks up newly
    // learnt skills.
    skillSelectListData.clear();
    if (const auto* list = DataCache::Instance().PlayerRoleSkillList()) {
        // The first learnt skill is the bar's base attack, which has a button of its own.
        for (std::size_t i = 1; i < list->size(); ++i) {
            const std::int32_t id = (*list)[i].dwID;
            if (FitsOnBar(id)) skillSelectListData.push_back(id);
        }
    }
    // Also handed over when empty, so that the list does not keep rows from an earlier fill.
    if (selectSkillList) selectSkillList->SetItems(skillSelectListData);
}

void SkillSettingPage::SelectSkillSettingItem(SkillSettingItem* item) {
    // Tapping the slot that is already selected ends here, which leaves the list's scroll position
    // as the player put it.
    if (!item || item == mSelectItem.Get()) return;
    mSelectItem = item;
    // The check for candidates also keeps the division by their count below from dividing by zero.
    if (selectSkillList && !skillSelectListData.empty()) {
        const auto found = std::ranges::find(skillSelectListData, item->skillDataId());
        const int index =
            found == skillSelectListData.end() ? -1 : static_cast<int>(found - skillSelectListData.begin());
        selectSkillList->SetSelectedIndex(index);
        // The list's top is 1: the candidate comes into view, and a slot whose skill is not listed shows the top.
        const float count = static_cast<float>(skillSelectListData.size());
        // With 4 candidates, index 1 gives 1 - 1/4 = 0.75. Index -1 gives 1.25, which the clamp
        // brings back to 1.
        selectSkillList->SetScrollPosition({0, std::clamp(1 - static_cast<float>(index) / count, 0.0F, 1.0F)});
    }
    RefreshSelectItemShow();
}

int SkillSettingPage::GetSelectItemIndex() const {
    const SkillSettingItem* selected = mSelectItem.Get();
    if (!selected) return -1;
    for (std::size_t i = 0; i < skillSettingItems.size(); ++i) {
        // The place in this vector is also the position in the configuration, as slot i is filled
        // from config[i].
        if (skillSettingItems[i].Get() == selected) return static_cast<int>(i);
    }
    return -1;
}

void SkillSettingPage::ConfigSelectSkill(std::uint8_t pos, std::int32_t skillDataId) {
    // A false result means nothing is redrawn, neither the main bar nor the slots.
    if (!PlayerSetting::Instance().SetSkillConfig(pos, skillDataId)) return;
    RefreshMainSkillBar();
    // All slots are refilled, not just the one at pos, because the skill may have left another
    // slot. The selection does not change, so the marks need no redraw.
    if (pos < skillSettingItems.size()) RefreshSkillSettingItemsShow();
}

}  // namespace game
