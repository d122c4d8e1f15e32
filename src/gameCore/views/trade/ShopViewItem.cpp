/*
 * Fills one cell of the mall's grid from its bound offer and turns taps into a choice, a tooltip
 * or a purchase. OnItemSourceChanged looks up the item's template and keeps it in tmpl, which the
 * icon's tooltip uses later. The cell's own button goes through ShopView::OpenBuyConfirm, and the
 * confirmed purchase comes back to the static BuyItem, which sends it.
 */
#include "gameCore/views/trade/ShopViewItem.h"

#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectNode.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/IconImage.h"
#include "gameBase/UIKit/ScrollItemsView.h"
#include "gameBase/UIKit/StateImage.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/Tip.h"
#include "gameCore/views/items/GameItemPopupBox.h"
#include "gameCore/views/trade/ShopView.h"

namespace game {

DAVO_COMPONENT(ShopViewItem, gamebase::ScrollItemsViewItem);

namespace {

constexpr std::string_view kMallError = "E_Mall";
constexpr std::int32_t kNoIcon = -1;

}  // namespace

void ShopViewItem::OnCreated() {
    mView = GetNode().GetComponentInParents<gamebase::ScrollItemsView>();
}

const nolt::tagMallItemProto* ShopViewItem::Entry() const {
    return ItemSource().Get<nolt::tagMallItemProto>();
}

void ShopViewItem::OnItemSourceChanged() {
    const nolt::tagMallItemProto* entry = Entry();
    if (!entry) return;
    tmpl = data::config::ItemTmpl::Find(entry->dw_data_id);
    // The cell may have shown another offer before, so an item that the table lacks shows nothing of its own.
    if (itemName) itemName->SetText(tmpl ? std::string_view(tmpl->name) : std::string_view());
    if (itemIcon) {
        if (tmpl) {
            itemIcon->SetIconIdGlow(tmpl->icon, tmpl->glow);
        } else {
            itemIcon->SetIconId(kNoIcon);
        }
    }
    if (priceType) priceType->SetState(entry->byCostType);
    if (priceText) priceText->SetText(std::to_string(entry->sBase.nPrice));
}

void ShopViewItem::ShowSelect(bool isSelected) {
    if (selectedShow) selectedShow->SetShown(isSelected);
}

// Buys the offer bound to this cell, whichever cell is chosen in the list.
void ShopViewItem::OnBuyClicked() {
    if (const nolt::tagMallItemProto* entry = Entry()) ShopView::OpenBuyConfirm(*entry);
}

void ShopViewItem::OnIconPointerClick() {
    GameUI* root = GameUI::Instance();
    if (!tmpl || !itemIcon || !root || !root->itemPopupBox) return;
    if (const engine::RectNode* area = engine::RectNode::From(&itemIcon->GetNode())) {
        root->itemPopupBox->ShowItem(*tmpl, *area);
    }
}

// Only the list's index is set here; ShowSelect draws the mark separately.
void ShopViewItem::OnClick(const engine::PointerEvent& /*event*/) {
    if (mView) mView->SetSelectedIndex(ItemIndex());
}

// Being static, it needs no living cell, so the purchase box can call it after the grid has been
// refilled.
void ShopViewItem::BuyItem(std::int64_t itemId, std::int32_t price, std::int32_t buyNum) {
    // The reply only matters when it refuses: what was bought and paid arrives in the item and money messages.
    static const sulo::NetRecivedCallBack<nolt::NET_SIS_mall_buy_item> onReply = [](const auto& reply) {
        // A missing reply and an error code of 0 both pass in silence.
        if (reply && reply->dw_error_code != 0) Tip::ShowError(kMallError, reply->dw_error_code);
    };
    nolt::NET_SIC_mall_buy_item request{};
    // The request's dw_data_id takes the offer's id (sBase.dwID), not the template id that the
    // offer's field of the same name holds.
    request.dw_data_id = static_cast<std::int32_t>(itemId);
    request.nPrice = price;
    // The count travels in 16 bits, so callers must stay within 32767; the box's 9999 for no limit
    // fits.
    request.n16BuyNum = static_cast<std::int16_t>(buyNum);
    NetManager::Request<nolt::NET_SIC_mall_buy_item, nolt::NET_SIS_mall_buy_item>(request, onReply);
}

}  // namespace game
