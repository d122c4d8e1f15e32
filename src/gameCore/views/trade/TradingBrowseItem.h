#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Fields.h"
#include "gameBase/UIKit/ScrollItemsViewItem.h"
#include "gameProtocal/trading/Listings.h"

namespace engine {
class Label;
class Node;
class RectNode;
}  // namespace engine

namespace gamebase {
class IconImage;
}  // namespace gamebase

namespace game {

namespace data::config {
struct ItemTmpl;
}  // namespace data::config

/// One offer of the browse page: the item, its count, its state or the time it has left, the unit price and the
/// price of the whole stack, and the buy button, which the player's own listings do not have.
class TradingBrowseItem : public gamebase::ScrollItemsViewItem {
public:
    using Listing = nolt::trading::tagTradingItemDataMsg;
    /// The tip of a purchase whose total is more than the server's field carries.
    static constexpr std::string_view kTotalTooLargeKey = "E_Client_620";

    void RefreshUI();
    /// The own-listing mark, the state or time left, and the buy button.
    void RefreshStateInfo();
    /// The listing's upgrade level; 0 without a listing.
    std::int32_t TryGetStrengthenLevel() const;
    void OnItemNameClicked();
    void OnItemIconClicked();
    /// Asks the count to buy, then buys.
    void OnBuyItemClicked();
    /// Buys that many of the listing, paying the whole price; a total beyond what the message carries is refused
    /// with a tip and not sent.
    static void DoBuyItem(std::int64_t itemId, std::int32_t price, std::int32_t buyNum);

    // Shared with the rows of the own listings.

    /// What a listing's state shows: the time it has left while on sale, else the state's name.
    static std::string StateText(const Listing& listing);
    /// The time left of a listing put up at that packed server date: whole hours while an hour or more is left, else
    /// minutes; the text of a listing past its end once it has run out.
    static std::string LeftTimeText(std::int32_t tUptime);
    /// The item's tooltip, anchored at the node: equipment with its record, other items by their template.
    static void ShowListingTooltip(const Listing& listing, const data::config::ItemTmpl* tmpl,
                                   const engine::RectNode& anchor);

    const Listing* Data() const { return data.get(); }
    const data::config::ItemTmpl* Tmpl() const { return tmpl; }

    engine::Ref<gamebase::IconImage> itemIcon;
    engine::Ref<engine::Label> itemName;
    engine::Ref<engine::Label> itemNum;
    engine::Ref<engine::Label> stateInfo;
    engine::Ref<engine::Label> priceInfo;
    engine::Ref<engine::Label> totalPriceInfo;
    /// Marks the player's own listing.
    engine::Ref<engine::Node> myGoodsShow;
    engine::Ref<engine::Node> btnBuyItem;

protected:
    void OnItemSourceChanged() override;

private:
    std::shared_ptr<Listing> data;
    const data::config::ItemTmpl* tmpl = nullptr;

    DAVO_FIELDS(TradingBrowseItem, itemIcon, itemName, itemNum, stateInfo, priceInfo, totalPriceInfo, myGoodsShow,
                btnBuyItem, OnItemNameClicked, OnItemIconClicked, OnBuyItemClicked);
};

}  // namespace game
