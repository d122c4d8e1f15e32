/*
 * Handles money, the shared trade controls, the mall and the purchase box. A mall purchase runs
 * from OpenMall through ChooseInMall or TapBuyInMallCell to a box that BuyInBox or ConfirmPurchase
 * closes. Cells are identified by template and coin together and looked up afresh between steps.
 * The waits check what the game shows or holds after an action, so a following step starts from a
 * settled screen.
 */
#include "journeys/support/Trade.h"

#include "engine/scene/RectNode.h"
#include "engine/ui/Label.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/ui/AppGUI.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/TippingView.h"
#include "gameCore/views/trade/ShopView.h"
#include "gameCore/views/trade/ShopViewItem.h"
#include "sulo.CoreModule/Format.h"

namespace journey {
namespace {

constexpr std::string_view kPurchaseBox = "BuyConfirmView";
constexpr std::int32_t kWholePercent = 100;

}  // namespace

// Before the money data exists the purse reads 0. A coin other than kGems reads the silver field.
std::int64_t TradeJourney::Purse(std::int32_t coin) {
    const auto* money = game::DataCache::Instance().PlayerMoney();
    if (!money) return 0;
    return coin == kGems ? money->nBaiBaoYuanBao : money->n64BagSilver;
}

void TradeJourney::SetPurse(std::int64_t silver, std::int32_t gems) {
    Command(sulo::Format("silver {0}", silver));
    Command(sulo::Format("trading yuanbao {0}", gems));
    // Both amounts must match in the same poll, so the wait does not end between the two commands'
    // effects.
    GetPlayer().WaitUntil([&] { return Purse(kSilver) == silver && Purse(kGems) == gems; },
                          sulo::Format("{0} silver and {1} gems", silver, gems));
}

std::int64_t TradeJourney::LessTax(std::int64_t total, std::int32_t taxPercent) {
    // Adding 99 before the division rounds the tax up. At 5 percent a total of 101 gives (505 +
    // 99) / 100 = 6 and leaves 95, while a total of 100 gives 599 / 100 = 5 and leaves 95 too.
    // This holds for totals that are not negative.
    const std::int64_t tax = (total * taxPercent + kWholePercent - 1) / kWholePercent;
    return total - tax;
}

void TradeJourney::WaitForTheTipToGo() {
    WaitUntil(
        [] {
            game::AppGUI* shell = game::AppGUI::Instance();
            game::TippingView* tip = shell ? shell->GetTippingView() : nullptr;
            // A missing shell or tip view counts as gone, so the wait ends at once where no tip
            // was ever made.
            return !tip || !tip->GetNode().IsShownInTree();
        },
        "the tip to go");
}

void TradeJourney::TapControlOf(engine::Node* control) {
    if (!control) throw JourneyFailure("There is no control to tap.");
    // The control has to be the very one found at its own centre, so a cover over it delays the
    // tap. The area is computed again afterwards in case the control moved meanwhile.
    WaitUntil([&] { return Player::ControlAt(AreaOnScreen(*control).Center()) == control; },
              "the control " + std::string(control->Name()) + " within reach");
    GetPlayer().TapAt(AreaOnScreen(*control).Center());
}

void TradeJourney::TypeIntoWithin(std::string_view container, std::string_view field, std::string_view text) {
    GetPlayer().TapNodeWithin(container, field);
    // Control+A and Backspace clear the field first; without them the text would be added to what
    // it already holds. The tap before them gives the field the focus that the keys need.
    GetPlayer().PressKey(engine::Key::A, {engine::Key::Control});
    GetPlayer().PressKey(engine::Key::Backspace);
    Type(text);
}

void TradeJourney::OpenMall() {
    if (!IsViewShown("BagView")) OpenBag();
    TapInView("BagView", "Mall");
    WaitUntil([] { return IsViewShown(game::ShopView::kName); }, "the mall");
}

game::ShopViewItem* TradeJourney::MallCellOf(std::int32_t tmpl, std::int32_t coin) {
    game::GameUI* ui = game::GameUI::Instance();
    auto* mall = ui ? ui->FindView<game::ShopView>(game::ShopView::kName) : nullptr;
    return ShownWithin<game::ShopViewItem>(mall ? &mall->GetNode() : nullptr, [&](game::ShopViewItem& cell) {
        // The same template may be offered at either coin, so both are compared. Cells without an
        // entry are passed over.
        const auto* offer = cell.Entry();
        return offer && offer->dw_data_id == tmpl && offer->byCostType == coin;
    });
}

void TradeJourney::ChooseInMall(std::int32_t tmpl, std::int32_t coin) {
    WaitUntil([&] { return MallCellOf(tmpl, coin) != nullptr; }, sulo::Format("the mall's offer of {0}", tmpl));
    game::ShopViewItem* cell = MallCellOf(tmpl, coin);
    // The name lets the tap through to the cell; the icon would show the tooltip instead.
    GetPlayer().TapAt(AreaOnScreen(cell->itemName ? cell->itemName->GetNode() : cell->GetNode()).Center());
    // The cell is fetched again at each poll instead of reusing the pointer from before the tap.
    WaitUntil([&] { return MallCellOf(tmpl, coin)->selectedShow && MallCellOf(tmpl, coin)->selectedShow->IsShown(); },
              sulo::Format("the offer of {0} chosen", tmpl));
}

void TradeJourney::TapBuyInMallCell(std::int32_t tmpl, std::int32_t coin) {
    WaitUntil([&] { return MallCellOf(tmpl, coin) != nullptr; }, sulo::Format("the mall's offer of {0}", tmpl));
    engine::Node* cell = &MallCellOf(tmpl, coin)->GetNode();
    // The button is looked for once, without waiting, so a cell that is scrolled out of reach or
    // covered fails the journey here.
    engine::Node* control = GetPlayer().ReachableControlWithin(*cell, "Buy");
    if (!control) throw JourneyFailure("The mall's cell has no buy button to reach.");
    GetPlayer().TapAt(AreaOnScreen(*control).Center());
}

void TradeJourney::BuyInBox(std::int32_t count) {
    WaitUntil([] { return IsBoxShown(kPurchaseBox); }, "the purchase box");
    TypeIntoWithin(kPurchaseBox, "count", std::to_string(count));
    ConfirmPurchase();
}

void TradeJourney::ConfirmPurchase() {
    // BuyInBox has already waited for the box, so this ends at once when called from there; it
    // serves callers that keep the count shown.
    WaitUntil([] { return IsBoxShown(kPurchaseBox); }, "the purchase box");
    // The box's title reads as its button does.
    GetPlayer().TapNodeWithin(kPurchaseBox, "ok");
    WaitUntil([] { return !IsBoxShown(kPurchaseBox); }, "the purchase box to close");
}

}  // namespace journey
