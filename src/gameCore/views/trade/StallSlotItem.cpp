/*
 * Draws one stall slot as a row and shows its item's tooltip. RefreshUI reads the bound slot
 * afresh at each call, so code that changes a slot has to call it for the row to follow. Slot
 * gives whatever is bound, while FilledSlot is the stricter test for taps.
 */
#include "gameCore/views/trade/StallSlotItem.h"

#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectNode.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/IconImage.h"
#include "gameBase/UIKit/StateImage.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/state/GameStallGrid.h"
#include "gameCore/ui/CountText.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/views/items/GameItemPopupBox.h"

namespace game {

DAVO_COMPONENT(StallSlotItem, gamebase::ScrollItemsViewItem);

std::shared_ptr<GameStallGrid> StallSlotItem::Slot() const {
    return ItemSource().As<GameStallGrid>();
}

std::shared_ptr<GameStallGrid> StallSlotItem::FilledSlot() const {
    std::shared_ptr<GameStallGrid> slot = Slot();
    // A slot can hold an item with a count of 0; RefreshUI still draws it, but here it gives null.
    return slot && !slot->IsEmpty() && slot->itemNum > 0 ? slot : nullptr;
}

void StallSlotItem::RefreshUI() {
    const std::shared_ptr<GameStallGrid> slot = Slot();
    // Each widget that a filled slot sets is also reset here, as a row keeps its old contents
    // until they are overwritten.
    if (!slot || slot->IsEmpty()) {
        if (itemName) itemName->SetText({});
        if (itemIcon) itemIcon->SetIcon3(0, 0, 0);
        if (priceType) {
            // An empty slot asks for no coin, so its mark does not show.
            priceType->SetState(kEmptyPriceType);
            priceType->GetNode().SetShown(false);
        }
        if (price) price->SetText({});
        if (itemNum) itemNum->SetText({});
        return;
    }
    // A slot whose item the table lacks still shows its price and count.
    const data::config::ItemTmpl* tmpl = slot->tmpl;
    if (itemName) itemName->SetText(tmpl ? std::string_view(tmpl->name) : std::string_view());
    if (itemIcon) itemIcon->SetIcon3(tmpl ? tmpl->icon : 0, tmpl ? tmpl->glow : 0, slot->itemStrengthenLevel);
    if (priceType) {
        priceType->SetState(slot->priceType);
        // Undoes the hiding done for an empty slot.
        priceType->GetNode().SetShown(true);
    }
    if (price) price->SetText(std::to_string(slot->price));
    SetItemNumShow(slot->itemNum);
}

void StallSlotItem::SetItemNumShow(std::int32_t num) {
    ShowCountText(itemNum, num);
}

void StallSlotItem::ShowTooltip(const std::shared_ptr<GameItemGrid>& item) {
    GameUI* root = GameUI::Instance();
    // The rectangle is looked up on first use and kept. A row without an icon has no anchor, so it
    // shows no tooltip.
    if (!mIconRect && itemIcon) mIconRect = engine::RectNode::From(&itemIcon->GetNode());
    if (!item || !root || !root->itemPopupBox || !mIconRect) return;
    root->itemPopupBox->ShowItem(item, nullptr, *mIconRect);
}

}  // namespace game
