#pragma once

#include "engine/scene/Fields.h"
#include "gameCore/views/trade/TradingListingItem.h"

namespace game {

/// One of the player's own listings: the item and unit price, its state or time left, and the button that withdraws it
/// from sale or the one that takes the item back, as its state allows.
class TradingPutawayItem : public TradingListingItem {
public:
    /// The state or time left and the two buttons; run each time the row shows, so that the time is fresh.
    void RefreshStateInfo() override;
    void OnItemGetBackClicked();
    void OnItemDownClicked();

    engine::Ref<engine::Label> lastTime;
    engine::Ref<engine::Node> btnItemGetback;
    engine::Ref<engine::Node> btnItemDown;

protected:
    void OnEnabled() override;
    void RefreshOwnInfo() override { RefreshStateInfo(); }
    void ClearOwnInfo() override;

private:
    DAVO_FIELDS(TradingPutawayItem, lastTime, btnItemGetback, btnItemDown, OnItemGetBackClicked, OnItemDownClicked);
};

}  // namespace game
