#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace gamebase {
class CustomListView;
}

namespace game {

class SkillSettingItem;

/// The skill-bar page of the settings: its slots stand for the positions of the main screen's skill bar, and the list
/// beside them holds the role's learnt active skills. Tapping a slot selects it; tapping a skill of the list puts it
/// into the selected slot, takes it out of any other, and the skill bar redraws at once.
class SkillSettingPage : public engine::Component {
public:
    /// Fills the candidates and the slots; the settings view calls it each time it is shown.
    void InitUI();
    /// Refills the slots, then the selection marks.
    void RefreshUI();
    /// Selects the slot and brings its skill into view in the list.
    void SelectSkillSettingItem(SkillSettingItem* item);
    /// The selected slot's place among the slots; -1 when none is selected.
    int GetSelectItemIndex() const;
    /// Puts the skill into that position of the bar.
    void ConfigSelectSkill(std::uint8_t pos, std::int32_t skillDataId);
    /// The learnt skills but the base attack that may go on the bar, in the role's order.
    void InitSkillSelectList();
    void RefreshSkillSettingItemsShow();
    void RefreshSelectItemShow();

    SkillSettingItem* selectItem() const { return mSelectItem.Get(); }
    const std::vector<std::int32_t>& SkillSelectListData() const { return skillSelectListData; }
    const std::vector<engine::Ref<SkillSettingItem>>& SkillSettingItems() const { return skillSettingItems; }

    engine::Ref<gamebase::CustomListView> selectSkillList;

private:
    /// Found among the page's children, hidden ones too, on the first fill.
    void FindSkillSettingItems();

    std::vector<std::int32_t> skillSelectListData;
    std::vector<engine::Ref<SkillSettingItem>> skillSettingItems;
    bool mHadFoundItems = false;
    engine::Ref<SkillSettingItem> mSelectItem;

    DAVO_FIELDS(SkillSettingPage, selectSkillList);
};

}  // namespace game
