/*
 * Holds the item chosen for sale as a serial, a template, a count and a price, and keeps the
 * labels in step with them. SetPutawayItem fills or empties the choice, and prices pass through
 * ShowPrice, which bounds them and derives the total and the fee. Putting an item up only sends
 * the request; the choice stays until ClearPutawayItem is called with its serial or the page is
 * opened, closed or cleared by hand.
 */
#include "gameCore/views/trade/TradingPutawayPage.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectNode.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/CustomListView.h"
#include "gameBase/UIKit/IconImage.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/GameItemGrid.h"
#include "gameCore/ui/CountText.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/Tip.h"
#include "gameCore/views/items/GameBagView.h"
#include "gameCore/views/items/GameItemPopupBox.h"
#include "gameProtocal/trading/Selling.h"
#include "sulo.CoreModule/Format.h"

namespace game {

DAVO_COMPONENT(TradingPutawayPage, engine::Component);

namespace {

constexpr std::string_view kNotForSaleKey = "E_Client_205";
constexpr std::string_view kTaxFormat = "{0}%";
/// The price of a text that is no number while no item is chosen.
constexpr std::int32_t kFallbackPrice = 100;

/// Whole decimal text as it stands; anything else is no number.
std::optional<std::int32_t> ParsePrice(std::string_view text) {
    std::int32_t value = 0;
    // The number must fill the text: "12a" stops early, "" and "+5" do not parse, and 3000000000
    // overflows 32 bits, so all four give nothing. "-5" does parse and is left to the price
    // bounds.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void OpenBag() {
    if (GameUI* root = GameUI::Instance()) root->OpenView(GameBagView::kViewName);
}

}  // namespace

std::int64_t TradingPutawayPage::ManagedCost(std::int64_t total) {
    const GAMECFG& config = GAMECFG::Instance();
    const std::int64_t most = config.tradeingManagerCostMax;
    // Returning the cap before multiplying keeps the product small, since only totals below the
    // cap reach it. With a ratio of 3 and a cap of 1000, a total of 200 costs 600 and a total of
    // 400 costs 1000.
    if (total >= most) return most;
    return std::min(total * config.tradeingManagerCostRatio, most);
}

void TradingPutawayPage::SetPutawayItem(const std::shared_ptr<GameItemGrid>& itemGrid) {
    if (itemGrid && !itemGrid->IsEmpty()) {
        const data::config::ItemTmpl* tmpl = itemGrid->tmpl();
        // A refused item returns before any field is written, so an earlier choice stays as it
        // was.
        if (!tmpl || tmpl->putawayBool == 0 || itemGrid->item()->byBind != 0) {
            Tip::Show(StringConfig::GetValue(kNotForSaleKey), Tip::kShowTime);
            return;
        }
        // The template and count must be in place before ShowPrice runs, because it takes the
        // bounds from the one and the stack's total from the other.
        putaway_itemId = itemGrid->Serial();
        putaway_itemTmpl = tmpl;
        putaway_itemTmplNum = itemGrid->item()->n16Num;
        if (putawayItemIcon) putawayItemIcon->SetIcon3(tmpl->icon, tmpl->glow, itemGrid->TryGetStrengthenLevel());
        if (putawayItemName) putawayItemName->SetText(tmpl->name);
        ShowCountText(putawayItemNum, putaway_itemTmplNum);
        // The stack's count is new even when the price is not, so the labels are drawn in any case.
        ShowPrice(tmpl->recommendPrice);
        if (onePriceInput) onePriceInput->SetInteractable(true);
        if (putawayHelper) putawayHelper->SetShown(false);
        return;
    }
    // The template is dropped before the price is set to 0, since its lower bound could otherwise
    // raise that 0 again.
    putaway_itemId = 0;
    putaway_itemTmpl = nullptr;
    putaway_itemTmplNum = 1;
    if (putawayItemIcon) putawayItemIcon->SetIcon3(0, 0, 0);
    if (putawayItemName) putawayItemName->SetText("");
    if (putawayItemNum) putawayItemNum->SetText("");
    SetPriceNum(0);
    if (onePriceInput) onePriceInput->SetInteractable(false);
    if (putawayHelper) putawayHelper->SetShown(true);
}

void TradingPutawayPage::SetPriceNum(std::int32_t num) {
    // The input's own change comes back here with the price it was given.
    if (num == currentPrice) return;
    ShowPrice(num);
}

void TradingPutawayPage::ShowPrice(std::int32_t num) {
    if (putaway_itemTmpl) {
        // With bounds of 10 and 500, a price of 700 becomes 500 and a price of 3 becomes 10.
        // Without an item the number stands as given.
        if (num > putaway_itemTmpl->maxPrice) {
            num = putaway_itemTmpl->maxPrice;
        } else if (num < putaway_itemTmpl->bottomPrice) {
            num = putaway_itemTmpl->bottomPrice;
        }
    }
    // The price is stored before the field is written, because the field's change leads back to
    // SetPriceNum, which stops only when the number equals currentPrice.
    currentPrice = num;
    if (onePriceInput) onePriceInput->SetText(std::to_string(num));
    // Widened before the multiplication: a price of 2000000 for a stack of 2000 makes 4000000000,
    // which does not fit 32 bits.
    const std::int64_t total = static_cast<std::int64_t>(num) * putaway_itemTmplNum;
    if (totalPriceInfo) totalPriceInfo->SetText(std::to_string(total));
    if (managedCostInfo) managedCostInfo->SetText(std::to_string(ManagedCost(total)));
    if (tradeTaxInfo) tradeTaxInfo->SetText(sulo::Format(kTaxFormat, GAMECFG::Instance().trade_tax));
}

void TradingPutawayPage::ClearPutawayItem(std::int64_t itemSerial) {
    // The serial is compared so that another item chosen in the meantime is kept.
    if (putaway_itemId == itemSerial) SetPutawayItem(nullptr);
}

void TradingPutawayPage::OnPriceInputChanged() {
    if (!onePriceInput) return;
    // Text that is no number falls back to the item's recommended price, so the field does not
    // stay unreadable.
    const std::int32_t fallback = putaway_itemTmpl ? putaway_itemTmpl->recommendPrice : kFallbackPrice;
    SetPriceNum(ParsePrice(onePriceInput->Text()).value_or(fallback));
    // A text that gave the price already shown still shows the price.
    const std::string shown = std::to_string(currentPrice);
    // Typing "0500" at a price of 500 makes SetPriceNum return early, and this line turns the text
    // back into "500".
    if (onePriceInput->Text() != shown) onePriceInput->SetText(shown);
}

void TradingPutawayPage::OnStartPutawayItemClicked() {
    if (putaway_itemId == 0 || !putaway_itemTmpl) {
        OpenBag();
        return;
    }
    if (!onePriceInput) return;
    const std::optional<std::int32_t> price = ParsePrice(onePriceInput->Text());
    // Unlike a change of the field, a click with unreadable text sends nothing rather than selling
    // at a fallback price.
    if (!price) return;
    // A typed price that the field has not handed over yet is kept within the item's bounds like any other.
    SetPriceNum(*price);
    // Sends currentPrice and not the parsed number, because SetPriceNum may have moved it to a
    // bound.
    NetManager::Send(nolt::trading::NET_C2G_Trading_Up{.n64Serial = putaway_itemId,
                                                       .dwItemId = putaway_itemTmpl->id,
                                                       .nUnitPrice = currentPrice,
                                                       .nNumber = putaway_itemTmplNum});
}

void TradingPutawayPage::OnPutawayItemClicked() {
    // The slot is looked up afresh by serial, so an item no longer found in the bag opens the bag
    // instead of a tooltip.
    const auto slot =
        putaway_itemId != 0 ? DataCache::Instance().FindItem(Constants::EICT_Bag, putaway_itemId) : nullptr;
    GameUI* root = GameUI::Instance();
    const engine::RectNode* anchor = putawayItemIcon ? engine::RectNode::From(&putawayItemIcon->GetNode()) : nullptr;
    if (!slot) {
        OpenBag();
        return;
    }
    if (root && root->itemPopupBox && anchor) root->itemPopupBox->ShowItem(slot, nullptr, *anchor);
}

void TradingPutawayPage::OnClearPutawayItemClicked() {
    SetPutawayItem(nullptr);
}

void TradingPutawayPage::RequestSellingItemsData() {
    NetManager::Send(nolt::trading::NET_C2G_Load_Trading_Role_Up{});
}

void TradingPutawayPage::OnHostViewOpened() {
    SetPutawayItem(nullptr);
    RequestSellingItemsData();
}

void TradingPutawayPage::OnHostViewClosed() {
    SetPutawayItem(nullptr);
}

}  // namespace game
