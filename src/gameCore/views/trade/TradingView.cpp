/*
 * Connects the bag, the sell page and the server's answers about the player's own listings. The
 * listings are held here as shared pointers and handed to the page's list; a change of membership
 * binds the whole list again, while a change of state edits the shared listing and redraws its row
 * alone.
 */
#include "gameCore/views/trade/TradingView.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameBase/UIKit/CustomListView.h"
#include "gameCore/state/GameItemGrid.h"
#include "gameCore/views/items/GameBagItem.h"
#include "gameCore/views/trade/TradingBrowsePage.h"
#include "gameCore/views/trade/TradingPutawayItem.h"
#include "gameCore/views/trade/TradingPutawayPage.h"

namespace game {

DAVO_COMPONENT(TradingView, GameView);

bool TradingView::OnViewEvent(std::string_view eventType, const std::any& param) {
    if (eventType != GameBagItem::kDoubleClickedEvent) return false;
    // While the sell page is hidden the event is reported as not handled.
    if (!putawayPage || !putawayPage->GetNode().IsShownInTree()) return false;
    // The cast yields null when the event carries another type, and the choice is then cleared.
    const auto* slot = std::any_cast<std::shared_ptr<GameItemGrid>>(&param);
    putawayPage->SetPutawayItem(slot ? *slot : nullptr);
    return true;
}

void TradingView::OnOpend() {
    if (!putawayPage) return;
    putawayPage->SetPutawayItem(nullptr);
    putawayPage->RequestSellingItemsData();
}

void TradingView::OnClosed() {
    if (putawayPage) putawayPage->SetPutawayItem(nullptr);
}

void TradingView::BindListingItems() {
    if (putawayPage && putawayPage->sellingItemsList) putawayPage->sellingItemsList->SetItems(listingItems);
}

void TradingView::SetListingItemsData(nolt::trading::NET_G2C_Load_Trading_Role_Up data) {
    listingItems.clear();
    for (const Listing& listing : data.item) listingItems.push_back(std::make_shared<Listing>(listing));
    BindListingItems();
}

void TradingView::OnUpListingItemSuccess(nolt::trading::NET_G2C_Trading_Up data) {
    const std::int64_t serial = data.item.m_ItemInfo.sItem.n64_serial;
    listingItems.push_back(std::make_shared<Listing>(data.item));
    BindListingItems();
    // Clears the choice only if it is still this serial; an item picked while the answer was on
    // its way stays.
    if (putawayPage) putawayPage->ClearPutawayItem(serial);
}

void TradingView::OnListingItemUpdated(const nolt::trading::NET_G2C_Delete_Trading_Role_Down& data) {
    // Searched from the back, so that if a serial occurs twice the listing added last is the one
    // updated.
    const auto listing = std::find_if(listingItems.rbegin(), listingItems.rend(), [&data](const ListingPtr& each) {
        return each->m_ItemInfo.sItem.n64_serial == data.n64Serial;
    });
    if (listing == listingItems.rend()) return;
    (*listing)->nState = data.nState;
    (*listing)->tOvertime = data.tOvertime;
    if (!putawayPage || !putawayPage->sellingItemsList) return;
    // Turns the reverse iterator into a forward index. In a list of five, a match at index 3 lies
    // four steps from rend, and 4 - 1 = 3.
    const auto index = static_cast<int>(std::distance(listing, listingItems.rend()) - 1);
    engine::RectNode* control = putawayPage->sellingItemsList->GetItemControl(index);
    // Without a control for that index there is nothing to redraw, but the listing already holds
    // its new state.
    if (!control) return;
    if (auto* row = control->GetComponent<TradingPutawayItem>()) row->RefreshUI();
}

void TradingView::OnListingItemUpdated(const nolt::trading::NET_G2C_Trading_One_Get_Item& data) {
    // Removes all listings with the serial, and the list is bound again only if one was removed.
    const auto taken = std::erase_if(
        listingItems, [&data](const ListingPtr& each) { return each->m_ItemInfo.sItem.n64_serial == data.n64Serial; });
    if (taken > 0) BindListingItems();
}

}  // namespace game
