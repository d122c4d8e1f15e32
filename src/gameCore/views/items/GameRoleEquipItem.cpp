/*
 * Draws one worn slot and turns taps on it into actions. SetItemGridData binds the shared slot and
 * RefreshUI draws from it, so RefreshUI alone is enough when the content of the same slot has
 * changed. A tap opens the popup or asks for the item to be taken off, then reports this control
 * to the parent page as the selection, if there is a page.
 */
#include "gameCore/views/items/GameRoleEquipItem.h"

#include "engine/base/Color.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectNode.h"
#include "gameBase/UIKit/IconImage.h"
#include "gameBase/UIKit/StateImage.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/state/GameItemGrid.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/views/items/GameItemPopupBox.h"
#include "gameCore/views/items/GameRoleEquipPage.h"

namespace game {

DAVO_COMPONENT(GameRoleEquipItem, engine::Component);

namespace {

constexpr engine::Color kWornOutTint{1, 0, 0, 1};

}  // namespace

void GameRoleEquipItem::OnCreated() {
    mRectT = dynamic_cast<engine::RectNode*>(&GetNode());
    mPage = GetNode().GetComponentInParents<GameRoleEquipPage>();
}

GameRoleEquipPage* GameRoleEquipItem::Page() const {
    return mPage.Get();
}

// Repeats the lookup in case it is called before OnCreated has filled the reference. The result is
// dereferenced, so the component has to sit on a RectNode.
engine::RectNode& GameRoleEquipItem::RectT() {
    if (!mRectT) mRectT = dynamic_cast<engine::RectNode*>(&GetNode());
    return *mRectT;
}

void GameRoleEquipItem::SetItemGridData(std::shared_ptr<GameItemGrid> data) {
    itemData = std::move(data);
    RefreshUI();
}

void GameRoleEquipItem::RefreshUI() {
    if (!itemData || itemData->IsEmpty()) {
        SetIcon(-1, 0, 0, false);
        SetItemCorner(0);
        return;
    }
    const data::config::ItemTmpl* tmpl = itemData->tmpl();
    // An item whose row is missing shows as an empty slot, but keeps its bind state.
    if (tmpl) {
        // A piece without durability has a maximum of 0, which is not worn out.
        const bool isWornOut = itemData->maxDurability().value_or(0) > 0 && itemData->isDurableZero();
        SetIcon(tmpl->icon, tmpl->glow, itemData->TryGetStrengthenLevel(), isWornOut);
    } else {
        SetIcon(-1, 0, 0, false);
    }
    // Reached only for an occupied slot, since IsEmpty was ruled out at the top; that is why
    // item() is used without a test.
    SetItemCorner(itemData->item()->byBind);
}

void GameRoleEquipItem::SetIcon(std::int32_t id, std::int32_t glow, std::int32_t strengthenLevel, bool isShowRedColor) {
    if (!itemIcon) return;
    // The other arguments do not matter for a hidden icon. The next real id sets image, glow,
    // level and tint again.
    if (id == -1) {
        itemIcon->GetNode().SetShown(false);
        return;
    }
    itemIcon->GetNode().SetShown(true);
    itemIcon->SetIcon3(id, glow, strengthenLevel);
    // White is set explicitly, because the control is reused: otherwise the red of a worn-out
    // piece would stay on the item shown after it.
    itemIcon->SetImageColor(isShowRedColor ? kWornOutTint : engine::kWhite);
}

void GameRoleEquipItem::SetItemCorner(std::int32_t st) {
    if (itemCorner) itemCorner->SetState(st);
}

void GameRoleEquipItem::ShowItemPopup(const std::shared_ptr<GameItemGrid>& data) {
    GameUI* root = GameUI::Instance();
    if (!root || !root->itemPopupBox) return;
    root->itemPopupBox->ShowItem(data, mPage.Get(), RectT(),
                                 GameItemPopupBox::kMenuFlagUnequip | GameItemPopupBox::kMenuFlagDisplay, data);
}

void GameRoleEquipItem::OnClick(const engine::PointerEvent& /*event*/) {
    // Counted before the item is looked at, so a tap on an empty slot also advances the double-tap
    // state.
    const bool isDoubleTap = mTaps.Tap();
    // An item whose template is missing shows as an empty slot, and is handled as one.
    if (itemData && itemData->tmpl()) {
        if (isDoubleTap) {
            itemData->RequestUnequip();
        } else {
            ShowItemPopup(itemData);
        }
    }
    // Runs for empty slots too, so these can be selected although they open no popup.
    if (mPage) mPage->SetSelectItem(this);
}

}  // namespace game
