#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "journeys/support/Social.h"

namespace game {
class SceneStallInfo;
class ShopViewItem;
class StallItem;
class TradingBrowseItem;
class TradingPutawayItem;
}  // namespace game

namespace nolt::trading {
struct tagTradingItemDataMsg;
}

namespace journey {

/// The first shown component of that type inside the node whose condition holds, or null.
template <class T, class Condition>
T* ShownWithin(engine::Node* within, Condition condition) {
    if (!within) return nullptr;
    T* found = nullptr;
    within->FindInSubtree(engine::Hidden::Skip, [&](engine::Node& node) {
        auto* component = node.GetComponent<T>();
        if (component && condition(*component)) found = component;
        return found != nullptr;
    });
    return found;
}

/// A journey that buys and sells: money set by the game master and read off the game, stalls priced from the bag and
/// opened under a name, the plates over other roles' stalls, the purchase box, the trading house and the mall, all
/// worked by taps as a player works them.
class TradeJourney : public SocialJourney {
protected:
    /// The two coins that goods are priced in.
    static constexpr std::int32_t kSilver = 1;
    static constexpr std::int32_t kGems = 4;

    // Money

    /// What the game shows the role to hold of that coin.
    static std::int64_t Purse(std::int32_t coin);
    /// The game master sets the role's silver and gems; until the game shows both.
    void SetPurse(std::int64_t silver, std::int32_t gems);
    /// What a sale of that total brings its seller once the tax of that percentage, rounded up, is taken.
    static std::int64_t LessTax(std::int64_t total, std::int32_t taxPercent);

    // Fields

    /// Until the one-line tip of the screen has gone, for a screenshot that it would cover.
    void WaitForTheTipToGo();
    /// Taps the middle of the control, once a finger can reach it.
    void TapControlOf(engine::Node* control);
    /// Taps the field of that name inside the shown view or box, selects what it holds and types over it.
    void TypeIntoWithin(std::string_view container, std::string_view field, std::string_view text);

    // Stalls

    /// Opens the bag and, from its button, the stall's set-up view beside it.
    void OpenStallSetUp();
    /// Double taps the bag item in the set-up view, prices it in the box and puts it up; until a slot holds it.
    void PriceForStall(std::int64_t serial, std::int32_t coin, std::int32_t price);
    /// Names the stall in its box and opens it; until the game knows the role stalls.
    void OpenStall(std::string_view title);
    /// The plate shown over the role of that name, or null.
    static game::SceneStallInfo* PlateOver(std::string_view roleName);
    /// Taps the plate over the role, which opens its stall.
    void TapPlateOver(std::string_view roleName);
    /// The shown row of the stall view that offers items of the template, or null.
    static game::StallItem* StallRowOf(std::int32_t tmpl);
    /// Taps the row of the stall view that offers the template, away from its icon.
    void TapStallRow(std::int32_t tmpl);

    // The trading house

    using Listing = nolt::trading::tagTradingItemDataMsg;

    /// Taps the main screen's button of the trading house, and waits for its window.
    void OpenTradingHouse();
    /// On the sell page: double taps the bag item, types its unit price and puts the whole stack up; the fee that the
    /// page showed for it, once the listing is among the own ones.
    std::int64_t ListInTradingHouse(std::int64_t serial, std::int32_t price);
    /// The offers of the browse page's current page, as the server sent them.
    static std::vector<std::shared_ptr<Listing>> OffersShown();
    /// The page of the browse page's offers, from 0.
    static std::int32_t OffersPage();
    /// The shown row of the browse page that offers the listing, or null.
    static game::TradingBrowseItem* OfferRowOf(std::int64_t serial);
    /// The player's own listings as the sell page holds them.
    static std::vector<std::shared_ptr<Listing>> OwnListings();
    /// The shown row of the sell page that holds the own listing, or null.
    static game::TradingPutawayItem* OwnListingRowOf(std::int64_t serial);

    // The mall

    /// Opens the bag and, from its button, the mall.
    void OpenMall();
    /// The shown cell of the mall that offers the item at that coin, or null.
    static game::ShopViewItem* MallCellOf(std::int32_t tmpl, std::int32_t coin);
    /// Taps the offer's cell beside its icon, which chooses it; until it is the chosen one.
    void ChooseInMall(std::int32_t tmpl, std::int32_t coin);
    /// Taps the buy button of the offer's cell.
    void TapBuyInMallCell(std::int32_t tmpl, std::int32_t coin);

    // The purchase box

    /// Types the count into the purchase box and taps its buy button; until the box has gone.
    void BuyInBox(std::int32_t count);
    /// Taps the purchase box's buy button, for the count that it shows; until the box has gone.
    void ConfirmPurchase();
};

}  // namespace journey
