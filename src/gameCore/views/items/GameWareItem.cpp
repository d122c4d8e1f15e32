/*
 * Draws one warehouse slot and handles the taps on it. RefreshUI takes the slot from the bound
 * source and fills the icon, the corner mark and the count from its item record. OnClick chooses
 * between the tooltip and a direct move to the bag, then selects the cell; the move is a request,
 * so the picture changes at a later refresh.
 */
#include "gameCore/views/items/GameWareItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectNode.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/IconImage.h"
#include "gameBase/UIKit/ScrollItemsView.h"
#include "gameBase/UIKit/StateImage.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/state/GameItemGrid.h"
#include "gameCore/ui/CountText.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/views/items/GameItemPopupBox.h"
#include "gameCore/views/items/GameWareView.h"

namespace game {

DAVO_COMPONENT(GameWareItem, gamebase::ScrollItemsViewItem);

void GameWareItem::OnCreated() {
    mParentView = GetNode().GetComponentInParents<gamebase::ScrollItemsView>();
    mWareView = GetNode().GetComponentInParents<GameWareView>();
}

std::shared_ptr<GameItemGrid> GameWareItem::Slot() const {
    return ItemSource().As<GameItemGrid>();
}

void GameWareItem::RefreshUI() {
    const auto slot = Slot();
    const nolt::tagItem* item = slot ? slot->item() : nullptr;
    // A cell can be bound to another slot, so everything that a former item left on it is cleared
    // here.
    if (!item) {
        if (itemIcon) itemIcon->GetNode().SetShown(false);
        if (itemCorner) itemCorner->SetState(0);
        SetItemNumShow(0);
        return;
    }
    if (itemIcon) {
        const auto* tmpl = slot->tmpl();
        itemIcon->GetNode().SetShown(true);
        // An item without its table row shows an empty icon.
        itemIcon->SetIcon3(tmpl ? tmpl->icon : -1, tmpl ? tmpl->glow : 0, slot->TryGetStrengthenLevel());
    }
    if (itemCorner) itemCorner->SetState(item->byBind);
    SetItemNumShow(item->n16Num);
}

void GameWareItem::SetItemNumShow(std::int32_t num) {
    ShowCountText(itemNum, num);
}

void GameWareItem::ShowSelect(bool isSelected) {
    if (selectShow) selectShow->SetShown(isSelected);
}

void GameWareItem::ShowItemPopup(std::shared_ptr<GameItemGrid> ig) {
    GameUI* root = GameUI::Instance();
    if (!root || !root->itemPopupBox) return;
    // The tooltip's one action brings the item to the bag.
    root->itemPopupBox->ShowItem(ig, nullptr, GetRectNode(), GameItemPopupBox::kMenuFlagPutToBag, ig);
}

void GameWareItem::OnClick(const engine::PointerEvent& /*event*/) {
    // Counted before the slot is checked, so a tap on a cell without a slot enters the double-tap
    // timing too.
    const bool isDoubleTap = mTaps.Tap();
    const auto slot = Slot();
    if (!slot) return;
    // An empty slot has no action but can still be selected below.
    if (!slot->IsEmpty()) {
        if (isDoubleTap) {
            slot->RequestPutToBag();
        } else {
            ShowItemPopup(slot);
        }
    }
    // mWareView serves as a test here: outside a GameWareView a tap selects nothing.
    if (mWareView && mParentView) mParentView->SetSelectedIndex(ItemIndex());
}

}  // namespace game
