#pragma once

#include <cstdint>
#include <memory>
#include <string>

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

/// A row bound to a listing of the trading house, another's offer or the player's own: the item's icon, name and count
/// and the unit price, with the item's tooltip on a tap on the name or the icon. What else it shows is the row kind's.
class TradingListingItem : public gamebase::ScrollItemsViewItem {
public:
    using Listing = nolt::trading::tagTradingItemDataMsg;

    void RefreshUI();
    /// The state or time left, and what the row kind shows with it; nothing without a listing.
    virtual void RefreshStateInfo() = 0;
    /// The listing's upgrade level; 0 without a listing.
    std::int32_t TryGetStrengthenLevel() const;
    void OnItemNameClicked();
    void OnItemIconClicked();

    /// What a listing's state shows: the time it has left while on sale, else the state's name.
    static std::string StateText(const Listing& listing);
    /// The time left of a listing put up at that packed server date: whole hours while an hour or more is left, else
    /// minutes; the text of a listing past its end once it has run out.
    static std::string LeftTimeText(std::int32_t tUptime);

    const Listing* Data() const { return data.get(); }
    const data::config::ItemTmpl* Tmpl() const { return tmpl; }

    engine::Ref<gamebase::IconImage> itemIcon;
    engine::Ref<engine::Label> itemName;
    engine::Ref<engine::Label> itemNum;
    engine::Ref<engine::Label> priceInfo;

protected:
    void OnItemSourceChanged() override;
    /// The row kind's own part; `data` is set.
    virtual void RefreshOwnInfo() = 0;
    /// Empties the row kind's own part: the row has no listing.
    virtual void ClearOwnInfo() = 0;

    std::shared_ptr<Listing> data;
    const data::config::ItemTmpl* tmpl = nullptr;

private:
    DAVO_FIELDS(TradingListingItem, itemIcon, itemName, itemNum, priceInfo, OnItemNameClicked, OnItemIconClicked);
};

}  // namespace game
