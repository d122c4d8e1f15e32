#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "gameProtocal/trading/Buying.h"

namespace engine {
class InputField;
class RectNode;
}  // namespace engine

namespace game {

class TradingBrowseItemsPanel;
class TradingBrowseTypeItem;

/// The browse page of the trading house: the category buttons, the search field and the sort arrow over the panel of
/// offers. Nothing is asked when the page shows; the first page of offers comes with the first category, search or
/// change of order.
class TradingBrowsePage : public engine::Component {
public:
    /// Makes the item the chosen category and asks for its first page; the chosen one again asks nothing.
    void SelectTypeItem(TradingBrowseTypeItem& item);
    /// A purchase went through: the listing shows the count that is left, or goes.
    void OnBuyItemSuccess(const nolt::trading::NET_G2C_Trading_BuyItem& data);
    /// Asks for the page on show again.
    void RefreshItemsPanel();
    /// Flips the order by unit price and asks for the first page.
    void OnSortChangedClicked();
    /// Searches the item names for the field's text.
    void OnSearchClicked();
    /// Turns the arrow: up while the cheapest come first.
    void RefreshSortTypeShow();

    TradingBrowseTypeItem* SelectedTypeItem() const { return selectTypeItem.Get(); }

    engine::Ref<TradingBrowseItemsPanel> itemsPanel;
    /// The arrow of the order.
    engine::Ref<engine::RectNode> sortTypeShow;
    engine::Ref<engine::InputField> searchInput;

protected:
    void OnCreated() override;

private:
    engine::Ref<TradingBrowseTypeItem> selectTypeItem;

    DAVO_FIELDS(TradingBrowsePage, itemsPanel, sortTypeShow, searchInput, RefreshItemsPanel, OnSortChangedClicked,
                OnSearchClicked);
};

}  // namespace game
