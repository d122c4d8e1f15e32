/*
 * Asks the server for the mall's offers, sorts the answer into lists by kind and shows the list of
 * the chosen tab in the grid. RequestShopData sends the request and InitData takes the answer; a
 * change of tab only switches between lists already held. Both ways end in RefreshView, which
 * drops the choice and refills the grid. A purchase starts from the chosen cell and goes to
 * ShopViewItem::BuyItem, directly for one piece or by way of BuyConfirmView for several.
 */
#include "gameCore/views/trade/ShopView.h"

#include <charconv>
#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameBase/UIKit/CustomGridView.h"
#include "gameBase/UIKit/DataItem.h"
#include "gameBase/UIKit/TabItem.h"
#include "gameBase/UIKit/TabView.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/app/ServerTime.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/ui/MessageBox.h"
#include "gameCore/views/trade/BuyConfirmView.h"
#include "gameCore/views/trade/ShopViewItem.h"

namespace game {

DAVO_COMPONENT(ShopView, GameView);

namespace {

constexpr std::string_view kChooseFirstText = "请先选中你要购买得物品";
constexpr std::int32_t kNoKind = -1;
constexpr std::int32_t kNoLimitKnown = -1;
constexpr std::int32_t kLeastCount = 1;

/// The kind that a tab's name gives; none for a name that is not a whole number.
std::int32_t KindOf(const gamebase::TabItem* tab) {
    if (!tab) return kNoKind;
    const std::string& name = tab->GetNode().Name();
    std::int32_t kind = 0;
    // The whole name has to parse: "3" gives 3, while "3a" stops early and gives -1, as an empty
    // name does.
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), kind);
    if (error != std::errc() || end != name.data() + name.size()) return kNoKind;
    return kind;
}

}  // namespace

void ShopView::OnOpend() {
    RequestShopData();
}

void ShopView::RequestShopData() {
    // The old date goes into the request before the new one replaces it; the other way round the
    // server would get the present time.
    req.time = preRequestTime;
    NetManager::Send(req);
    preRequestTime = ServerTime::Instance().GetServFormatTime();
}

void ShopView::InitData(const nolt::NET_SIS_mall_item& data) {
    for (auto& [kind, entries] : shopItemsData) entries.clear();
    const std::int32_t level = DataCache::Instance().playerRoleLevel();
    for (const nolt::tagMallItemProto& entry : data.byData) {
        // byDummy serves as the least role level for the offer: at level 30 an offer with 40 is
        // left out and one with 30 stays.
        if (level < entry.byDummy) continue;
        // The list gets its own copy, since the message is only borrowed for this call.
        shopItemsData[entry.n8Kind].push_back(std::make_shared<nolt::tagMallItemProto>(entry));
    }
    RefreshView();
}

void ShopView::OnShopTypeSelectChanged(gamebase::TabView& tv) {
    currentShowShopType = KindOf(tv.SelectedItem());
    RefreshView();
    if (shopItemListView) shopItemListView->SetScrollPosition({0, 1});
}

std::span<const ShopView::Entry> ShopView::ItemsOfKind(std::int32_t kind) const {
    const auto entries = shopItemsData.find(kind);
    if (entries == shopItemsData.end()) return {};
    return entries->second;
}

void ShopView::RefreshView() {
    // What the index chose before may be another offer now, and buying one asks no question.
    if (shopItemListView) shopItemListView->SetSelectedIndex(-1);
    SetShopListItems(ItemsOfKind(currentShowShopType));
}

void ShopView::SetShopListItems(std::span<const Entry> items) {
    if (!shopItemListView) return;
    std::vector<gamebase::DataItem> cells(items.begin(), items.end());
    shopItemListView->SetItems(std::span<const gamebase::DataItem>(cells));
}

// Use the pointer at once and do not keep it: the next InitData empties the lists that hold the
// offers.
const nolt::tagMallItemProto* ShopView::ChosenEntry() const {
    const gamebase::DataItem chosen = shopItemListView ? shopItemListView->SelectedItem() : gamebase::DataItem();
    if (!chosen) MessageBox::Show(std::string(kChooseFirstText));
    return chosen.Get<nolt::tagMallItemProto>();
}

void ShopView::OnBuyLotClicked() {
    if (const nolt::tagMallItemProto* entry = ChosenEntry()) OpenBuyConfirm(*entry);
}

void ShopView::OnBuyOneClicked() {
    if (const nolt::tagMallItemProto* entry = ChosenEntry()) {
        ShopViewItem::BuyItem(entry->sBase.dwID, entry->sBase.nPrice, kLeastCount);
    }
}

void ShopView::OpenBuyConfirm(const nolt::tagMallItemProto& entry) {
    std::int32_t limit = DataCache::Instance().TryGetBuyLimit(entry.sBase.dwID);
    // A limit of -1 becomes 9999, which the box takes as no limit; other values, 0 included, pass
    // through unchanged.
    if (limit == kNoLimitKnown) limit = BuyConfirmView::MAX_BUY_NUM_LIMIT;
    BuyConfirmView::Open(entry.sBase.dwID, entry.dw_data_id, entry.byCostType, entry.sBase.nPrice, kLeastCount, limit,
                         true, engine::Unowned(&ShopViewItem::BuyItem));
}

}  // namespace game
