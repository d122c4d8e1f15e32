/*
 * Asks how many of one item to buy, shows the total price and hands the chosen count to a handler
 * when the player confirms. The static Open and both forms of Show lead into ShowBox, which sets
 * the item, price, limits and count before the box opens. Typed text and the step buttons both end
 * in SetBuyNum, which keeps the count, the input and the total in step. Closing resets the
 * purchase through OnClosed, so OnOkClicked copies what the handler needs before it closes the
 * box.
 */
#include "gameCore/views/trade/BuyConfirmView.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectNode.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/IconImage.h"
#include "gameBase/UIKit/StateImage.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/Tip.h"
#include "gameCore/views/items/GameTextPopupBox.h"

namespace game {

DAVO_COMPONENT(BuyConfirmView, GameConfirmBox);

namespace {

constexpr std::string_view kBuyLimitPrefix = "限购:";
/// Said when the limit leaves nothing to buy, so that OK has nothing to send.
constexpr std::string_view kNothingLeftKey = "E_Client_601";
constexpr std::int32_t kNoIcon = -1;

/// Whole decimal text as it stands; anything else is no number.
std::optional<std::int32_t> ParseInt(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Reading stops at the first character that does not fit, so "12a" is refused by the end test.
    // Empty text, a leading plus sign or space, and values too large for 32 bits are refused as
    // well.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

void BuyConfirmView::Open(std::int64_t itemId, std::int32_t itemTmplId, std::uint8_t priceType, std::int32_t price,
                          std::int32_t minBuyNum, std::int32_t maxBuyNum, bool showBuyLimitInfo, BuyHandler buyHandler,
                          std::int32_t itemStrengthenLevel) {
    GameUI* root = GameUI::Instance();
    BuyConfirmView* box = root ? root->GetConfirmBox<BuyConfirmView>() : nullptr;
    // Without the UI root or the box nothing opens, and the handler is dropped without being
    // called.
    if (!box) return;
    box->Show(itemId, itemTmplId, priceType, price, minBuyNum, maxBuyNum, showBuyLimitInfo, std::move(buyHandler),
              itemStrengthenLevel);
}

void BuyConfirmView::Show(std::int64_t itemId, std::int32_t itemTmplId, std::uint8_t priceType, std::int32_t price,
                          std::int32_t minBuyNum, std::int32_t maxBuyNum, bool showBuyLimitInfo, BuyHandler buyHandler,
                          std::int32_t itemStrengthenLevel) {
    // No description is passed, so a tap on the icon opens no popup.
    ShowBox(itemId, itemTmplId, priceType, price, minBuyNum, maxBuyNum, showBuyLimitInfo, std::nullopt,
            std::move(buyHandler), itemStrengthenLevel);
}

void BuyConfirmView::Show(std::int64_t itemId, std::int32_t itemTmplId, std::uint8_t priceType, std::int32_t price,
                          std::int32_t minBuyNum, std::int32_t maxBuyNum, bool showBuyLimitInfo, std::string textDesc,
                          BuyHandler buyHandler, std::int32_t itemStrengthenLevel) {
    ShowBox(itemId, itemTmplId, priceType, price, minBuyNum, maxBuyNum, showBuyLimitInfo, std::move(textDesc),
            std::move(buyHandler), itemStrengthenLevel);
}

void BuyConfirmView::ShowBox(std::int64_t newItemId, std::int32_t newItemTmplId, std::uint8_t newPriceType,
                             std::int32_t price, std::int32_t minBuyNum, std::int32_t maxBuyNum,
                             bool newShowBuyLimitInfo, std::optional<std::string> textDesc, BuyHandler newBuyHandler,
                             std::int32_t itemStrengthenLevel) {
    itemId = newItemId;
    itemTmplId = newItemTmplId;
    // Has to be set before SetBuyNumLimit, which reads it to decide whether the limit is written
    // out.
    showBuyLimitInfo = newShowBuyLimitInfo;

    const data::config::ItemTmpl* tmpl = data::config::ItemTmpl::Find(itemTmplId);
    if (itemName) itemName->SetText(tmpl ? std::string_view(tmpl->name) : std::string_view());
    if (itemIcon) {
        if (tmpl) {
            itemIcon->SetIcon3(tmpl->icon, tmpl->glow, itemStrengthenLevel);
        } else {
            // An unknown template clears the icon and the name, so nothing of the previous item
            // remains on show.
            itemIcon->SetIconId(kNoIcon);
        }
    }

    // The order matters: SetBuyNum clamps to the limits and multiplies by the price, so both must
    // already belong to the new item or the count and total would follow the last one.
    SetPrice(newPriceType, price);
    SetBuyNumLimit(minBuyNum, maxBuyNum);
    SetBuyNum(minBuyNum);
    // When the least and the most are equal there is nothing to choose, so typing is turned off.
    if (buyNumInput) buyNumInput->SetInteractable(minBuyNum != maxBuyNum);

    itemTextDesc = std::move(textDesc);
    buyHandler = std::move(newBuyHandler);
    GameConfirmBox::Open();
}

void BuyConfirmView::SetBuyNumLimit(std::int32_t min, std::int32_t max) {
    // A negative most means no limit of its own: -1 becomes MAX_BUY_NUM_LIMIT. A least below 1 is
    // raised to 1.
    mMaxBuyNum = max < 0 ? MAX_BUY_NUM_LIMIT : max;
    mMinBuyNum = std::max(min, 1);
    if (!buyLimitText) return;
    // The line appears only for a limit below the general ceiling: a most of 5 shows 5, while -1
    // leaves the line empty.
    if (showBuyLimitInfo && mMaxBuyNum < MAX_BUY_NUM_LIMIT) {
        buyLimitText->SetText(std::string(kBuyLimitPrefix) + std::to_string(mMaxBuyNum));
    } else {
        buyLimitText->SetText(std::string_view());
    }
}

void BuyConfirmView::SetBuyNum(std::int32_t num) {
    // The least is tested first, so a most of 0 leaves a count of 0: nothing may be bought.
    if (num < mMinBuyNum) {
        mBuyNum = mMinBuyNum;
    } else if (num > mMaxBuyNum) {
        mBuyNum = mMaxBuyNum;
    } else {
        mBuyNum = num;
    }
    // Written back silently: the input's own events would bring the clamped count straight back here.
    if (buyNumInput) buyNumInput->SetText(std::to_string(mBuyNum), engine::Notice::Silent);
    // Every change of count passes through here, which is why SetPrice need not redraw the total
    // itself.
    RefreshPriceText();
}

void BuyConfirmView::SetPrice(std::uint8_t coinType, std::int32_t coinCount) {
    priceCoinType = coinType;
    if (priceType) priceType->SetState(coinType);
    priceCoinCount = coinCount;
}

void BuyConfirmView::RefreshPriceText() {
    if (priceText) priceText->SetText(std::to_string(TotalPrice()));
}

std::int64_t BuyConfirmView::TotalPrice() const {
    // Widened before multiplying: 2,000,000 apiece times 2,000 is 4,000,000,000, more than a
    // 32-bit integer holds.
    return static_cast<std::int64_t>(priceCoinCount) * mBuyNum;
}

void BuyConfirmView::OnBuyNumChanged() {
    if (!buyNumInput) return;
    // Text that is no number counts as 1 and is then clamped, so with a least of 3 it becomes 3.
    SetBuyNum(ParseInt(buyNumInput->Text()).value_or(1));
}

void BuyConfirmView::AddBuyNum() {
    StepBuyNum(1);
}

void BuyConfirmView::StepBuyNum(std::int32_t step) {
    // Stepping past the ends of an Int32 would wrap around to the other end.
    const std::int64_t next = static_cast<std::int64_t>(mBuyNum) + step;
    // This clamp only keeps the cast in range; the item's own limit is applied by SetBuyNum. At 5
    // of at most 5, a step of 1 passes 6 on and comes back as 5.
    SetBuyNum(static_cast<std::int32_t>(std::clamp<std::int64_t>(next, mMinBuyNum, MAX_BUY_NUM_LIMIT)));
}

void BuyConfirmView::OnItemIconClicked() {
    // The popup opens only for a purchase that brought a description, and it needs the icon as its
    // anchor.
    if (!itemTextDesc || itemTextDesc->empty() || !itemIcon) return;
    GameUI* root = GameUI::Instance();
    const engine::RectNode* anchor = engine::RectNode::From(&itemIcon->GetNode());
    if (!root || !root->textPopupBox || !anchor) return;
    root->textPopupBox->ShowItem(*itemTextDesc, std::string_view(), *anchor);
}

void BuyConfirmView::OnOkClicked() {
    if (mBuyNum < 1) {
        Tip::Show(StringConfig::GetValue(kNothingLeftKey), Tip::kShowTime);
        Close();
        return;
    }
    // The handler may open this box again for another purchase, so it is taken out before it runs.
    BuyHandler handler = std::move(buyHandler);
    // A move alone need not leave the member empty, so it is cleared explicitly.
    buyHandler = nullptr;
    // Copied before Close, because OnClosed sets the item id and price to 0 and the count to 1.
    const std::int64_t id = itemId;
    const std::int32_t price = priceCoinCount;
    const std::int32_t count = mBuyNum;
    Close();
    // Runs last, so a box that the handler opens is not closed again by this click. It receives
    // the price of one piece, not the total.
    if (handler) handler(id, price, count);
}

void BuyConfirmView::OnCancelClicked() {
    // The handler is not called; OnClosed lets go of it.
    Close();
}

void BuyConfirmView::OnClosed() {
    itemId = 0;
    itemTmplId = 0;
    showBuyLimitInfo = true;
    priceCoinType = 0;
    priceCoinCount = 0;
    mBuyNum = 1;
    mMaxBuyNum = -1;
    mMinBuyNum = 1;
    // Releases whatever the handler holds on to, also when the purchase was cancelled.
    buyHandler = nullptr;
}

}  // namespace game
