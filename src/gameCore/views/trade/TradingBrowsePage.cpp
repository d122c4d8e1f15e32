/*
 * Connects the category buttons, the search field and the sort arrow to the panel, which holds the
 * filter and order and sends the requests. The page itself remembers just the marked category.
 * Choosing another moves the mark and sets the panel's filter, while a search that takes over the
 * filter clears the mark.
 */
#include "gameCore/views/trade/TradingBrowsePage.h"

#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectNode.h"
#include "engine/ui/InputField.h"
#include "gameCore/ui/MessageBox.h"
#include "gameCore/ui/Tip.h"
#include "gameCore/views/trade/TradingBrowseItemsPanel.h"
#include "gameCore/views/trade/TradingBrowseTypeItem.h"

namespace game {

DAVO_COMPONENT(TradingBrowsePage, engine::Component);

namespace {

constexpr std::string_view kBadFilterKey = "当前项browseFilterKey配置错误:";
/// The arrow points up while the cheapest come first.
constexpr float kAscendingDegrees = 180;

}  // namespace

void TradingBrowsePage::OnCreated() {
    RefreshSortTypeShow();
}

void TradingBrowsePage::SelectTypeItem(TradingBrowseTypeItem& item) {
    if (selectTypeItem.Get() == &item) return;
    if (selectTypeItem) selectTypeItem->ShowSelect(false);
    selectTypeItem = engine::Ref<TradingBrowseTypeItem>(&item);
    item.ShowSelect(true);
    // The mark has already moved by now; without a key the panel keeps its former filter and
    // offers, and the message names the button's node.
    if (item.browseFilterKey.empty()) {
        MessageBox::Show(std::string(kBadFilterKey) + item.GetNode().Name());
        return;
    }
    if (itemsPanel) itemsPanel->SetItemsFilterKey(item.browseFilterKey);
}

void TradingBrowsePage::OnBuyItemSuccess(const nolt::trading::NET_G2C_Trading_BuyItem& data) {
    // nNumber is passed on as the count left, not the count bought, so 0 removes the row.
    if (itemsPanel) itemsPanel->TryChangeItemNum(data.item.n64Serial, data.item.nNumber);
}

void TradingBrowsePage::RefreshItemsPanel() {
    if (itemsPanel) itemsPanel->RequestRefreshItemsList(itemsPanel->CurPageIndex());
}

void TradingBrowsePage::OnSortChangedClicked() {
    if (!itemsPanel) return;
    itemsPanel->ChangePriceAscending();
    // Has to follow the change, as the arrow's direction is read back from the panel.
    RefreshSortTypeShow();
}

void TradingBrowsePage::OnSearchClicked() {
    if (!searchInput || !itemsPanel || searchInput->Text().empty()) return;
    const std::string keyWord = searchInput->Text();
    // No notice can also mean that its text is missing from the table. The check further down
    // therefore compares the filter key, which SearchItems sets only after an item name matched.
    if (const auto notice = itemsPanel->SearchItems(keyWord)) {
        Tip::Show(*notice, Tip::kShowTime);
        return;
    }
    // The offers are the word's now, so the category that showed before may be chosen again.
    if (itemsPanel->FilterKey() == keyWord && selectTypeItem) {
        selectTypeItem->ShowSelect(false);
        selectTypeItem = nullptr;
    }
}

void TradingBrowsePage::RefreshSortTypeShow() {
    if (!sortTypeShow) return;
    const bool ascending = itemsPanel ? itemsPanel->IsPriceAscending() : true;
    sortTypeShow->SetLocalRotation(engine::EulerRotation({0, 0, ascending ? kAscendingDegrees : 0}));
}

}  // namespace game
