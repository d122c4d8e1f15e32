/*
 * Shows a stall slot with its price and expected income, and hands the slot to the caller once the
 * player confirms taking it back. Show keeps the slot together with the id of the item in it, and
 * OnOkClicked compares the two again before it calls the action. The income comes from
 * StallItemListingView, so both boxes reckon the tax alike. Closing clears the slot, the id and
 * the action.
 */
#include "gameCore/views/trade/StallItemDelistingView.h"

#include <string>
#include <utility>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/IconImage.h"
#include "gameBase/UIKit/StateImage.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/state/GameStallGrid.h"
#include "gameCore/ui/CountText.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/views/trade/StallItemListingView.h"
#include "sulo.CoreModule/Format.h"

namespace game {

DAVO_COMPONENT(StallItemDelistingView, GameConfirmBox);

namespace {

constexpr std::string_view kIncomeText = "交易税 <color=#5AE554>{0}%</color>\n总收益 <color=#5AE554>{1}</color> {2}";
constexpr std::string_view kYuanbaoName = "元宝";
constexpr std::string_view kSilverName = "金币";

}  // namespace

void StallItemDelistingView::Open(std::shared_ptr<GameStallGrid> itemData, DelistingAction callback) {
    GameUI* root = GameUI::Instance();
    auto* box = root ? root->GetConfirmBox<StallItemDelistingView>() : nullptr;
    if (box) box->Show(std::move(itemData), std::move(callback));
}

void StallItemDelistingView::Show(std::shared_ptr<GameStallGrid> slot, DelistingAction callback) {
    // Checked before any field changes, so a refused call leaves the box as it was.
    if (!slot || slot->IsEmpty()) return;
    itemData = std::move(slot);
    itemSerial = itemData->itemId;
    const data::config::ItemTmpl* tmpl = itemData->tmpl;
    if (itemName) itemName->SetText(tmpl ? std::string_view(tmpl->name) : std::string_view());
    if (itemIcon) itemIcon->SetIcon3(tmpl ? tmpl->icon : 0, tmpl ? tmpl->glow : 0, itemData->itemStrengthenLevel);
    ShowCountText(itemNum, itemData->itemNum);
    if (priceType) priceType->SetState(itemData->priceType);
    if (price) price->SetText(std::to_string(itemData->price));
    RefeshDesc();
    delistingAction = std::move(callback);
    // The base must be named: this class's own Open takes two arguments and hides the one without.
    GameConfirmBox::Open();
}

void StallItemDelistingView::RefeshDesc() {
    if (!desc || !itemData) return;
    // At 70 each, 3 pieces and a tax of 5, the total is 210, the fee 10.5 rounded up to 11, and
    // the income 199.
    const std::int64_t income = StallItemListingView::SaleIncome(itemData->price, itemData->itemNum);
    // Every price type other than yuanbao is shown under the silver name.
    const std::string_view coinName =
        itemData->priceType == StallItemListingView::kCoinYuanbao ? kYuanbaoName : kSilverName;
    desc->SetText(sulo::Format(kIncomeText, GAMECFG::Instance().trade_tax, income, coinName));
}

void StallItemDelistingView::OnOkClicked() {
    // Slot, action and id are taken out first, because OnClosed clears all three fields.
    std::shared_ptr<GameStallGrid> slot = itemData;
    DelistingAction action = std::move(delistingAction);
    const std::int64_t serial = itemSerial;
    Close();
    // A slot that was sold or refilled while the box showed holds nothing of what the player meant to take back.
    if (!slot || slot->itemId != serial) return;
    if (action) action(slot);
}

void StallItemDelistingView::OnCancelClicked() {
    Close();
}

// After a cancel the action is dropped here without having been called.
void StallItemDelistingView::OnClosed() {
    itemData.reset();
    itemSerial = 0;
    delistingAction = nullptr;
}

}  // namespace game
