/*
 * Keeps a local list of stall slots in step with the bag and turns them into one start request. A
 * double tap in the bag leads through ShowItemAddOrRemove to the pricing or take-back box, whose
 * callback, UpItem or DownItem, changes a slot and redraws its row. Nothing here reaches the
 * server until the confirm box calls StartStall. Bag events and each opening run FollowBag, so the
 * slots follow the bag before they are sent.
 */
#include "gameCore/views/trade/StallPutawayView.h"

#include <algorithm>
#include <utility>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectNode.h"
#include "gameBase/UIKit/CustomGridView.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/state/GameItemGrid.h"
#include "gameCore/state/GameStallGrid.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/Tip.h"
#include "gameCore/views/items/GameBagItem.h"
#include "gameCore/views/trade/StallItemDelistingView.h"
#include "gameCore/views/trade/StallItemListingView.h"
#include "gameCore/views/trade/StallPutawayItem.h"
#include "sulo.CoreModule/CodingHelper.h"
#include "sulo.CoreModule/Format.h"

namespace game {

DAVO_COMPONENT(StallPutawayView, GameView);

namespace {

constexpr std::string_view kNotForSaleKey = "E_Client_205";
constexpr std::string_view kStallFullKey = "E_Client_207";
constexpr std::string_view kStallErrorPrefix = "E_Stall";
constexpr std::string_view kOwnStallView = "StallView:{0}";
constexpr std::int32_t kBag = Constants::EICT_Bag;
constexpr std::int32_t kNotInBag = -1;

}  // namespace

void StallPutawayView::OnCreated() {
    // The view listens from creation to destruction, not just while open, so bag changes reach the
    // slots of a closed view too. OnDestroyed must take the listener off again.
    DataCache::Instance().AddItemListener(engine::Ref<DataCache::ItemListener>(this));
    mStartReply = engine::Bind(this, [this](sulo::Pooled<nolt::NET_G2C_REQUEST_NEW_STALL_START_RESULT> reply) {
        if (reply) OnStartReply(*reply);
    });
    if (stallItemListView) stallItemListView->SetItems(ListingItemGrids());
}

void StallPutawayView::OnDestroyed() {
    DataCache::Instance().RemoveItemListener(this);
}

const std::vector<std::shared_ptr<GameStallGrid>>& StallPutawayView::ListingItemGrids() {
    if (!listingItemGrids) {
        // The tuning value is bounded to what a slot's one-byte index holds.
        const std::int32_t count = std::clamp(GAMECFG::Instance().stallGridNum, 0, 255);
        listingItemGrids.emplace();
        listingItemGrids->reserve(static_cast<std::size_t>(count));
        // A slot's index is its place in the list, and StartStall adds 1 to it: a setting of 300
        // is cut to 255 slots, indices 0 to 254, sent as 1 to 255.
        for (std::int32_t i = 0; i < count; ++i) {
            listingItemGrids->push_back(std::make_shared<GameStallGrid>(GameStallGrid::ContainerType::stallPrepare,
                                                                        static_cast<std::uint8_t>(i)));
        }
    }
    return *listingItemGrids;
}

bool StallPutawayView::OnBeforeOpen(const std::optional<std::string>& /*param*/) {
    // ListingItemGrids makes the slots on demand, so this works whether or not OnCreated has run.
    FollowBag();
    return true;
}

bool StallPutawayView::OnViewEvent(std::string_view eventType, const std::any& param) {
    if (eventType != GameBagItem::kDoubleClickedEvent) return false;
    // The pointer form of any_cast gives null on another type instead of throwing. The event
    // counts as handled even when it carries no usable item.
    if (const auto* slot = std::any_cast<std::shared_ptr<GameItemGrid>>(&param); slot && *slot) {
        ShowItemAddOrRemove(*slot);
    }
    return true;
}

void StallPutawayView::ShowItemAddOrRemove(const std::shared_ptr<GameItemGrid>& itemGrid) {
    const nolt::tagItem* item = itemGrid ? itemGrid->item() : nullptr;
    if (!item) return;
    const data::config::ItemTmpl* tmpl = itemGrid->tmpl();
    // An item without a table entry is refused like a bound one, as nothing says it may be sold.
    if (!tmpl || tmpl->putawayBool == 0 || item->byBind != 0) {
        Tip::Show(StringConfig::GetValue(kNotForSaleKey), Tip::kShowTime);
        return;
    }
    if (const auto prepared = FindGrid(item->n64_serial)) {
        ShowDelistingItem(prepared);
        return;
    }
    ShowListingItem(itemGrid);
}

void StallPutawayView::ShowListingItem(const std::shared_ptr<GameItemGrid>& itemGrid) {
    StallItemListingView::Open(itemGrid, engine::Bind(this, &StallPutawayView::UpItem));
}

void StallPutawayView::ShowDelistingItem(const std::shared_ptr<GameStallGrid>& stallGrid) {
    StallItemDelistingView::Open(stallGrid, engine::Bind(this, &StallPutawayView::DownItem));
}

void StallPutawayView::UpItem(const std::shared_ptr<GameItemGrid>& itemGrid, std::int32_t priceType,
                              std::int32_t price) {
    // The pricing box answers later, so the item is checked again: it may have been emptied or
    // given a slot meanwhile.
    if (!itemGrid || itemGrid->IsEmpty() || FindGrid(itemGrid->Serial())) return;
    const std::shared_ptr<GameStallGrid> empty = FindEmptyGrid();
    if (!empty) {
        Tip::Show(StringConfig::GetValue(kStallFullKey), Tip::kShowTime);
        return;
    }
    empty->Init(*itemGrid, priceType, price);
    RefreshStallGrid(*empty);
}

void StallPutawayView::DownItem(const std::shared_ptr<GameStallGrid>& stallGrid) {
    if (!stallGrid) return;
    stallGrid->Clear();
    RefreshStallGrid(*stallGrid);
}

std::shared_ptr<GameStallGrid> StallPutawayView::FindGrid(std::int64_t itemId) {
    // Serial 0 is never searched for, so a slot whose itemId is 0 cannot pass for a match.
    if (itemId == 0) return nullptr;
    for (const auto& slot : ListingItemGrids()) {
        if (slot->itemId == itemId) return slot;
    }
    return nullptr;
}

std::shared_ptr<GameStallGrid> StallPutawayView::FindEmptyGrid() {
    for (const auto& slot : ListingItemGrids()) {
        if (slot->IsEmpty()) return slot;
    }
    return nullptr;
}

void StallPutawayView::RefreshStallGrid(const GameStallGrid& stallGrid) {
    if (!stallItemListView) return;
    engine::RectNode* control = stallItemListView->GetItemControl(stallGrid.gridIndex);
    // The list may have no row for this slot at the moment. The slot's data is already changed,
    // and a row reads it when it is bound.
    if (!control) return;
    if (auto* row = control->GetComponent<StallPutawayItem>()) row->RefreshUI();
}

bool StallPutawayView::RemoveNotExistItemsInBag() {
    const DataCache& cache = DataCache::Instance();
    bool removed = false;
    for (const auto& slot : ListingItemGrids()) {
        if (slot->IsEmpty() || cache.FindItemIndex(kBag, slot->itemId) != kNotInBag) continue;
        slot->Clear();
        RefreshStallGrid(*slot);
        removed = true;
    }
    return removed;
}

void StallPutawayView::FollowBagCounts() {
    const DataCache& cache = DataCache::Instance();
    for (const auto& slot : ListingItemGrids()) {
        if (slot->IsEmpty()) continue;
        const std::shared_ptr<GameItemGrid> inBag = cache.FindItem(kBag, slot->itemId);
        const nolt::tagItem* item = inBag ? inBag->item() : nullptr;
        // Items missing from the bag are left to RemoveNotExistItemsInBag, and an unchanged count
        // costs no redraw. With 20 in the slot and 15 left in the bag, the slot goes to 15.
        if (!item || item->n16Num == slot->itemNum) continue;
        slot->itemNum = item->n16Num;
        RefreshStallGrid(*slot);
    }
}

void StallPutawayView::FollowBag() {
    RemoveNotExistItemsInBag();
    FollowBagCounts();
}

void StallPutawayView::OnStallStartClicked() {
    if (GameUI* root = GameUI::Instance()) root->OpenConfirmBox(kConfirmBoxName);
}

void StallPutawayView::StartStall(std::string_view stallName) {
    nolt::NET_C2G_REQUEST_NEW_STALL_START request;
    sulo::CodingHelper::EncodeUnicode(stallName, request.name);
    for (const auto& slot : ListingItemGrids()) {
        // Empty slots are left out but the numbers keep their gaps: with slots 0 and 3 filled,
        // byIndex 1 and 4 are sent.
        if (slot->IsEmpty()) continue;
        request.data.push_back({
            .byIndex = static_cast<std::uint8_t>(slot->gridIndex + 1),
            .dwItemID = slot->tmpl ? slot->tmpl->id : 0,
            .n64Serial = slot->itemId,
            .n16Count = static_cast<std::int16_t>(slot->itemNum),
            .n32YuanBao = slot->price,
            .nCurrencyType = static_cast<std::uint8_t>(slot->priceType),
        });
    }
    DataPool::Instance().SetStallName(DataCache::Instance().playerRoleId(), std::string(stallName));
    // mStartReply is bound in OnCreated, so the view must have been created before this runs.
    NetManager::Request<nolt::NET_C2G_REQUEST_NEW_STALL_START, nolt::NET_G2C_REQUEST_NEW_STALL_START_RESULT>(
        request, mStartReply);
}

void StallPutawayView::OnStartReply(const nolt::NET_G2C_REQUEST_NEW_STALL_START_RESULT& reply) {
    // On a refusal the view stays open with its slots untouched, so the player can try again.
    if (reply.dwResult != 0) {
        Tip::ShowError(kStallErrorPrefix, reply.dwResult);
        return;
    }
    Close();
    // For role 1001 this asks for "StallView:1001"; StallView::OnBeforeOpen reads a decimal role
    // id from its parameter.
    if (GameUI* root = GameUI::Instance())
        root->OpenView(sulo::Format(kOwnStallView, DataCache::Instance().playerRoleId()));
}

void StallPutawayView::OnItemsDataInited() {
    FollowBag();
}

void StallPutawayView::OnItemContainerUpdated(std::int32_t icType) {
    // FollowBag looks at the bag alone, so changes in other containers are passed over.
    if (icType == kBag) FollowBag();
}

void StallPutawayView::OnItemChanged(std::int32_t icType, std::int32_t /*itemPos*/) {
    if (icType == kBag) FollowBag();
}

}  // namespace game
