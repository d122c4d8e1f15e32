#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class InputField;
class Label;
class Node;
}  // namespace engine

namespace gamebase {
class CustomListView;
class IconImage;
}  // namespace gamebase

namespace game {

namespace data::config {
struct ItemTmpl;
}  // namespace data::config

class GameItemGrid;

/// The sell page of the trading house: the bag item chosen by a double tap, its unit price within the item's bounds,
/// the price of the whole stack with the management fee and the trade tax, the put-up button, and the list of the
/// player's own listings.
class TradingPutawayPage : public engine::Component {
public:
    /// The item to sell, or none. An item that may not be sold, or is bound, is refused with a tip.
    void SetPutawayItem(const std::shared_ptr<GameItemGrid>& itemGrid);
    /// The unit price, kept within the chosen item's bounds, with the labels that follow from it.
    void SetPriceNum(std::int32_t num);
    /// Clears the choice when it holds that item.
    void ClearPutawayItem(std::int64_t itemSerial);
    void OnPriceInputChanged();
    /// Puts the whole stack up at the typed price; without an item it opens the bag.
    void OnStartPutawayItemClicked();
    /// The chosen item's tooltip, or the bag when there is none.
    void OnPutawayItemClicked();
    void OnClearPutawayItemClicked();
    void RequestSellingItemsData();
    void OnHostViewOpened();
    void OnHostViewClosed();

    /// The management fee of a listing of that total: a share of it, at most the configured cap.
    static std::int64_t ManagedCost(std::int64_t total);

    std::int64_t PutawayItemId() const { return putaway_itemId; }
    const data::config::ItemTmpl* PutawayItemTmpl() const { return putaway_itemTmpl; }
    std::int16_t PutawayItemNum() const { return putaway_itemTmplNum; }
    std::int32_t CurrentPrice() const { return currentPrice; }

    engine::Ref<gamebase::IconImage> putawayItemIcon;
    engine::Ref<engine::Label> putawayItemName;
    engine::Ref<engine::Label> putawayItemNum;
    engine::Ref<engine::InputField> onePriceInput;
    engine::Ref<engine::Label> totalPriceInfo;
    engine::Ref<engine::Label> managedCostInfo;
    engine::Ref<engine::Label> tradeTaxInfo;
    /// A choice of the layout that nothing reads.
    engine::Ref<engine::Node> sellTimeSelect;
    /// Shown while no item is chosen.
    engine::Ref<engine::Node> putawayHelper;
    engine::Ref<gamebase::CustomListView> sellingItemsList;

private:
    void ShowPrice(std::int32_t num);

    std::int64_t putaway_itemId = 0;
    const data::config::ItemTmpl* putaway_itemTmpl = nullptr;
    std::int16_t putaway_itemTmplNum = 1;
    std::int32_t currentPrice = -1;

    DAVO_FIELDS(TradingPutawayPage, putawayItemIcon, putawayItemName, putawayItemNum, onePriceInput, totalPriceInfo,
                managedCostInfo, tradeTaxInfo, sellTimeSelect, putawayHelper, sellingItemsList, OnPriceInputChanged,
                OnStartPutawayItemClicked, OnPutawayItemClicked, OnClearPutawayItemClicked);
};

}  // namespace game
