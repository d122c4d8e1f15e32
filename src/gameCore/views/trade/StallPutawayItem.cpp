#include "gameCore/views/trade/StallPutawayItem.h"

#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectNode.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/IconImage.h"
#include "gameBase/UIKit/StateImage.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/app/Constants.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/GameStallGrid.h"
#include "gameCore/ui/CountText.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/views/items/GameItemPopupBox.h"
#include "gameCore/views/trade/StallItemListingView.h"
#include "gameCore/views/trade/StallPutawayView.h"

namespace game {

DAVO_COMPONENT(StallPutawayItem, gamebase::ScrollItemsViewItem);

std::shared_ptr<GameStallGrid> StallPutawayItem::Slot() const {
    return ItemSource().As<GameStallGrid>();
}

std::shared_ptr<GameStallGrid> StallPutawayItem::FilledSlot() const {
    std::shared_ptr<GameStallGrid> slot = Slot();
    return slot && !slot->IsEmpty() && slot->itemNum != 0 ? slot : nullptr;
}

StallPutawayView* StallPutawayItem::View() {
    // A row may be bound before it first shows, and so before it is created.
    if (!mView) mView = GetNode().GetComponentInParents<StallPutawayView>();
    return mView.Get();
}

void StallPutawayItem::RefreshUI() {
    const std::shared_ptr<GameStallGrid> slot = Slot();
    if (!slot || slot->IsEmpty()) {
        if (itemName) itemName->SetText({});
        if (itemIcon) itemIcon->SetIcon3(0, 0, 0);
        // An empty row keeps the yuanbao mark, so that the column reads the same all the way down.
        if (priceType) priceType->SetState(StallItemListingView::kCoinYuanbao);
        if (price) price->SetText({});
        if (itemNum) itemNum->SetText({});
        return;
    }
    const data::config::ItemTmpl* tmpl = slot->tmpl;
    if (itemName) itemName->SetText(tmpl ? std::string_view(tmpl->name) : std::string_view());
    if (itemIcon) itemIcon->SetIcon3(tmpl ? tmpl->icon : 0, tmpl ? tmpl->glow : 0, slot->itemStrengthenLevel);
    if (priceType) priceType->SetState(slot->priceType);
    if (price) price->SetText(std::to_string(slot->price));
    SetItemNumShow(slot->itemNum);
}

void StallPutawayItem::SetItemNumShow(std::int32_t num) {
    ShowCountText(itemNum, num);
}

void StallPutawayItem::OnClick(const engine::PointerEvent& /*event*/) {
    const std::shared_ptr<GameStallGrid> slot = FilledSlot();
    StallPutawayView* view = View();
    if (slot && view) view->ShowDelistingItem(slot);
}

void StallPutawayItem::OnIconClicked() {
    const std::shared_ptr<GameStallGrid> slot = FilledSlot();
    GameUI* root = GameUI::Instance();
    if (!slot || !root || !root->itemPopupBox) return;
    const std::shared_ptr<GameItemGrid> inBag = DataCache::Instance().FindItem(Constants::EICT_Bag, slot->itemId);
    if (!inBag) return;
    if (!mIconRect && itemIcon) mIconRect = engine::RectNode::From(&itemIcon->GetNode());
    if (!mIconRect) return;
    root->itemPopupBox->ShowItem(inBag, nullptr, *mIconRect);
}

}  // namespace game
