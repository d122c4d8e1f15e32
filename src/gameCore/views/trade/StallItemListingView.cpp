/*
 * Lets the player set the currency and unit price of a bag item, shows the income after tax, and
 * passes the result to the caller. Show loads the price bounds from the item's template; from then
 * on typed prices go through SetPriceNum and coin changes through SetPriceType, and both refresh
 * the income text. OnOkClicked checks that the slot still holds the same item before it calls the
 * action. SaleFee and SaleIncome are static, and the delisting box uses the latter too.
 */
#include "gameCore/views/trade/StallItemListingView.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "gameBase/UIKit/IconImage.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/GameItemGrid.h"
#include "gameCore/ui/CountText.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/Tip.h"

namespace game {

DAVO_COMPONENT(StallItemListingView, GameConfirmBox);

namespace {

constexpr std::string_view kIncomeKey = "E_Client_201";
constexpr std::string_view kItemGoneKey = "E_Client_203";
constexpr std::string_view kCoinKey = "Coin";
constexpr float kPercent = 0.01F;

/// Whole decimal text as it stands; anything else is no number.
std::optional<std::int32_t> ParseInt(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text with anything left over, such as "12a", is refused, and so are an empty text and a
    // number too large for 32 bits.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// No slot or no item counts as 0, so the income then comes out as 0.
std::int32_t StackOf(const GameItemGrid* slot) {
    const nolt::tagItem* item = slot ? slot->item() : nullptr;
    return item ? item->n16Num : 0;
}

}  // namespace

std::int64_t StallItemListingView::SaleFee(std::int64_t total, std::int32_t taxPercent) {
    // The product is exact; the percentage is taken in single precision, as the rest of the game's maths.
    const float taxed = static_cast<float>(total * taxPercent) * kPercent;
    // Any fraction goes to the fee: a total of 150 at 5 percent gives 7.5, so the fee is 8 and the
    // seller gets 142.
    return static_cast<std::int64_t>(std::ceil(taxed));
}

std::int64_t StallItemListingView::SaleIncome(std::int32_t price, std::int32_t count) {
    // Widened before multiplying: 2,000,000 each for 2,000 pieces is 4,000,000,000, more than 32
    // bits hold.
    const std::int64_t total = static_cast<std::int64_t>(price) * count;
    return total - SaleFee(total, GAMECFG::Instance().trade_tax);
}

void StallItemListingView::Open(std::shared_ptr<GameItemGrid> item, ListingAction callback) {
    GameUI* root = GameUI::Instance();
    auto* box = root ? root->GetConfirmBox<StallItemListingView>() : nullptr;
    if (box) box->Show(std::move(item), std::move(callback));
}

void StallItemListingView::Show(std::shared_ptr<GameItemGrid> item, ListingAction callback) {
    if (!item || item->IsEmpty()) return;
    itemGridData = std::move(item);
    itemSerial = itemGridData->Serial();
    const data::config::ItemTmpl* tmpl = itemGridData->tmpl();
    if (itemName) itemName->SetText(tmpl ? std::string_view(tmpl->name) : std::string_view());
    if (itemIcon) {
        itemIcon->SetIcon3(tmpl ? tmpl->icon : 0, tmpl ? tmpl->glow : 0, itemGridData->TryGetStrengthenLevel());
    }
    ShowCountText(itemNum, StackOf(itemGridData.get()));
    // Without a template all three are 0, which pins the price to 0.
    recommendPrice = tmpl ? tmpl->recommendPrice : 0;
    minPrice = tmpl ? tmpl->bottomPrice : 0;
    maxPrice = tmpl ? tmpl->maxPrice : 0;
    // Every listing starts in yuanbao, whatever the last one was in.
    currentPriceType = kCoinYuanbao;
    if (selectCoin4) selectCoin4->SetOn(true, engine::Notice::Silent);
    if (selectCoin1) selectCoin1->SetOn(false, engine::Notice::Silent);
    // Comes after the item, the bounds and the coin are set, because it clamps to those bounds and
    // writes the income text from the other two.
    SetPriceNum(recommendPrice);
    listingAction = std::move(callback);
    GameConfirmBox::Open();
}

// Ignores the coin already chosen, any coin but the two known ones, and calls while no item is
// held. Both coins read the same template prices, and the current price is kept.
void StallItemListingView::SetPriceType(std::int32_t ct) {
    if (ct == currentPriceType || !itemGridData) return;
    if (ct != kCoinYuanbao && ct != kCoinSilver) return;
    currentPriceType = ct;
    const data::config::ItemTmpl* tmpl = itemGridData->tmpl();
    recommendPrice = tmpl ? tmpl->recommendPrice : 0;
    minPrice = tmpl ? tmpl->bottomPrice : 0;
    maxPrice = tmpl ? tmpl->maxPrice : 0;
    // Quietly: outside a toggle group the other toggle's event would come while both are still on.
    if (selectCoin1) selectCoin1->SetOn(ct == kCoinSilver, engine::Notice::Silent);
    if (selectCoin4) selectCoin4->SetOn(ct == kCoinYuanbao, engine::Notice::Silent);
    RefeshDesc();
}

void StallItemListingView::SetPriceNum(std::int32_t num) {
    // With bounds of 10 and 500, 700 becomes 500, 3 becomes 10 and 50 stays.
    currentPrice = num > maxPrice ? maxPrice : std::max(num, minPrice);
    // The corrected number replaces what was typed, silently, so that the write does not come back
    // as another input change.
    if (priceInput) priceInput->SetText(std::to_string(currentPrice), engine::Notice::Silent);
    RefeshDesc();
}

void StallItemListingView::RefeshDesc() {
    if (!desc) return;
    const std::int32_t tax = GAMECFG::Instance().trade_tax;
    const std::int64_t income = SaleIncome(currentPrice, StackOf(itemGridData.get()));
    const std::string coinName = StringConfig::GetValue(kCoinKey, currentPriceType).value_or(std::string());
    desc->SetText(StringConfig::GetFormatValue(kIncomeKey, tax, income, coinName));
}

void StallItemListingView::OnPriceInputChanged() {
    if (!priceInput) return;
    // Unreadable text falls back to the recommended price, even when it is a number too large to
    // parse; one that parses is clamped instead.
    SetPriceNum(ParseInt(priceInput->Text()).value_or(recommendPrice));
}

// With neither toggle on, the coin stays as it was.
void StallItemListingView::OnPriceTypeSelectChanged() {
    if (selectCoin4 && selectCoin4->IsOn()) {
        SetPriceType(kCoinYuanbao);
    } else if (selectCoin1 && selectCoin1->IsOn()) {
        SetPriceType(kCoinSilver);
    }
}

void StallItemListingView::OnOkClicked() {
    // Closing drops the item and the callback; what the callback does may open the box again.
    std::shared_ptr<GameItemGrid> item = itemGridData;
    // The coin and price are copied along with the rest, so a box that the action opens again
    // cannot alter what is handed over.
    ListingAction action = std::move(listingAction);
    const std::int64_t serial = itemSerial;
    const std::int32_t priceType = currentPriceType;
    const std::int32_t price = currentPrice;
    Close();
    // The slot object may outlive its item, so holding it is not enough: it must be filled and
    // carry the serial noted in Show. Otherwise the player gets a tip and the action is not
    // called.
    if (!item || item->IsEmpty() || item->Serial() != serial) {
        Tip::Show(StringConfig::GetValue(kItemGoneKey), Tip::kShowTime);
        return;
    }
    if (action) action(item, priceType, price);
}

void StallItemListingView::OnCancelClicked() {
    Close();
}

// The prices and the coin are left standing; Show sets them anew for the next item.
void StallItemListingView::OnClosed() {
    itemGridData.reset();
    itemSerial = 0;
    listingAction = nullptr;
}

}  // namespace game
