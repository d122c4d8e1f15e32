/*
 * Keeps the ties and oaths of all roles in two lists in memory, read from the store once at
 * construction and written back by each method that changes them. A tie is one-way: it belongs to
 * the role that lists the other, and the opposite direction is a separate entry or a search
 * through all entries. Ties are saved one role at a time, oaths all together. CanAdd only judges;
 * Put does not ask it, so a caller that wants the limits kept has to call it first.
 */
#include "sandbox/Social.h"

#include <algorithm>
#include <array>
#include <set>

namespace sandbox {

// The store is held by reference and must outlive the book.
SocialBook::SocialBook(Store& store, std::map<std::int32_t, std::string> strollers)
    : mStore(store), mStrollers(std::move(strollers)) {
    Load(mStrollers);
}

void SocialBook::Load(const std::map<std::int32_t, std::string>& strollers) {
    std::map<std::string, std::int32_t, std::less<>> byName;
    // When two simulated players share a name, emplace keeps the first, which is the one with the
    // lower id.
    for (const auto& [id, name] : strollers) byName.emplace(name, id);
    bool renumbered = false;
    // A simulated player is found by its name; one that the world no longer has takes its entries with it.
    const auto resolve = [&](std::int32_t id, const std::string& name) -> std::optional<std::int32_t> {
        if (name.empty()) return id;
        const auto found = byName.find(name);
        if (found == byName.end() || found->second != id) renumbered = true;
        if (found == byName.end()) return std::nullopt;
        return found->second;
    };

    std::set<std::int32_t> storedOwners;
    for (const StoredTie& stored : mStore.Ties()) {
        // The id as stored, before it is resolved: the list under an outdated id must be found
        // again to be cleared.
        storedOwners.insert(stored.roleId);
        const auto roleId = resolve(stored.roleId, stored.roleName);
        const auto otherId = resolve(stored.otherId, stored.otherName);
        // Resolving can make both sides the same role, and nobody lists itself.
        if (!roleId || !otherId || *roleId == *otherId) continue;
        const SocialEntry entry{*roleId,     static_cast<Tie>(stored.tie), *otherId, stored.kills, stored.deaths,
                                stored.value};
        // Two stored entries can resolve to the same tie; the first one is kept.
        if (!Has(entry.roleId, entry.tie, entry.otherId)) mEntries.push_back(entry);
    }

    for (const StoredOath& stored : mStore.Oaths()) {
        const auto roleId = resolve(stored.roleId, stored.roleName);
        if (!roleId) continue;
        mOaths.push_back({stored.groupId, *roleId, stored.rank, stored.brotherhood});
        // Stays above the group ids read here, so that a new brotherhood cannot get the number of
        // an old one.
        mNextGroupId = std::max(mNextGroupId, stored.groupId + 1);
    }
    // Ranks close up over those who are gone, and a brotherhood of one is none.
    std::ranges::sort(mOaths, {}, [](const Oath& oath) { return std::pair{oath.groupId, oath.rank}; });
    std::map<std::int32_t, std::int32_t> sizes;
    for (Oath& oath : mOaths) oath.rank = sizes[oath.groupId]++;
    std::erase_if(mOaths, [&](const Oath& oath) { return sizes[oath.groupId] < 2; });

    if (!renumbered) return;
    // All old lists are cleared before any new one is saved. An old id may now belong to another
    // simulated player, and clearing it later would wipe the list just written for that one.
    for (const std::int32_t owner : storedOwners) mStore.SetTies(owner, {});
    std::set<std::int32_t> owners;
    for (const SocialEntry& entry : mEntries) owners.insert(entry.roleId);
    for (const std::int32_t owner : owners) SaveRole(owner);
    SaveOaths();
}

std::string SocialBook::StrollerName(std::int32_t id) const {
    const auto found = mStrollers.find(id);
    return found == mStrollers.end() ? std::string() : found->second;
}

// Hands over the role's whole list, not the one change. After the last entry is removed the list
// is empty, and it must still be written, or the store would keep the old one.
void SocialBook::SaveRole(std::int32_t roleId) {
    std::vector<StoredTie> ties;
    for (const SocialEntry& entry : mEntries) {
        if (entry.roleId != roleId) continue;
        ties.push_back({roleId, StrollerName(roleId), static_cast<std::int32_t>(entry.tie), entry.otherId,
                        StrollerName(entry.otherId), entry.kills, entry.deaths, entry.value});
    }
    mStore.SetTies(roleId, ties);
}

void SocialBook::SaveOaths() {
    std::vector<StoredOath> oaths;
    for (const Oath& oath : mOaths) {
        oaths.push_back({oath.groupId, oath.roleId, StrollerName(oath.roleId), oath.rank, oath.brotherhood});
    }
    mStore.SetOaths(oaths);
}

bool SocialBook::Has(std::int32_t roleId, Tie tie, std::int32_t otherId) const {
    return Find(roleId, tie, otherId).has_value();
}

// Gives a copy. A change to it, such as one more kill, counts only once it is handed to Put.
std::optional<SocialEntry> SocialBook::Find(std::int32_t roleId, Tie tie, std::int32_t otherId) const {
    const auto found = std::ranges::find_if(mEntries, [&](const SocialEntry& entry) {
        return entry.roleId == roleId && entry.tie == tie && entry.otherId == otherId;
    });
    if (found == mEntries.end()) return std::nullopt;
    return *found;
}

std::vector<SocialEntry> SocialBook::List(std::int32_t roleId, Tie tie) const {
    std::vector<SocialEntry> list;
    for (const SocialEntry& entry : mEntries) {
        if (entry.roleId == roleId && entry.tie == tie) list.push_back(entry);
    }
    return list;
}

// The whole entry is overwritten, kills, deaths and value included, so a caller that changes one
// of them should start from what Find returns. Overwriting in place keeps the entry's position in
// the list.
void SocialBook::Put(const SocialEntry& entry) {
    const auto found = std::ranges::find_if(mEntries, [&](const SocialEntry& kept) {
        return kept.roleId == entry.roleId && kept.tie == entry.tie && kept.otherId == entry.otherId;
    });
    if (found == mEntries.end()) {
        mEntries.push_back(entry);
    } else {
        *found = entry;
    }
    SaveRole(entry.roleId);
}

// Takes away this direction only; an entry in which the other role lists this one stays.
bool SocialBook::Remove(std::int32_t roleId, Tie tie, std::int32_t otherId) {
    const auto removed = std::erase_if(mEntries, [&](const SocialEntry& entry) {
        return entry.roleId == roleId && entry.tie == tie && entry.otherId == otherId;
    });
    if (removed == 0) return false;
    SaveRole(roleId);
    return true;
}

// The order decides which refusal is seen: a friend already on a full list gives kAlreadyFriend,
// not kFriendListFull. With 49 friends one more fits, with 50 none does.
std::int32_t SocialBook::CanAdd(std::int32_t roleId, Tie tie, std::int32_t otherId) const {
    if (roleId == otherId) return SocialRefusal::kYourself;
    struct Limit {
        Tie tie;
        std::int32_t present;
        std::int32_t full;
        std::size_t most;
    };
    static constexpr std::array<Limit, 3> kLimits{{
        {Tie::friendOf, SocialRefusal::kAlreadyFriend, SocialRefusal::kFriendListFull, kMostFriends},
        {Tie::blocked, SocialRefusal::kAlreadyBlocked, SocialRefusal::kBlackListFull, kMostBlocked},
        {Tie::enemy, SocialRefusal::kAlreadyEnemy, SocialRefusal::kEnemyListFull, kMostEnemies},
    }};
    const auto limit = std::ranges::find(kLimits, tie, &Limit::tie);
    // Master and spouse have no row, so they pass with 0 whatever the role already has; their
    // rules are not checked here.
    if (limit == kLimits.end()) return 0;
    if (Has(roleId, tie, otherId)) return limit->present;
    if (List(roleId, tie).size() >= limit->most) return limit->full;
    // Looks at the other role's black list, not at the asker's own.
    if (tie == Tie::friendOf && Has(otherId, Tie::blocked, roleId)) return SocialRefusal::kBlockedByThem;
    return 0;
}

std::optional<std::int32_t> SocialBook::SpouseOf(std::int32_t roleId) const {
    const auto list = List(roleId, Tie::spouse);
    if (list.empty()) return std::nullopt;
    return list.front().otherId;
}

std::optional<std::int32_t> SocialBook::MasterOf(std::int32_t roleId) const {
    const auto list = List(roleId, Tie::master);
    if (list.empty()) return std::nullopt;
    return list.front().otherId;
}

// Apprentices have no list of their own at the master. Each apprentice's entry names the master,
// so the search runs over everyone's entries by otherId.
std::vector<std::int32_t> SocialBook::ApprenticesOf(std::int32_t roleId) const {
    std::vector<std::int32_t> apprentices;
    for (const SocialEntry& entry : mEntries) {
        if (entry.tie == Tie::master && entry.otherId == roleId) apprentices.push_back(entry.roleId);
    }
    return apprentices;
}

std::vector<Oath> SocialBook::BrotherhoodOf(std::int32_t roleId) const {
    // The first oath found is enough, because Swear keeps a role in one brotherhood at a time.
    const auto own = std::ranges::find(mOaths, roleId, &Oath::roleId);
    if (own == mOaths.end()) return {};
    std::vector<Oath> members;
    for (const Oath& oath : mOaths) {
        if (oath.groupId == own->groupId) members.push_back(oath);
    }
    std::ranges::sort(members, {}, &Oath::rank);
    return members;
}

bool SocialBook::Swear(std::int32_t roleId, std::int32_t otherId) {
    if (roleId == otherId) return false;
    const auto groupOf = [this](std::int32_t id) -> std::optional<std::int32_t> {
        const auto found = std::ranges::find(mOaths, id, &Oath::roleId);
        if (found == mOaths.end()) return std::nullopt;
        return found->groupId;
    };
    const auto own = groupOf(roleId);
    if (own && own == groupOf(otherId)) return false;
    // The role's own group id was copied above, since this call changes mOaths. Say role 7 has no
    // oath and 8 is sworn with 9 alone: 8 leaves, 9 is dropped with the old group, and 7 and 8
    // found a new one with ranks 0 and 1.
    if (groupOf(otherId)) Forswear(otherId);
    std::int32_t groupId = own.value_or(0);
    if (!own) {
        groupId = mNextGroupId++;
        mOaths.push_back({groupId, roleId, 0, kFirstBrotherhood});
    }
    // Ranks run from 0 without gaps, so the number of members is the next free rank. With three
    // members, 0 to 2, the new one gets 3.
    const auto size = std::ranges::count(mOaths, groupId, &Oath::groupId);
    mOaths.push_back({groupId, otherId, static_cast<std::int32_t>(size), kFirstBrotherhood});
    SaveOaths();
    return true;
}

bool SocialBook::Forswear(std::int32_t roleId) {
    const auto own = std::ranges::find(mOaths, roleId, &Oath::roleId);
    if (own == mOaths.end()) return false;
    // A copy, because the erase below invalidates the iterator, while the group and rank are still
    // needed.
    const Oath left = *own;
    mOaths.erase(own);
    std::vector<Oath*> rest;
    for (Oath& oath : mOaths) {
        if (oath.groupId == left.groupId) rest.push_back(&oath);
    }
    // The pointers in rest are used only in the other branch, as erasing from mOaths would leave
    // them stale.
    if (rest.size() < 2) {
        std::erase_if(mOaths, [&](const Oath& oath) { return oath.groupId == left.groupId; });
    } else {
        for (Oath* oath : rest) {
            // Closes the gap that Swear must not find: when rank 1 leaves 0, 1, 2 and 3, the last
            // two become 1 and 2.
            if (oath->rank > left.rank) --oath->rank;
        }
    }
    SaveOaths();
    return true;
}

std::vector<std::int32_t> SocialBook::WatchersOf(std::int32_t roleId) const {
    std::vector<std::int32_t> watchers;
    const auto add = [&](std::int32_t id) {
        // Each watcher is given once, though it may be both friend and apprentice. The role itself
        // is kept out because it turns up among its own master's apprentices below.
        if (id != roleId && std::ranges::find(watchers, id) == watchers.end()) watchers.push_back(id);
    };
    for (const SocialEntry& entry : mEntries) {
        const bool listsIt = entry.tie == Tie::friendOf || entry.tie == Tie::blocked || entry.tie == Tie::enemy;
        // What counts is who lists the role, not whom the role lists: a friend who has not added
        // it in return is no watcher by this rule.
        if (listsIt && entry.otherId == roleId) add(entry.roleId);
    }
    for (const std::int32_t apprentice : ApprenticesOf(roleId)) add(apprentice);
    if (const auto master = MasterOf(roleId)) {
        add(*master);
        for (const std::int32_t fellow : ApprenticesOf(*master)) add(fellow);
    }
    return watchers;
}

}  // namespace sandbox
