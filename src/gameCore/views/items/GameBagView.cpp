/*
 * Keeps the bag window in step with DataCache and carries out the actions of its buttons. The view
 * registers as listener for items, coins and stalls; each callback redraws as little as its event
 * allows, from one cell up to the whole window. It also owns the selected slot, which the cells
 * read back to draw their marks and which the drop, sell, split and chat buttons act on. Requests
 * to the server change nothing here directly: the display follows later through the listener
 * callbacks.
 */
#include "gameCore/views/items/GameBagView.h"

#include <any>
#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectNode.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/CustomGridView.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/state/GameItemGrid.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/MessageBox.h"
#include "gameCore/views/items/ChatView.h"
#include "gameCore/views/items/GameBagItem.h"
#include "gameCore/views/items/GameBagOnlyShowWithSelectItem.h"
#include "gameCore/views/items/GameItemConfirm.h"
#include "gameCore/views/items/GameItemSplitView.h"
#include "gameCore/views/items/RecycleSettingView.h"
#include "gameProtocal/item/ItemMoves.h"
#include "sulo.CoreModule/Format.h"

namespace game {

DAVO_COMPONENT(GameBagView, GameView);

namespace {

constexpr std::string_view kShopView = "ShopView";
constexpr std::string_view kWareView = "WareView";
constexpr std::string_view kStallView = "StallView:{0}";
constexpr std::string_view kStallPutawayView = "StallPutawayView";
constexpr std::string_view kNotBuiltText = "功能还未实现!";
constexpr std::string_view kSizeText = "背包格子:{0}/{1}";
constexpr std::string_view kWeightText = "背包负重:{0}/{1}";

void SetLabel(const engine::Ref<engine::Label>& label, std::string_view text) {
    if (label) label->SetText(text);
}

}  // namespace

void GameBagView::OnCreated() {
    GameView::OnCreated();
    DataCache& cache = DataCache::Instance();
    // Registration comes before the first RefreshUI, which then draws whatever the cache already
    // holds.
    cache.AddItemListener(engine::Ref<DataCache::ItemListener>(this));
    cache.AddCoinListener(engine::Ref<DataCache::CoinListener>(this));
    cache.AddStallListener(engine::Ref<DataCache::IStallListener>(this));
    RefreshUI();
}

// Mirrors the three registrations in OnCreated; a listener added there needs its removal here,
// before the base class tears down.
void GameBagView::OnDestroyed() {
    DataCache& cache = DataCache::Instance();
    cache.RemoveItemListener(this);
    cache.RemoveCoinListener(this);
    cache.RemoveStallListener(this);
    GameView::OnDestroyed();
}

void GameBagView::RefreshUI() {
    if (mBagGrids) {
        if (const DataCache::ItemContainer* bag = DataCache::Instance().GetItemsContainer(kBagContainer)) {
            mBagGrids->SetItems(*bag);
        } else {
            // Without a bag container the grid gets an empty list, so cells from earlier data do
            // not linger.
            mBagGrids->SetItems(std::span<const gamebase::DataItem>());
        }
    }
    RefreshCoin();
    RefreshEquipedBag();
    RefreshSizeInfo();
    RefreshWeightInfo();
    // The selection is the slot, whose item may have gone or changed; its buttons follow.
    RefreshSelectionShows();
}

// Null when the grid has no control for that index, or the control carries no GameBagItem. The two
// refreshers below then do nothing, so callers may pass an index without checking that its cell
// exists.
GameBagItem* GameBagView::FindCell(std::int32_t itemIndex) const {
    if (!mBagGrids) return nullptr;
    engine::RectNode* control = mBagGrids->GetItemControl(itemIndex);
    return control ? control->GetComponent<GameBagItem>() : nullptr;
}

void GameBagView::RefreshItem(std::int32_t itemIndex) {
    if (GameBagItem* cell = FindCell(itemIndex)) cell->RefreshUI();
}

void GameBagView::RefreshItemSelectShow(std::int32_t itemIndex) {
    if (GameBagItem* cell = FindCell(itemIndex)) cell->RefreshSelectShow();
}

void GameBagView::RefreshEquipedBag() {
    const DataCache::ItemContainer* worn = DataCache::Instance().GetItemsContainer(kEquipContainer);
    // The size check guards the index below. While the worn container is absent or too short,
    // equipBag keeps what it showed.
    if (!worn || !equipBag || static_cast<std::size_t>(kEquipedBagPos) >= worn->size()) return;
    equipBag->SetItemGridData((*worn)[kEquipedBagPos]);
}

void GameBagView::RefreshSizeInfo() {
    if (!sizeInfo) return;
    const engine::IVec2 space = DataCache::Instance().GetItemsContainerSpaceInfo(kBagContainer);
    // Skips the text when neither number changed. In the pair, x is the free count and y the
    // total: with x 12 and y 40, the label reads 28/40.
    if (space == spaceInfo) return;
    spaceInfo = space;
    sizeInfo->SetText(sulo::Format(kSizeText, space.y - space.x, space.y));
}

void GameBagView::RefreshWeightInfo() {
    if (!weightInfo) return;
    const DataCache& cache = DataCache::Instance();
    weightInfo->SetText(sulo::Format(kWeightText, cache.currentBagWeight(), cache.maxBagWeight()));
}

void GameBagView::RefreshCoin() {
    const nolt::NET_SIS_get_role_init_state_money* money = DataCache::Instance().PlayerMoney();
    // Until the cache has money data the labels stay as they are; OnRoleCoinDataInited fills them
    // later.
    if (!money) return;
    SetLabel(coin1, std::to_string(money->nBaiBaoYuanBao));
    SetLabel(coin2, std::to_string(money->nBagDiamond));
    SetLabel(coin3, std::to_string(money->n64BagSilver));
    SetLabel(coin4, std::to_string(money->n64BagBindSilver));
}

void GameBagView::SetSelectItem(std::shared_ptr<GameItemGrid> item) {
    if (item == selectItem) return;
    // The new selection must be stored before any cell redraws, because GameBagItem::IsSelected
    // asks this view for it. Redrawn earlier, the old cell would keep its mark and the new one
    // would not get it.
    const std::shared_ptr<GameItemGrid> previous = std::exchange(selectItem, std::move(item));
    if (previous) RefreshItemSelectShow(previous->gridIndex());
    if (selectItem) RefreshItemSelectShow(selectItem->gridIndex());
    // The controls are gathered once, at the first change of selection. Hidden nodes must be
    // included, since these controls hide themselves and a search of shown nodes alone would miss
    // them. Before that the list is empty and RefreshSelectionShows has nothing to do.
    if (!hasCollectedShowSelectItems) {
        hasCollectedShowSelectItems = true;
        std::vector<GameBagOnlyShowWithSelectItem*> found;
        GetNode().GetComponentsInChildren(found, engine::Hidden::Include);
        onShowSelectItems.assign(found.begin(), found.end());
    }
    RefreshSelectionShows();
}

void GameBagView::RefreshSelectionShows() {
    for (auto it = onShowSelectItems.rbegin(); it != onShowSelectItems.rend(); ++it) {
        // A reference can be empty once its control is gone, hence the test. With no selection,
        // null is passed on, which hides every known kind of control.
        if (*it) (*it)->RefreshShow(selectItem.get());
    }
}

// Drop, sell and split pass selectItem on even when it is null. A number without a case shows the
// not-built text with that number appended.
void GameBagView::OnFuncButtonClicked(std::int32_t funcType) {
    GameUI* root = GameUI::Instance();
    switch (funcType) {
        case kFuncShop:
            if (root) root->OpenView(kShopView);
            return;
        case kFuncWare:
            if (root) root->OpenView(kWareView);
            return;
        case kFuncStall: OnBtnStallClicked(); return;
        case kFuncSort: SortBag(); return;
        case kFuncDrop: GameItemConfirm::ConfirmDrop(selectItem); return;
        case kFuncSell: GameItemConfirm::ConfirmSell(selectItem); return;
        case kFuncShowInChat: ShowSelectItemInChat(); return;
        case kFuncSplit: GameItemSplitView::OpenFor(selectItem); return;
        default: MessageBox::Show(std::string(kNotBuiltText) + std::to_string(funcType)); return;
    }
}

void GameBagView::ShowSelectItemInChat() {
    GameUI* root = GameUI::Instance();
    if (!root || !selectItem || selectItem->IsEmpty()) return;
    // Only a chat view that is there already takes the item's link.
    ChatView* chat = root->FindView<ChatView>(ChatView::kName);
    if (!chat) return;
    // The window is opened before the link goes into its input.
    chat->Open(std::nullopt);
    chat->InsertItem(selectItem);
}

void GameBagView::OnBtnStallClicked() {
    GameUI* root = GameUI::Instance();
    if (!root) return;
    const DataCache& cache = DataCache::Instance();
    // A player who is already stalling gets a view name with the own role id filled in; otherwise
    // the putaway view opens.
    if (cache.IsPlayerRoleInStalling()) {
        root->OpenView(sulo::Format(kStallView, cache.playerRoleId()));
    } else {
        root->OpenView(kStallPutawayView);
    }
}

void GameBagView::SortBag() {
    // Only sends the request; the cells move when the cache reports the changed container.
    NetManager::Send(nolt::NET_SIC_stack_item{.eConType = kBagContainer});
}

void GameBagView::DoRecycleItems() {
    RecycleSettingView::RecycleBagItems();
}

void GameBagView::OpenRecycleSetting() {
    OpenAnotherView(RecycleSettingView::kViewName);
}

void GameBagView::OnAutoRecycleTypeAdded(std::int32_t /*recycleType*/) {
    RefreshUI();
}

void GameBagView::OnAutoRecycleTypeRemoved(std::int32_t /*recycleType*/) {
    RefreshUI();
}

void GameBagView::OnItemsDataInited() {
    RefreshUI();
}

// A change to worn items touches only the equipped bag's display; the grid is left alone. Other
// containers are ignored.
void GameBagView::OnItemContainerUpdated(std::int32_t icType) {
    if (icType == kBagContainer) {
        RefreshUI();
    } else if (icType == kEquipContainer) {
        RefreshEquipedBag();
    }
}

// One changed slot redraws its own cell, not the grid. The size line is refreshed too, as the slot
// may have been filled or emptied.
void GameBagView::OnItemChanged(std::int32_t icType, std::int32_t itemPos) {
    if (icType == kBagContainer) {
        RefreshItem(itemPos);
        RefreshSizeInfo();
        // The same slot stays selected while its item changes, so its controls are checked again:
        // when a selected stack falls from 2 to 1, the stackItems controls hide.
        if (selectItem && selectItem->gridIndex() == itemPos) RefreshSelectionShows();
    } else if (icType == kEquipContainer && itemPos == kEquipedBagPos) {
        RefreshEquipedBag();
    }
}

void GameBagView::OnBagWeightChanged() {
    RefreshWeightInfo();
}

void GameBagView::OnRoleCoinDataInited() {
    RefreshCoin();
}

void GameBagView::OnRoleCoinChanged(std::uint8_t /*coinType*/, std::int64_t /*coinChangedValue*/) {
    RefreshCoin();
}

// Any cell's stall lock may be affected, so the whole window is redrawn.
void GameBagView::OnStallListChanged() {
    RefreshUI();
}

void GameBagView::OnStallItemChanged(std::int32_t /*itemStallPos*/, std::int64_t oldItemId, std::int64_t newItemId) {
    const DataCache& cache = DataCache::Instance();
    // Both cells need a redraw, one to lose its stall lock and one to gain it. Serials of 0 or
    // less are skipped: with old 0 and new 901, only the cell holding 901 is redrawn.
    for (const std::int64_t serial : {oldItemId, newItemId}) {
        if (serial > 0) RefreshItem(cache.FindItemIndex(kBagContainer, serial));
    }
}

void GameBagView::OnStallStateChanged() {
    RefreshUI();
}

}  // namespace game
