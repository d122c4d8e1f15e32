#pragma once

#include <any>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Fields.h"
#include "gameCore/ui/GameView.h"
#include "gameProtocal/trading/Listings.h"
#include "gameProtocal/trading/Selling.h"

namespace game {

class TradingBrowsePage;
class TradingPutawayPage;

/// The trading house, "TradingView": a page that browses, searches and buys the listings on offer, and a page that
/// puts a bag item up for sale and keeps the player's own listings. The server's answers reach it through the message
/// rows, which find it shown or hidden; it keeps the own listings between openings.
class TradingView : public GameView {
public:
    static constexpr std::string_view kName = "TradingView";
    using Listing = nolt::trading::tagTradingItemDataMsg;
    using ListingPtr = std::shared_ptr<Listing>;

    /// A bag item double-tapped while the put-away page shows becomes the item to sell.
    bool OnViewEvent(std::string_view eventType, const std::any& param) override;
    /// Each showing clears the chosen item and asks for the own listings again.
    void OnOpend() override;
    void OnClosed() override;
    void OnCloseClicked() { Close(); }

    /// The own listings as the server lists them, replacing those held.
    void SetListingItemsData(nolt::trading::NET_G2C_Load_Trading_Role_Up data);
    /// A listing put up: it joins the own listings, and the chosen item, when it was this one, is cleared.
    void OnUpListingItemSuccess(nolt::trading::NET_G2C_Trading_Up data);
    /// A listing's new state, such as withdrawn.
    void OnListingItemUpdated(const nolt::trading::NET_G2C_Delete_Trading_Role_Down& data);
    /// A listing whose item came back: it leaves the own listings.
    void OnListingItemUpdated(const nolt::trading::NET_G2C_Trading_One_Get_Item& data);

    const std::vector<ListingPtr>& ListingItems() const { return listingItems; }

    engine::Ref<TradingBrowsePage> browsePage;
    engine::Ref<TradingPutawayPage> putawayPage;

private:
    void BindListingItems();

    std::vector<ListingPtr> listingItems;

    DAVO_FIELDS(TradingView, browsePage, putawayPage, OnCloseClicked);
};

}  // namespace game
