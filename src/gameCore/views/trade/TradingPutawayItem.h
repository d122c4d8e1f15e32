#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/Fields.h"
#include "gameBase/UIKit/ScrollItemsViewItem.h"
#include "gameProtocal/trading/Listings.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace gamebase {
class IconImage;
}  // namespace gamebase

namespace game {

namespace data::config {
struct ItemTmpl;
}  // namespace data::config

/// One of the player's own listings: the item, its count, its state or time left, the unit price, and the button that
/// withdraws it from sale or the one that takes the item back, as its state allows.
class TradingPutawayItem : public gamebase::ScrollItemsViewItem {
public:
    using Listing = nolt::trading::tagTradingItemDataMsg;

    void RefreshUI();
    /// The state or time left and the two buttons; run each time the row shows, so that the time is fresh.
    void RefreshStateInfo();
    std::int32_t TryGetStrengthenLevel() const;
    void OnItemGetBackClicked();
    void OnItemDownClicked();
    void OnItemNameClicked();
    void OnItemIconClicked();

    const Listing* Data() const { return data.get(); }

    engine::Ref<engine::Label> itemName;
    engine::Ref<engine::Label> itemNum;
    engine::Ref<engine::Label> lastTime;
    engine::Ref<engine::Label> priceInfo;
    engine::Ref<gamebase::IconImage> itemIcon;
    engine::Ref<engine::Node> btnItemGetback;
    engine::Ref<engine::Node> btnItemDown;

protected:
    void OnItemSourceChanged() override;
    void OnEnabled() override;

private:
    std::shared_ptr<Listing> data;
    const data::config::ItemTmpl* tmpl = nullptr;

    DAVO_FIELDS(TradingPutawayItem, itemName, itemNum, lastTime, priceInfo, itemIcon, btnItemGetback, btnItemDown,
                OnItemGetBackClicked, OnItemDownClicked, OnItemNameClicked, OnItemIconClicked);
};

}  // namespace game
