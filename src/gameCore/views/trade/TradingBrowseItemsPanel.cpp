/*
 * Asks the server for offers, by page of the current filter or by a searched word, and shows the
 * answers. Requests carry the current order, and an answer counts only while its echoed key
 * matches filterKey, so filterKey must be set before a request goes out. The page number follows
 * the answer, not the button that asked for it. After a purchase the listing held here is changed
 * in place and its row redrawn, without a new request.
 */
#include "gameCore/views/trade/TradingBrowseItemsPanel.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/CustomListView.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/views/trade/TradingBrowseItem.h"
#include "sulo.CoreModule/CodingHelper.h"

namespace game {

DAVO_COMPONENT(TradingBrowseItemsPanel, engine::Component);

namespace {

constexpr std::string_view kNoMatchKey = "C_Trading_0";

}  // namespace

void TradingBrowseItemsPanel::BindItemsList() {
    if (itemsList) itemsList->SetItems(itemsListData);
}

void TradingBrowseItemsPanel::RequestRefreshItemsList(std::int32_t pageIndex) {
    // Page 0 is also what a new filter or order asks for, so the old offers go at once. For other
    // pages they stay until the answer comes.
    if (pageIndex == 0) {
        itemsListData.clear();
        BindItemsList();
        ShowWait(true);
    }
    NetManager::Send(
        nolt::trading::NET_C2G_Load_Trading_Buy_Item{.ScrollIndex = pageIndex,
                                                     .bIsPrice = isPriceAscending,
                                                     .bIsSearch = false,
                                                     .Key = sulo::CodingHelper::GetUnicodeChars(filterKey)});
}

std::optional<std::string> TradingBrowseItemsPanel::SearchItems(std::string_view keyWord) {
    if (keyWord.empty()) return std::nullopt;
    // Matched before anything is changed: a word that no item name holds leaves the filter, the
    // offers and the marks as they were.
    auto matches = FindMatchItems(keyWord);
    if (!matches) return StringConfig::GetValue(kNoMatchKey);
    filterKey = keyWord;
    itemsListData.clear();
    BindItemsList();
    ShowWait(true);
    nolt::trading::NET_C2G_Trading_Load_Search_Item search{.bIsPrice = isPriceAscending,
                                                           .dwItemId = std::move(*matches)};
    sulo::CodingHelper::EncodeUnicode(keyWord, search.Key);
    NetManager::Send(search);
    return std::nullopt;
}

std::optional<std::vector<std::int32_t>> TradingBrowseItemsPanel::FindMatchItems(std::string_view keyStr) {
    intListCache.clear();
    for (const data::config::ItemTmpl* tmpl : data::config::ItemTmpl::Configs()) {
        // A plain substring test in which letter case counts: "sword" does not find "Sword".
        if (tmpl->name.find(keyStr) != std::string::npos) intListCache.push_back(tmpl->id);
    }
    if (intListCache.empty()) return std::nullopt;
    // Returns a copy, so the caller may move from the result while the cache keeps its storage for
    // the next search.
    return intListCache;
}

bool TradingBrowseItemsPanel::IsEchoOfFilter(const sulo::Utf16Text<kEchoedKeyUnits>& echo) const {
    // The current filter goes through the same ten-unit form as the echo, so filters alike in
    // those units cannot be told apart here.
    sulo::Utf16Text<kEchoedKeyUnits> sent{};
    sulo::CodingHelper::EncodeUnicode(filterKey, sent);
    return sent == echo;
}

void TradingBrowseItemsPanel::OnItemsDataRecived(nolt::trading::NET_G2C_Load_Trading_Buy_Item itemsData) {
    // Checked before the wait mark is touched, because the answer to the current filter may still
    // be on its way.
    if (!IsEchoOfFilter(itemsData.Key)) {
        engine::Log::Error("列表刷新失败, Key[{0} != {1}]不匹配丢弃数据",
                           sulo::CodingHelper::DecodeUnicode(itemsData.Key), filterKey);
        return;
    }
    ShowWait(false);
    // Any code but 0 ends the wait and leaves the rows and the page number as they are.
    if (itemsData.msgInfo != 0) return;
    itemsListData.clear();
    // itemsData is this call's own object, so its listings can be moved out.
    for (Listing& listing : itemsData.item) itemsListData.push_back(std::make_shared<Listing>(std::move(listing)));
    if (itemsData.ScrollIndex >= 0) SetCurPageIndex(itemsData.ScrollIndex);
    BindItemsList();
    // Runs for a filled page too, to hide the mark that an earlier empty page left.
    ShowEmpty(itemsListData.empty());
}

void TradingBrowseItemsPanel::TryChangeItemNum(std::int64_t itemId, std::int32_t num) {
    // Goes backwards so that an erase does not shift the entries still to be visited. The loop
    // runs on after a match, so duplicates of the serial change too.
    for (auto index = static_cast<int>(itemsListData.size()); index-- > 0;) {
        Listing& listing = *itemsListData[static_cast<std::size_t>(index)];
        if (listing.m_ItemInfo.sItem.n64_serial != itemId) continue;
        if (num <= 0) {
            itemsListData.erase(itemsListData.begin() + index);
            BindItemsList();
            continue;
        }
        // The count left is never more than the listing held, which fits its field.
        listing.m_ItemInfo.sItem.n16Num = static_cast<std::int16_t>(std::min<std::int32_t>(num, INT16_MAX));
        // Without a control there is nothing to redraw; the new count is already in the listing,
        // where a row reads it when it refreshes.
        engine::RectNode* control = itemsList ? itemsList->GetItemControl(index) : nullptr;
        if (!control) continue;
        if (auto* row = control->GetComponent<TradingBrowseItem>()) row->RefreshUI();
    }
}

void TradingBrowseItemsPanel::SetCurPageIndex(std::int32_t pageIndex) {
    // Set before the early return: curPageIndex starts at 0, so the first answer for page 0 would
    // otherwise leave the button untouched.
    if (btnPageUp) btnPageUp->SetShown(pageIndex > 0);
    if (pageIndex == curPageIndex) return;
    curPageIndex = pageIndex;
    if (curPageInfo) curPageInfo->SetText(std::to_string(pageIndex + 1));
}

void TradingBrowseItemsPanel::PageUp() {
    // curPageIndex moves only when an answer comes, so two quick taps on page index 3 both ask for
    // 2.
    if (curPageIndex > 0) RequestRefreshItemsList(curPageIndex - 1);
}

void TradingBrowseItemsPanel::PageDown() {
    // The bound keeps the addition from overflowing.
    if (curPageIndex < INT32_MAX) RequestRefreshItemsList(curPageIndex + 1);
}

void TradingBrowseItemsPanel::ChangePriceAscending() {
    isPriceAscending = !isPriceAscending;
    RequestRefreshItemsList(0);
}

void TradingBrowseItemsPanel::SetPriceAscending(bool value) {
    if (value == isPriceAscending) return;
    isPriceAscending = value;
    RequestRefreshItemsList(0);
}

// Asks even when the key is the same as before, unlike SetPriceAscending, which ignores an
// unchanged order.
void TradingBrowseItemsPanel::SetItemsFilterKey(std::string value) {
    filterKey = std::move(value);
    RequestRefreshItemsList(0);
}

// Showing this mark hides the empty mark, and ShowEmpty does the reverse. Hiding one does not
// bring up the other, so both can be off.
void TradingBrowseItemsPanel::ShowWait(bool isShow) {
    if (!waitShow) return;
    waitShow->SetShown(isShow);
    if (isShow && emptyShow) emptyShow->SetShown(false);
}

void TradingBrowseItemsPanel::ShowEmpty(bool isShow) {
    if (!emptyShow) return;
    emptyShow->SetShown(isShow);
    if (isShow && waitShow) waitShow->SetShown(false);
}

}  // namespace game
