#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/Fields.h"
#include "gameCore/views/trade/TradingListingItem.h"

namespace game {

/// One offer of the browse page: the listing's item and unit price, its state or the time it has left, the price of
/// the whole stack, and the buy button, which the player's own listings do not have.
class TradingBrowseItem : public TradingListingItem {
public:
    /// The tip of a purchase whose total is more than the server's field carries.
    static constexpr std::string_view kTotalTooLargeKey = "E_Client_620";

    /// The own-listing mark, the state or time left, and the buy button.
    void RefreshStateInfo() override;
    /// Asks the count to buy, then buys.
    void OnBuyItemClicked();
    /// Buys that many of the listing, paying the whole price; a total beyond what the message carries is refused
    /// with a tip and not sent.
    static void DoBuyItem(std::int64_t itemId, std::int32_t price, std::int32_t buyNum);

    engine::Ref<engine::Label> stateInfo;
    engine::Ref<engine::Label> totalPriceInfo;
    /// Marks the player's own listing.
    engine::Ref<engine::Node> myGoodsShow;
    engine::Ref<engine::Node> btnBuyItem;

protected:
    void RefreshOwnInfo() override;
    void ClearOwnInfo() override;

private:
    DAVO_FIELDS(TradingBrowseItem, stateInfo, totalPriceInfo, myGoodsShow, btnBuyItem, OnBuyItemClicked);
};

}  // namespace game
