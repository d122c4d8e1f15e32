/*
 * Shows a running stall, the player's own or another role's, chosen by the role id in the opening
 * parameter. The own stall's slots belong to DataCache, whose listener calls redraw them; the
 * other's live in otherStallGridsData and are filled from server messages through OnRemoteUpdate.
 * Putting up, taking down and buying just send requests and leave the slots as they are.
 * SetStallRoleId has to come first, since the list, the title and the requests depend on the id it
 * sets. A static item cache shared by all views adds details of other roles' items.
 */
#include "gameCore/views/trade/StallView.h"

#include <algorithm>
#include <charconv>
#include <chrono>

#include "engine/base/Callback.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectNode.h"
#include "engine/text/Markup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/CustomGridView.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/app/ServerTime.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/state/GameItemGrid.h"
#include "gameCore/state/GameStallGrid.h"
#include "gameCore/ui/Tip.h"
#include "gameCore/views/items/GameBagItem.h"
#include "gameCore/views/trade/BuyConfirmView.h"
#include "gameCore/views/trade/StallItem.h"
#include "gameCore/views/trade/StallItemDelistingView.h"
#include "gameCore/views/trade/StallItemListingView.h"
#include "sulo.CoreModule/Format.h"

namespace game {
namespace {

using Update = nolt::NET_G2C_NEW_STALL_UPDATE_ITEM;

constexpr std::string_view kStallError = "E_Stall";
constexpr std::string_view kOwnStallTitle = "我的摊位";
constexpr std::string_view kOtherStallTitle = "{0}的摊位";
constexpr std::string_view kNotForStallKey = "E_Client_205";
constexpr std::string_view kAlreadyUpKey = "E_Client_206";
constexpr std::string_view kStallFullKey = "E_Client_207";
constexpr std::string_view kOfflineKey = "E_Client_410";
/// Slot numbers travel in one byte, from 1.
constexpr std::int32_t kMostStallGrids = 255;

void ShowTip(std::string_view key) {
    Tip::Show(StringConfig::GetValue(key), Tip::kShowTime);
}

/// The up, down and buy answers only tell a refusal, so one handler of each serves every view.
template <class Answer>
void ShowRefusal(sulo::Pooled<Answer> answer) {
    // An answer of 0 is success and passes silently. The handler touches no view, so it can be
    // passed unowned.
    if (answer && answer->dwResult != 0) Tip::ShowError(kStallError, answer->dwResult);
}

/// A role id written as a whole decimal number, and nothing else.
std::optional<std::int32_t> ParseRoleId(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12a" stops before the a and fails the end check; "2147483648" overflows and sets error; an
    // empty text is refused as well.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

/// "Offline since" with the month, day, hour and minute of the owner's leaving, on the device's clock.
std::string OfflineText(std::int32_t offlineTime) {
    const ServerTime::WallTime at = ServerTime::ConvertToLocalTime(offlineTime);
    // Cutting to whole days splits the date from the time of day: what is left after midnight, say
    // 14:37:52, is cut to minutes and gives 14 and 37.
    const auto day = std::chrono::floor<std::chrono::days>(at);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss time(std::chrono::floor<std::chrono::minutes>(at - day));
    return StringConfig::GetFormatValue(kOfflineKey, static_cast<unsigned>(date.month()),
                                        static_cast<unsigned>(date.day()), static_cast<int>(time.hours().count()),
                                        static_cast<int>(time.minutes().count()));
}

}  // namespace

DAVO_COMPONENT(StallView, GameView);

StallView::ItemCache& StallView::otherRoleItemCache() {
    // One cache for all views, made on the first call, so items received for one owner can still
    // be found when the view is opened again.
    static ItemCache cache;
    return cache;
}

void StallView::OnCreated() {
    // The listener stays until OnDestroyed, so stall events also arrive while the view is closed
    // or shows another role's stall; the handlers below check for that.
    DataCache::Instance().AddStallListener(engine::Ref<DataCache::IStallListener>(this));
    RefreshStallItemList();
}

void StallView::OnDestroyed() {
    DataCache::Instance().RemoveStallListener(this);
}

bool StallView::IsShowPlayerSelfStall() const {
    // The flag keeps an id that was never set from being taken for the player's own.
    return hasStallRoleId && stallRoleId == DataCache::Instance().playerRoleId();
}

bool StallView::OnBeforeOpen(const std::optional<std::string>& param) {
    const auto roleId = param ? ParseRoleId(*param) : std::nullopt;
    // A missing or malformed id refuses the opening and leaves the former owner's id in place.
    if (!roleId) return false;
    SetStallRoleId(*roleId);
    return true;
}

void StallView::SetStallRoleId(std::int32_t roleId) {
    // The id and the flag are set before anything else, as IsShowPlayerSelfStall, the list refresh
    // and the request all read them.
    stallRoleId = roleId;
    hasStallRoleId = true;
    if (IsShowPlayerSelfStall()) {
        if (endStall) endStall->GetNode().SetShown(true);
        SetTittleText(kOwnStallTitle);
        RefreshStallItemList();
    } else {
        if (endStall) endStall->GetNode().SetShown(false);
        // Whoever was looked at before, none of their goods may show while this owner's list is on its way.
        ClearOtherStallGrids();
        RefreshStallItemList();
        DataPool& pool = DataPool::Instance();
        // A known title is used as it is; otherwise one is built from the owner's name, or from an
        // empty name when that is unknown too. Both are other players' text and pass through
        // LiteralMarkup first.
        if (const auto title = pool.RequestStallName(roleId)) {
            SetTittleText(engine::LiteralMarkup(*title));
        } else {
            const std::string owner = pool.TryGetRoleName(roleId).value_or(std::string());
            SetTittleText(sulo::Format(kOtherStallTitle, engine::LiteralMarkup(owner)));
        }
        RequestStallData();
    }
    // OnRemoteUpdate writes this line just for a non-zero offline time, so the last owner's text
    // has to be wiped here.
    SetOtherDescText({});
}

bool StallView::OnViewEvent(std::string_view eventType, const std::any& param) {
    if (eventType != GameBagItem::kDoubleClickedEvent || !IsShowPlayerSelfStall()) return false;
    if (const auto* slot = std::any_cast<std::shared_ptr<GameItemGrid>>(&param); slot && *slot) {
        ShowItemAddOrRemove(*slot);
    }
    return true;
}

// The own stall

void StallView::OnStallListChanged() {
    if (IsShowPlayerSelfStall()) RefreshStallItemList();
}

void StallView::OnStallItemChanged(std::int32_t itemPos, std::int64_t /*oldItemId*/, std::int64_t /*newItemId*/) {
    if (!IsShowPlayerSelfStall() || !stallItemListView) return;
    engine::RectNode* control = stallItemListView->GetItemControl(itemPos);
    if (auto* row = control ? control->GetComponent<StallItem>() : nullptr) row->RefreshUI();
}

void StallView::OnStallStateChanged() {
    if (IsOpened()) Close();
}

void StallView::ShowItemAddOrRemove(const std::shared_ptr<GameItemGrid>& itemGrid) {
    const nolt::tagItem* item = itemGrid ? itemGrid->item() : nullptr;
    if (!item) return;
    const data::config::ItemTmpl* tmpl = itemGrid->tmpl();
    if (!tmpl || tmpl->putawayBool == 0 || item->byBind != 0) {
        ShowTip(kNotForStallKey);
        return;
    }
    if (const auto onStall = DataCache::Instance().FindStallGrid(item->n64_serial)) {
        ShowDelistingItem(onStall);
    } else {
        ShowListingItem(itemGrid);
    }
}

void StallView::ShowListingItem(const std::shared_ptr<GameItemGrid>& itemGrid) {
    StallItemListingView::Open(
        itemGrid, engine::Bind(this, [this](const std::shared_ptr<GameItemGrid>& item, std::int32_t priceType,
                                            std::int32_t price) { UpItem(item, priceType, price); }));
}

void StallView::ShowDelistingItem(const std::shared_ptr<GameStallGrid>& stallGrid) {
    StallItemDelistingView::Open(
        stallGrid, engine::Bind(this, [this](const std::shared_ptr<GameStallGrid>& slot) { DownItem(slot); }));
}

void StallView::UpItem(const std::shared_ptr<GameItemGrid>& itemGrid, std::int32_t priceType, std::int32_t price) {
    const nolt::tagItem* item = itemGrid ? itemGrid->item() : nullptr;
    if (!item) return;
    DataCache& cache = DataCache::Instance();
    // The stall may have changed while the pricing box was open, so both the double listing and
    // the free slot are checked now, not when the box opened.
    if (cache.FindStallGrid(item->n64_serial)) {
        ShowTip(kAlreadyUpKey);
        return;
    }
    const auto empty = cache.FindEmptyStallGrid();
    if (!empty) {
        ShowTip(kStallFullKey);
        return;
    }
    nolt::NET_C2G_REQUEST_NEW_STALL_UP request;
    // Slot numbers in the request start at 1: the empty slot with gridIndex 4 goes out as 5. The
    // slot itself is not filled here.
    request.data = {.byIndex = static_cast<std::uint8_t>(empty->gridIndex + 1),
                    .dwItemID = item->dw_data_id,
                    .n64Serial = item->n64_serial,
                    .n16Count = item->n16Num,
                    .n32YuanBao = price,
                    .nCurrencyType = static_cast<std::uint8_t>(priceType)};
    NetManager::Request<nolt::NET_C2G_REQUEST_NEW_STALL_UP, nolt::NET_G2C_REQUEST_NEW_STALL_UP_RESULT>(
        request, engine::Unowned(&ShowRefusal<nolt::NET_G2C_REQUEST_NEW_STALL_UP_RESULT>));
}

void StallView::DownItem(const std::shared_ptr<GameStallGrid>& stallGrid) {
    if (!stallGrid) return;
    const nolt::NET_C2G_REQUEST_NEW_STALL_DOWN request{.byIndex = static_cast<std::uint8_t>(stallGrid->gridIndex + 1)};
    NetManager::Request<nolt::NET_C2G_REQUEST_NEW_STALL_DOWN, nolt::NET_G2C_REQUEST_NEW_STALL_DOWN_RESULT>(
        request, engine::Unowned(&ShowRefusal<nolt::NET_G2C_REQUEST_NEW_STALL_DOWN_RESULT>));
}

void StallView::OnEndStallClick() {
    NetManager::Request<nolt::NET_C2G_REQUEST_NEW_STALL_END, nolt::NET_G2C_REQUEST_NEW_STALL_END_RESULT>(
        {}, engine::Bind(this, [this](sulo::Pooled<nolt::NET_G2C_REQUEST_NEW_STALL_END_RESULT> answer) {
            if (!answer) return;
            if (answer->dwResult != 0) {
                Tip::ShowError(kStallError, answer->dwResult);
                return;
            }
            // Reached only on success: a refusal or a missing answer leaves both the slots and the
            // view as they are.
            DataCache::Instance().ClearAllStallGrids();
            Close();
        }));
}

// Another role's stall

void StallView::ShowBuyItem(const std::shared_ptr<GameStallGrid>& stallGrid) {
    // A sold-out slot may still hold its item with a count of 0, so emptiness alone does not
    // settle it.
    if (!stallGrid || stallGrid->IsEmpty() || stallGrid->itemNum <= 0) return;
    BuyConfirmView::Open(stallGrid->itemId, stallGrid->tmpl ? stallGrid->tmpl->id : 0,
                         static_cast<std::uint8_t>(stallGrid->priceType), stallGrid->price, 1, stallGrid->itemNum,
                         false,
                         engine::Bind(this, [this](std::int64_t itemId, std::int32_t price,
                                                   std::int32_t buyNum) { BuyItem(itemId, price, buyNum); }),
                         stallGrid->itemStrengthenLevel);
}

void StallView::BuyItem(std::int64_t itemId, std::int32_t price, std::int32_t buyNum) {
    // The slot is searched again by serial, as updates may have cleared or refilled it while the
    // box was open. If the item is gone, nothing is sent.
    const auto slot = FindGrid(itemId);
    if (!slot || buyNum <= 0) return;
    // The server is told the price of one; it works out the total itself.
    const nolt::NET_C2G_REQUEST_NEW_STALL_BUY request{.dwStallRoleID = stallRoleId,
                                                      .byIndex = static_cast<std::uint8_t>(slot->gridIndex + 1),
                                                      .n64Serial = itemId,
                                                      .n16Count = buyNum,
                                                      .n32YuanBao = price};
    NetManager::Request<nolt::NET_C2G_REQUEST_NEW_STALL_BUY, nolt::NET_G2C_REQUEST_NEW_STALL_BUY_RESULT>(
        request, engine::Unowned(&ShowRefusal<nolt::NET_G2C_REQUEST_NEW_STALL_BUY_RESULT>));
}

void StallView::RequestStallData() {
    NetManager::Send(nolt::NET_C2G_REQUEST_NEW_STALL_LOOK_OTHER{.dwStallRoleID = stallRoleId});
}

void StallView::OnRemoteUpdate(const nolt::NET_G2C_NEW_STALL_UPDATE_ITEM& data) {
    // Updates about an owner who is no longer shown are dropped, such as a late answer after the
    // view has moved on to another role.
    if (!hasStallRoleId || data.dwRoleID != stallRoleId) return;
    // Single-slot changes need slots to act on. Before the first full list there are none, and
    // START or LOOK_OTHER builds them.
    const bool hasSlots = !otherStallGridsData.empty();
    switch (data.state) {
        case Update::E_NEWSTALL_START: InitOtherStallGrids(data.data); break;
        case Update::E_NEWSTALL_ITEMUP:
            if (hasSlots) OnOtherStallItemUp(data.data);
            break;
        case Update::E_NEWSTALL_ITEMDOWN:
            if (hasSlots) OnOtherStallItemDown(data.data);
            break;
        case Update::E_NEWSTALL_LOOK_OTHER:
            if (data.dwOfflineTime != 0) SetOtherDescText(OfflineText(data.dwOfflineTime));
            InitOtherStallGrids(data.data);
            break;
        case Update::E_NEWSTALL_BUY:
            if (hasSlots) OnOtherStallItemSold(data.data);
            break;
        default: break;
    }
}

std::shared_ptr<GameStallGrid> StallView::OtherGridOf(const nolt::tagNewStallData& entry) const {
    // byIndex counts from 1, and 0 names no slot. With 20 slots, 1 gives element 0, 20 gives
    // element 19, and 21 gives null.
    if (entry.byIndex == 0 || entry.byIndex > otherStallGridsData.size()) return nullptr;
    return otherStallGridsData[entry.byIndex - 1U];
}

void StallView::InitOtherStallGrids(std::span<const nolt::tagNewStallData> data) {
    // The slots are made once and reused. A full list replaces the old contents, so all slots are
    // emptied first and those without an entry stay empty.
    if (otherStallGridsData.empty()) {
        const std::int32_t count = std::clamp(GAMECFG::Instance().stallGridNum, 0, kMostStallGrids);
        for (std::int32_t index = 0; index < count; ++index) {
            otherStallGridsData.push_back(std::make_shared<GameStallGrid>(GameStallGrid::ContainerType::stalling,
                                                                          static_cast<std::uint8_t>(index)));
        }
    } else {
        ClearOtherStallGrids();
    }
    for (const auto& entry : data) {
        // Item details come from the cache when it has them; otherwise Init gets null, and
        // RefreshOtherStallGridsStrengthenLevel can bring the level later.
        if (const auto grid = OtherGridOf(entry)) grid->Init(entry, GetOtherItemGrid(entry.n64Serial).get());
    }
    RefreshStallItemList();
}

void StallView::OnOtherStallItemUp(std::span<const nolt::tagNewStallData> data) {
    for (const auto& entry : data) {
        const auto grid = OtherGridOf(entry);
        if (!grid) continue;
        grid->Init(entry, GetOtherItemGrid(entry.n64Serial).get());
        RefreshStallGrid(*grid);
    }
}

void StallView::OnOtherStallItemDown(std::span<const nolt::tagNewStallData> data) {
    for (const auto& entry : data) {
        const auto grid = OtherGridOf(entry);
        if (!grid) continue;
        grid->Clear();
        RefreshStallGrid(*grid);
    }
}

void StallView::OnOtherStallItemSold(std::span<const nolt::tagNewStallData> data) {
    for (const auto& entry : data) {
        const auto grid = OtherGridOf(entry);
        // The serial must still match, or a late sale would change the count of another item put
        // in the same slot.
        if (!grid || grid->IsEmpty() || grid->itemId != entry.n64Serial) continue;
        // n16Count replaces the count and is not subtracted: with 10 in the slot, an entry of 7
        // leaves 7.
        grid->itemNum = entry.n16Count;
        RefreshStallGrid(*grid);
    }
}

void StallView::ClearOtherStallGrids() {
    // Emptied in place, not dropped, so the list keeps pointing at the same slots. Rows are not
    // redrawn here; the callers refresh the list afterwards.
    for (const auto& grid : otherStallGridsData) {
        grid->Clear();
        grid->itemStrengthenLevel = 0;
    }
}

// The item cache

void StallView::UpdateOtherRoleItemCache(const nolt::NET_G2C_ROLE_UPDATE_CONTYPE_ITEM& data) {
    ItemCache& cache = otherRoleItemCache();
    // The limit is tested before adding, so one message can carry the cache past it, and the next
    // one then clears everything.
    if (cache.size() > kMostCachedItems) cache.clear();
    const auto entryOf = [&cache](std::int64_t serial) -> GameItemGrid& {
        // A known serial keeps its GameItemGrid and has it refilled, so whoever holds the pointer
        // sees the new data. For a new serial operator[] leaves a null entry, which is filled at
        // once.
        auto& entry = cache[serial];
        if (!entry) entry = std::make_shared<GameItemGrid>(-1);
        return *entry;
    };
    for (const nolt::tagItem& item : data.byData) entryOf(item.n64_serial).Init(item);
    for (const nolt::tagEquip& equip : data.byEquip) entryOf(equip.sItem.n64_serial).Init(equip);
}

std::shared_ptr<GameItemGrid> StallView::GetOtherItemGrid(std::int64_t itemId) {
    const ItemCache& cache = otherRoleItemCache();
    const auto found = cache.find(itemId);
    return found == cache.end() ? nullptr : found->second;
}

void StallView::RefreshOtherStallGridsStrengthenLevel() {
    // Run after UpdateOtherRoleItemCache, this carries newly cached levels to slots that were
    // filled before their items were known.
    if (otherStallGridsData.empty()) return;
    for (auto grid = otherStallGridsData.rbegin(); grid != otherStallGridsData.rend(); ++grid) {
        (*grid)->InitStrengthenLevel(GetOtherItemGrid((*grid)->itemId).get());
    }
    if (stallItemListView) stallItemListView->RebindItemsControl();
}

// Both kinds

std::shared_ptr<GameStallGrid> StallView::FindGrid(std::int64_t itemId) const {
    if (itemId == 0) return nullptr;
    const DataCache::StallGridList* grids =
        IsShowPlayerSelfStall() ? DataCache::Instance().StallGrids() : &otherStallGridsData;
    if (!grids) return nullptr;
    // Searched from the last slot back, so the highest index would win if a serial were present
    // twice.
    const auto found =
        std::find_if(grids->rbegin(), grids->rend(), [itemId](const auto& grid) { return grid->itemId == itemId; });
    return found == grids->rend() ? nullptr : *found;
}

void StallView::RefreshStallItemList() {
    if (!stallItemListView || !hasStallRoleId) return;
    if (!IsShowPlayerSelfStall()) {
        stallItemListView->SetItems(otherStallGridsData);
    } else if (const DataCache::StallGridList* own = DataCache::Instance().StallGrids()) {
        stallItemListView->SetItems(*own);
    } else {
        // Without own slots the rows are removed, so none left from another role's stall remain.
        stallItemListView->DeleteAllItem();
    }
}

void StallView::RefreshStallGrid(const GameStallGrid& grid) {
    if (!stallItemListView) return;
    engine::RectNode* control = stallItemListView->GetItemControl(grid.gridIndex);
    auto* row = control ? control->GetComponent<StallItem>() : nullptr;
    // An update for the player's own id can also land in otherStallGridsData while the list shows
    // DataCache's slots. Comparing addresses keeps a row from being redrawn for a slot it is not
    // bound to.
    if (row && row->Slot().get() == &grid) row->RefreshUI();
}

void StallView::SetTittleText(std::string_view text) {
    if (tittle) tittle->SetText(text);
}

void StallView::SetOtherDescText(std::string_view text) {
    if (otherDesc) otherDesc->SetText(text);
}

}  // namespace game
