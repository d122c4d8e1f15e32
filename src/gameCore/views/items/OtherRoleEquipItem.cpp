/*
 * Shows one equipment slot of another role and reacts to a tap on it. SetData stores the record,
 * RefreshUI finds its item template, and SetIcon draws the result or hides the icon. The owning
 * page is looked up among the parents at creation and is told of each tap.
 */
#include "gameCore/views/items/OtherRoleEquipItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectNode.h"
#include "gameBase/UIKit/IconImage.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/views/items/GameItemPopupBox.h"
#include "gameCore/views/items/OtherRoleEquipPage.h"

namespace game {

DAVO_COMPONENT(OtherRoleEquipItem, engine::Component);

void OtherRoleEquipItem::OnCreated() {
    mRectT = dynamic_cast<engine::RectNode*>(&GetNode());
    mPage = GetNode().GetComponentInParents<OtherRoleEquipPage>();
}

OtherRoleEquipPage* OtherRoleEquipItem::Page() const {
    return mPage.Get();
}

engine::RectNode& OtherRoleEquipItem::RectT() {
    // Covers a call that comes before OnCreated. The node must be a RectNode, since the result is
    // dereferenced.
    if (!mRectT) mRectT = dynamic_cast<engine::RectNode*>(&GetNode());
    return *mRectT;
}

void OtherRoleEquipItem::SetData(std::optional<nolt::tagEquipViewInfo> data) {
    equipData = std::move(data);
    RefreshUI();
}

void OtherRoleEquipItem::RefreshUI() {
    const data::config::ItemTmpl* tmpl = equipData ? data::config::ItemTmpl::Find(equipData->dw_data_id) : nullptr;
    if (tmpl) {
        SetIcon(tmpl->icon, tmpl->glow);
    } else {
        // An empty slot and an item without a template both end here.
        SetIcon(-1, 0);
    }
}

void OtherRoleEquipItem::SetIcon(std::int32_t id, std::int32_t glow) {
    if (!itemIcon) return;
    if (id == -1) {
        itemIcon->GetNode().SetShown(false);
        return;
    }
    itemIcon->GetNode().SetShown(true);
    // The level is read from the stored record, not passed in, so SetData has to store before it
    // refreshes.
    itemIcon->SetIcon3(id, glow, equipData ? equipData->nLevel : 0);
}

void OtherRoleEquipItem::ShowItemPopup() {
    GameUI* root = GameUI::Instance();
    // A piece whose template is missing shows as an empty slot.
    if (!equipData || !data::config::ItemTmpl::Find(equipData->dw_data_id) || !root || !root->itemPopupBox) return;
    root->itemPopupBox->ShowItem(*equipData, mPage.Get(), RectT());
}

void OtherRoleEquipItem::OnClick(const engine::PointerEvent& /*event*/) {
    // An empty slot opens no tooltip but still becomes the page's selection.
    if (equipData) ShowItemPopup();
    if (mPage) mPage->SetSelectItem(this);
}

}  // namespace game
