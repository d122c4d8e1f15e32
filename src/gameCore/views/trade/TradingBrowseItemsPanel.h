#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "gameProtocal/trading/Buying.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace gamebase {
class CustomListView;
}  // namespace gamebase

namespace game {

/// The offers of the browse page, one page at a time: the list, the page number and buttons, and the marks of an empty
/// page and of a request on its way. It keeps the filter (a category's key or the last search word), the order and
/// the page, and the listings of the last answer, for as long as the view lives.
class TradingBrowseItemsPanel : public engine::Component {
public:
    using Listing = nolt::trading::tagTradingItemDataMsg;
    using ListingPtr = std::shared_ptr<Listing>;
    /// The units of a key that the server echoes.
    static constexpr std::size_t kEchoedKeyUnits = 10;

    /// Asks for the page of the current filter and order. The first page empties the list and waits.
    void RequestRefreshItemsList(std::int32_t pageIndex);
    /// Searches the listings of every item whose name holds the word. Returns the text to show when no item name
    /// holds it, in which case nothing is asked.
    std::optional<std::string> SearchItems(std::string_view keyWord);
    /// The ids of the item templates whose names hold the text, in the table's order; none without a match.
    std::optional<std::vector<std::int32_t>> FindMatchItems(std::string_view keyStr);
    /// A page of listings. One whose echoed key is not that of the current filter is of an older request.
    void OnItemsDataRecived(nolt::trading::NET_G2C_Load_Trading_Buy_Item itemsData);
    /// The count left of a listing after a purchase; 0 or less takes it off the page.
    void TryChangeItemNum(std::int64_t itemId, std::int32_t num);
    void SetCurPageIndex(std::int32_t pageIndex);
    void PageUp();
    void PageDown();
    void ChangePriceAscending();
    void SetPriceAscending(bool value);
    void SetItemsFilterKey(std::string value);
    void ShowWait(bool isShow);
    void ShowEmpty(bool isShow);

    const std::string& FilterKey() const { return filterKey; }
    bool IsPriceAscending() const { return isPriceAscending; }
    std::int32_t CurPageIndex() const { return curPageIndex; }
    const std::vector<ListingPtr>& ItemsListData() const { return itemsListData; }

    engine::Ref<gamebase::CustomListView> itemsList;
    engine::Ref<engine::Node> emptyShow;
    engine::Ref<engine::Node> waitShow;
    engine::Ref<engine::Label> curPageInfo;
    engine::Ref<engine::Node> btnPageUp;
    engine::Ref<engine::Node> btnPageDown;

private:
    /// Whether an echoed key answers the current filter: the server echoes the first units of what it was sent.
    bool IsEchoOfFilter(const sulo::Utf16Text<kEchoedKeyUnits>& echo) const;
    void BindItemsList();

    std::string filterKey;
    bool isPriceAscending = true;
    std::int32_t curPageIndex = 0;
    std::vector<std::int32_t> intListCache;
    std::vector<ListingPtr> itemsListData;

    DAVO_FIELDS(TradingBrowseItemsPanel, itemsList, emptyShow, waitShow, curPageInfo, btnPageUp, btnPageDown, PageUp,
                PageDown);
};

}  // namespace game
