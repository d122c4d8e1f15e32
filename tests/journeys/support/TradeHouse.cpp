/*
 * Lists goods in the trading house and reads its offers and own listings. Everything goes through
 * TradingHouse, which yields the window only while it is shown, so the readers answer with null,
 * an empty list or -1 when it is closed. Listings and rows are matched by the item's serial, the
 * same one that names the bag cell to double tap.
 */
#include <algorithm>
#include <string>

#include "engine/ui/Label.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/views/trade/TradingBrowseItem.h"
#include "gameCore/views/trade/TradingBrowseItemsPanel.h"
#include "gameCore/views/trade/TradingBrowsePage.h"
#include "gameCore/views/trade/TradingPutawayItem.h"
#include "gameCore/views/trade/TradingPutawayPage.h"
#include "gameCore/views/trade/TradingView.h"
#include "journeys/support/Trade.h"

namespace journey {
namespace {

game::TradingView* TradingHouse() {
    game::GameUI* ui = game::GameUI::Instance();
    auto* view = ui ? ui->FindView<game::TradingView>(game::TradingView::kName) : nullptr;
    return view && view->GetNode().IsShownInTree() ? view : nullptr;
}

// Only the window's visibility is checked here, not that of the browse page, so the panel can be
// returned while another page is in front.
game::TradingBrowseItemsPanel* OffersPanel() {
    game::TradingView* house = TradingHouse();
    return house && house->browsePage ? house->browsePage->itemsPanel.Get() : nullptr;
}

}  // namespace

// Needs the trading house open and the item in the bag, since the double tap is what puts it on
// the sell page. Each step waits for the page to confirm the one before.
std::int64_t TradeJourney::ListInTradingHouse(std::int64_t serial, std::int32_t price) {
    DoubleTapCell(kBag, serial);
    // Fetches the page anew at each use, so no pointer is kept across the waits.
    const auto sellPage = [] {
        game::TradingView* house = TradingHouse();
        return house ? house->putawayPage.Get() : nullptr;
    };
    WaitUntil([&] { return sellPage() && sellPage()->PutawayItemId() == serial; }, "the item chosen to sell");
    TypeIntoWithin(game::TradingView::kName, "price", std::to_string(price));
    GetPlayer().PressKey(engine::Key::Enter);
    // The typed price counts only once the page reports it as its current price, which comes
    // before the fee is read.
    WaitUntil([&] { return sellPage()->CurrentPrice() == price; }, "the price taken");
    // The fee has to be read before the item is put up, while the page still shows it for this
    // item and price. The text must start with a number, or stoll throws.
    const std::int64_t fee = std::stoll(sellPage()->managedCostInfo->Text());
    TapInView(game::TradingView::kName, "Put up");
    WaitUntil(
        [&] {
            return std::ranges::any_of(OwnListings(),
                                       [&](const auto& own) { return own->m_ItemInfo.sItem.n64_serial == serial; });
        },
        "the item among the own listings");
    return fee;
}

void TradeJourney::OpenTradingHouse() {
    Tap("Trade");
    WaitUntil([] { return TradingHouse() != nullptr; }, "the trading house");
}

std::vector<std::shared_ptr<TradeJourney::Listing>> TradeJourney::OffersShown() {
    game::TradingBrowseItemsPanel* panel = OffersPanel();
    // An empty list can mean a closed window as well as a page without offers.
    return panel ? panel->ItemsListData() : std::vector<std::shared_ptr<Listing>>{};
}

std::int32_t TradeJourney::OffersPage() {
    game::TradingBrowseItemsPanel* panel = OffersPanel();
    // The answer -1 sets a closed window apart from the first page, which is 0.
    return panel ? panel->CurPageIndex() : -1;
}

game::TradingBrowseItem* TradeJourney::OfferRowOf(std::int64_t serial) {
    return ShownWithin<game::TradingBrowseItem>(
        TradingHouse() ? &TradingHouse()->GetNode() : nullptr,
        [&](game::TradingBrowseItem& row) { return row.Data() && row.Data()->m_ItemInfo.sItem.n64_serial == serial; });
}

std::vector<std::shared_ptr<TradeJourney::Listing>> TradeJourney::OwnListings() {
    game::TradingView* house = TradingHouse();
    // The list comes from the window itself, so it does not depend on the sell page being in
    // front.
    return house ? house->ListingItems() : std::vector<std::shared_ptr<Listing>>{};
}

game::TradingPutawayItem* TradeJourney::OwnListingRowOf(std::int64_t serial) {
    // Searches shown rows only, so a listing that OwnListings holds can still have no row here.
    return ShownWithin<game::TradingPutawayItem>(
        TradingHouse() ? &TradingHouse()->GetNode() : nullptr,
        [&](game::TradingPutawayItem& row) { return row.Data() && row.Data()->m_ItemInfo.sItem.n64_serial == serial; });
}

}  // namespace journey
