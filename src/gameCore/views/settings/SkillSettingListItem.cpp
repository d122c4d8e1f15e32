/*
 * Turns the skill id bound to a list row into an icon and a name. A tap moves the list's selection
 * to this row, then asks the page for its selected slot and has it put the skill there.
 */
#include "gameCore/views/settings/SkillSettingListItem.h"

#include <limits>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/CustomListView.h"
#include "gameBase/UIKit/IconImage.h"
#include "gameConfigs/SkillTmpl.h"
#include "gameCore/views/settings/SkillSettingItem.h"
#include "gameCore/views/settings/SkillSettingPage.h"

namespace game {

DAVO_COMPONENT(SkillSettingListItem, gamebase::ScrollItemsViewItem);

void SkillSettingListItem::OnCreated() {
    gamebase::ScrollItemsViewItem::OnCreated();
    // The list view is looked up on the direct parent alone, so the row has to sit immediately
    // under it for a tap to move the selection.
    if (const engine::Node* parent = GetNode().Parent()) mListView = parent->GetComponent<gamebase::CustomListView>();
}

void SkillSettingListItem::OnItemSourceChanged() {
    const auto* id = ItemSource().Get<std::int32_t>();
    mSkillDataId = id ? *id : 0;
    mSkillTmpl = SkillSettingItem::LearntTmpl(mSkillDataId);
    RefreshUI();
}

void SkillSettingListItem::RefreshUI() {
    if (skillIcon) skillIcon->SetIconId(mSkillTmpl ? mSkillTmpl->icon : 0);
    if (skillName) skillName->SetText(mSkillTmpl ? mSkillTmpl->skillName : std::string());
}

void SkillSettingListItem::ShowSelect(bool isSelected) {
    if (selectShow) selectShow->SetShown(isSelected);
}

void SkillSettingListItem::OnClick(const engine::PointerEvent& /*event*/) {
    if (!mPageView) mPageView = GetNode().GetComponentInParents<SkillSettingPage>();
    if (mListView) mListView->SetSelectedIndex(ItemIndex());
    if (!mPageView) return;
    const int pos = mPageView->GetSelectItemIndex();
    // The position travels as one byte, so -1, the answer for no selected slot, must stop here:
    // the cast would turn it into 255.
    if (pos < 0 || pos > std::numeric_limits<std::uint8_t>::max()) return;
    mPageView->ConfigSelectSkill(static_cast<std::uint8_t>(pos), mSkillDataId);
}

}  // namespace game
