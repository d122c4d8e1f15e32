/*
 * Caches names and linked chat items by id, and turns a missing name into a batched question to
 * the server. A Request call looks in its cache and, on a miss, adds the id to the PendingIds of
 * that kind. RequestUpdatePool later drains the queues through SendLookup, and the Set calls fill
 * the caches, so a view asks again or, for role names, listens. Chat items take a separate path
 * without lookups: AddItem writes whole records into slots and TryGet hands those slots out.
 */
#include "gameCore/state/DataPool.h"

#include <algorithm>
#include <ranges>

#include "gameCore/app/NetManager.h"
#include "gameCore/state/GameItemGrid.h"

namespace game {

namespace {

bool NamesNobody(std::int32_t id) {
    return id == 0 || id == -1;
}

}  // namespace

DataPool& DataPool::Instance() {
    static DataPool instance;
    return instance;
}

// The linked chat items stay as well. A name set after this call, for example from a lookup sent
// earlier, is cached as usual.
void DataPool::ClearInstance() {
    DataPool& pool = Instance();
    pool.roleNameCache.clear();
    pool.requestRoleNames.Clear();
    pool.guildNameCache.clear();
    pool.requestGuildNames.Clear();
    pool.stallNameCache.clear();
    pool.requestStallNames.Clear();
}

std::optional<std::string> DataPool::RequestRoleName(std::int32_t roleId) {
    if (NamesNobody(roleId)) return std::nullopt;
    return Request(roleNameCache, requestRoleNames, roleId);
}

std::optional<std::string> DataPool::RequestGuildName(std::int32_t guildId) {
    if (NamesNobody(guildId)) return std::nullopt;
    return Request(guildNameCache, requestGuildNames, guildId);
}

std::optional<std::string> DataPool::RequestStallName(std::int32_t roleId) {
    return Request(stallNameCache, requestStallNames, roleId);
}

std::optional<std::string> DataPool::TryGetRoleName(std::int32_t roleId) const {
    return Find(roleNameCache, roleId);
}

std::optional<std::string> DataPool::TryGetGuildName(std::int32_t guildId) const {
    return Find(guildNameCache, guildId);
}

void DataPool::SetRoleName(std::int32_t roleId, std::string name) {
    // The cache is filled before the listeners run, so a listener that calls TryGetRoleName
    // already gets the new name.
    const std::string& stored = roleNameCache.insert_or_assign(roleId, std::move(name)).first->second;
    // A listener may change the cache, so each gets its own copy of the name.
    const std::string announced = stored;
    roleNameListeners.ForEach([&](RoleNameListener& listener) { listener.OnRoleNameUpdated(roleId, announced); });
}

void DataPool::SetGuildName(std::int32_t guildId, std::string name) {
    guildNameCache.insert_or_assign(guildId, std::move(name));
}

void DataPool::SetStallName(std::int32_t roleId, std::string name) {
    stallNameCache.insert_or_assign(roleId, std::move(name));
}

void DataPool::RequestUpdatePool() {
    SendLookup(role_name_req, role_name_req.dwAllID, requestRoleNames);
    SendLookup(role_stall_name_req, role_stall_name_req.dwStallRoleID, requestStallNames);
    SendLookup(guild_name_req, guild_name_req.dwGuildID, requestGuildNames);
}

std::optional<std::string> DataPool::Find(const NameMap& names, std::int32_t id) {
    const auto found = names.find(id);
    if (found == names.end()) return std::nullopt;
    return found->second;
}

// A cached empty name counts as known: the test is on the optional, not on the text, so such an id
// is not queued again.
std::optional<std::string> DataPool::Request(const NameMap& names, PendingIds& pending, std::int32_t id) {
    auto name = Find(names, id);
    if (!name) pending.Add(id);
    return name;
}

// `ids` must be the array inside `request`, because only `request` is handed to Send.
template <class Lookup>
void DataPool::SendLookup(Lookup& request, std::vector<std::int32_t>& ids, PendingIds& pending) {
    if (pending.IsEmpty()) return;
    // From here the ids are no longer pending, so a view that asks again before the answer comes
    // queues its id once more.
    pending.TakeInto(ids);
    // Unsent ids wait for the next connection.
    if (!NetManager::Send(request)) pending.PutBack(ids);
    ids.clear();
}

// The set refuses an id that already waits, which keeps mOrder free of duplicates without a search
// through it.
void DataPool::PendingIds::Add(std::int32_t id) {
    if (mMembers.insert(id).second) mOrder.push_back(id);
}

void DataPool::PendingIds::TakeInto(std::vector<std::int32_t>& ids) {
    // With 40000 ids waiting, this call takes 32767 and leaves 7233 for the next.
    const auto taken = std::min(mOrder.size(), kMostIdsPerLookup);
    ids.assign(mOrder.begin(), mOrder.begin() + static_cast<std::ptrdiff_t>(taken));
    // An id left in mMembers after leaving mOrder could never be queued again, since Add would
    // take it for waiting.
    for (const std::int32_t id : ids) mMembers.erase(id);
    mOrder.erase(mOrder.begin(), mOrder.begin() + static_cast<std::ptrdiff_t>(taken));
}

void DataPool::PendingIds::PutBack(const std::vector<std::int32_t>& ids) {
    std::vector<std::int32_t> order;
    order.reserve(ids.size() + mOrder.size());
    for (const std::int32_t id : ids) {
        // An id that is already waiting again keeps its place in mOrder. Putting back 5 and 7
        // while 9 waits gives 5, 7, 9.
        if (mMembers.insert(id).second) order.push_back(id);
    }
    order.insert(order.end(), mOrder.begin(), mOrder.end());
    mOrder = std::move(order);
}

void DataPool::PendingIds::Clear() {
    mOrder.clear();
    mMembers.clear();
}

// Linked items

void DataPool::AddItem(const nolt::NET_SIS_chat_item& data) {
    // From the end, so that the first record of a serial is the one that stays.
    for (const auto& item : data.byData | std::views::reverse) ChatItemSlot(item.n64_serial)->Init(item);
    // Equipment comes second, so a serial found in both lists ends up with its equipment record.
    for (const auto& equip : data.byEquip | std::views::reverse) ChatItemSlot(equip.sItem.n64_serial)->Init(equip);
}

std::shared_ptr<GameItemGrid>& DataPool::ChatItemSlot(std::int64_t serial) {
    constexpr std::int32_t kNoContainerSlot = -1;
    auto& slot = itemCache[serial];
    // A serial linked again reuses its slot and keeps its old place in the order, so it is not
    // renewed as the newest.
    if (slot) return slot;
    slot = std::make_shared<GameItemGrid>(kNoContainerSlot);
    itemCacheOrder.push_back(serial);
    // The new serial stands at the back, so the 257th item pushes out the front one and never
    // itself.
    while (itemCacheOrder.size() > kMostChatItems) {
        // A tooltip that shows a slot keeps it; only the cache lets go.
        itemCache.erase(itemCacheOrder.front());
        itemCacheOrder.pop_front();
    }
    return itemCache[serial];
}

std::shared_ptr<GameItemGrid> DataPool::TryGet(std::int64_t itemId) const {
    const auto found = itemCache.find(itemId);
    return found == itemCache.end() ? nullptr : found->second;
}

}  // namespace game
