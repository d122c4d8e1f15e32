/*
 * Mirrors the player's market stall as a fixed row of shared grids driven by stall update
 * messages. A start or look message builds or refills the row, and later messages put items up,
 * take them down or change their count, each telling the stall listeners. The row exists
 * independently of the role's stalling state: updates need just the row, while the public lookups
 * through StallGrids also need the state bit.
 */
#include <algorithm>

#include "gameCore/app/Constants.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/state/DataCache.h"

namespace game {
namespace {

/// Slot indices are bytes.
constexpr std::int32_t kMostStallGrids = 255;

}  // namespace

bool DataCache::IsPlayerRoleInStalling() const {
    // Tests one bit of the role state, so other states may be set at the same time; missing role
    // data counts as not stalling.
    return _playerRoleAttData && (_playerRoleAttData->n64RoleState & Constants::ERS_Stall) != 0;
}

const DataCache::StallGridList* DataCache::StallGrids() const {
    // Points into the cache itself, so the result must not be kept past ClearAllStallGrids. Null
    // covers both no row and a role that is not stalling.
    return IsPlayerRoleInStalling() && stallGrids ? &*stallGrids : nullptr;
}

void DataCache::UpdateRoleStall(const nolt::NET_G2C_NEW_STALL_UPDATE_ITEM& data) {
    using Update = nolt::NET_G2C_NEW_STALL_UPDATE_ITEM;
    switch (data.state) {
        case Update::E_NEWSTALL_START:
        case Update::E_NEWSTALL_LOOK_OTHER: InitStartStallGrids(data.data); break;
        case Update::E_NEWSTALL_ITEMUP:
            // Item changes arriving before a start message have no row to land in and are dropped;
            // the same holds for the two cases below.
            if (stallGrids) OnStallItemUp(data.data);
            break;
        case Update::E_NEWSTALL_ITEMDOWN:
            if (stallGrids) OnStallItemDown(data.data);
            break;
        case Update::E_NEWSTALL_BUY:
            if (stallGrids) OnStallItemSold(data.data);
            break;
        default: break;
    }
}

std::shared_ptr<GameStallGrid> DataCache::StallGridOf(const nolt::tagNewStallData& entry) const {
    // Message positions count from 1 and vector positions from 0. With 10 grids, byIndex 1 gives
    // grid 0 and 10 gives grid 9, while 0 and 11 give null; without the zero check the subtraction
    // would wrap.
    if (!stallGrids || entry.byIndex == 0 || entry.byIndex > stallGrids->size()) return nullptr;
    return (*stallGrids)[entry.byIndex - 1U];
}

void DataCache::InitStartStallGrids(std::span<const nolt::tagNewStallData> data) {
    if (stallGrids) {
        // Existing grids are emptied and reused rather than rebuilt, so pointers handed out
        // earlier still show the live row.
        for (const auto& grid : *stallGrids) grid->Clear();
    } else {
        // Limits the configured number to what a byte index can carry: 300 becomes 255, and a
        // negative number becomes 0 and leaves an empty row.
        const std::int32_t count = std::clamp(GAMECFG::Instance().stallGridNum, 0, kMostStallGrids);
        stallGrids.emplace();
        for (std::int32_t index = 0; index < count; ++index) {
            stallGrids->push_back(std::make_shared<GameStallGrid>(GameStallGrid::ContainerType::stalling,
                                                                  static_cast<std::uint8_t>(index)));
        }
    }
    for (const auto& entry : data) {
        if (const auto grid = StallGridOf(entry))
            grid->Init(entry, FindItem(Constants::EICT_Bag, entry.n64Serial).get());
    }
    // One notice for the whole refill; the per-item notice is kept for single changes.
    OnStallListChanged();
}

void DataCache::OnStallItemUp(std::span<const nolt::tagNewStallData> data) {
    for (const auto& entry : data) {
        const auto grid = StallGridOf(entry);
        if (!grid) continue;
        // Read before Init overwrites the grid, since listeners are told both the item that was
        // there and the one now there.
        const std::int64_t oldItemId = grid->itemId;
        grid->Init(entry, FindItem(Constants::EICT_Bag, entry.n64Serial).get());
        OnStallItemChanged(grid->gridIndex, oldItemId, grid->itemId);
    }
}

void DataCache::OnStallItemDown(std::span<const nolt::tagNewStallData> data) {
    for (const auto& entry : data) {
        const auto grid = StallGridOf(entry);
        if (!grid) continue;
        const std::int64_t oldItemId = grid->itemId;
        grid->Clear();
        OnStallItemChanged(grid->gridIndex, oldItemId, 0);
    }
}

void DataCache::OnStallItemSold(std::span<const nolt::tagNewStallData> data) {
    for (const auto& entry : data) {
        const auto grid = StallGridOf(entry);
        // The count applies only if the grid still holds the item named in the message, so an
        // entry for an item since replaced does not touch the new one.
        if (!grid || grid->itemId != entry.n64Serial) continue;
        // The message's count replaces the stored one; nothing is subtracted here. Passing the
        // same id as old and new tells listeners that the item stayed.
        grid->itemNum = entry.n16Count;
        OnStallItemChanged(grid->gridIndex, grid->itemId, grid->itemId);
    }
}

std::shared_ptr<GameStallGrid> DataCache::FindEmptyStallGrid() const {
    const StallGridList* grids = StallGrids();
    if (!grids) return nullptr;
    // Takes the lowest free position; null means a full row or no active stall.
    const auto grid = std::ranges::find_if(*grids, [](const auto& slot) { return slot->IsEmpty(); });
    return grid == grids->end() ? nullptr : *grid;
}

std::shared_ptr<GameStallGrid> DataCache::FindStallGrid(std::int64_t itemId) const {
    const StallGridList* grids = StallGrids();
    if (!grids) return nullptr;
    const auto grid = std::ranges::find_if(*grids, [itemId](const auto& slot) { return slot->itemId == itemId; });
    return grid == grids->end() ? nullptr : *grid;
}

void DataCache::ClearAllStallGrids() {
    if (stallGrids) {
        // Grids are emptied before the row is dropped because others may still hold shared
        // pointers to them. No listener is notified here.
        for (const auto& grid : *stallGrids) grid->Clear();
    }
    stallGrids.reset();
}

void DataCache::OnStallListChanged() {
    stallListeners.ForEach([](IStallListener& listener) { listener.OnStallListChanged(); });
}

void DataCache::OnStallItemChanged(std::int32_t itemPos, std::int64_t oldItemId, std::int64_t newItemId) {
    stallListeners.ForEach(
        [&](IStallListener& listener) { listener.OnStallItemChanged(itemPos, oldItemId, newItemId); });
}

void DataCache::OnStallStateChanged() {
    stallListeners.ForEach([](IStallListener& listener) { listener.OnStallStateChanged(); });
}

}  // namespace game
