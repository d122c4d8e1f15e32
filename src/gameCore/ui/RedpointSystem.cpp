/*
 * Keeps two tables, the dots registered under each key and the set of open keys, and shows or
 * hides dots by comparing the two. Opening a key shows the dots at it and above it directly.
 * Closing one re-evaluates all registered keys, since another open key may still light the same
 * dots. Showing a dot can change the tables, so the walks over them work on copied keys and look
 * each list up again.
 */
#include "gameCore/ui/RedpointSystem.h"

#include <algorithm>

#include "gameCore/ui/Redpoint.h"

namespace game {

bool RedpointSystem::MatchKey(std::string_view nodeKey, std::string_view key) {
    if (!key.starts_with(nodeKey)) return false;
    // The prefix must end where a path part ends: A.B matches A.B.1 but not A.BC, whose next
    // character is no dot.
    return key.size() == nodeKey.size() || key[nodeKey.size()] == '.';
}

template <class Each>
void RedpointSystem::ForEachLive(std::vector<engine::Ref<Redpoint>>& list, Each&& each) {
    // Going backwards, an erase moves only dots already visited. The index is signed because the
    // loop ends by passing below zero.
    for (auto index = static_cast<std::ptrdiff_t>(list.size()) - 1; index >= 0; --index) {
        // The callback may have shortened the list, leaving the index past its end.
        if (index >= static_cast<std::ptrdiff_t>(list.size())) continue;
        Redpoint* rp = list[static_cast<std::size_t>(index)].Get();
        if (!rp) {
            list.erase(list.begin() + index);
            continue;
        }
        each(*rp);
    }
}

void RedpointSystem::Register(std::string_view key, Redpoint& rp) {
    if (key.empty()) return;
    auto found = redPoints.find(key);
    if (found == redPoints.end())
        found = redPoints.emplace(std::string(key), std::vector<engine::Ref<Redpoint>>{}).first;
    auto& list = found->second;
    if (std::ranges::any_of(list, [&rp](const engine::Ref<Redpoint>& held) { return held.Get() == &rp; })) return;
    list.emplace_back(&rp);
}

bool RedpointSystem::Unregister(std::string_view key, const Redpoint& rp) {
    if (key.empty()) return false;
    const auto found = redPoints.find(key);
    if (found == redPoints.end()) return false;
    auto& list = found->second;
    const auto held = std::ranges::find_if(list, [&rp](const engine::Ref<Redpoint>& r) { return r.Get() == &rp; });
    if (held == list.end()) return false;
    list.erase(held);
    return true;
}

void RedpointSystem::EnableRedpoint(std::string_view key) {
    // Opening a key twice stores it once, so a single DisableRedpoint closes it.
    openedKeys.emplace(key);
    // A dot's Show may make or drop dots, so the node keys are gathered first.
    std::vector<std::string> lit;
    for (const auto& [nodeKey, list] : redPoints) {
        if (MatchKey(nodeKey, key)) lit.push_back(nodeKey);
    }
    for (const std::string& nodeKey : lit) {
        const auto found = redPoints.find(nodeKey);
        if (found != redPoints.end()) ForEachLive(found->second, [](Redpoint& rp) { rp.Show(); });
    }
}

bool RedpointSystem::IsRedpointOpen(std::string_view key) const {
    if (openedKeys.contains(key)) return true;
    // Keys at or below `key` sort together from `key` on, a dot right after it.
    for (auto it = openedKeys.lower_bound(key); it != openedKeys.end() && it->starts_with(key); ++it) {
        if (MatchKey(key, *it)) return true;
    }
    return false;
}

void RedpointSystem::DisableRedpoint(std::string_view key) {
    const auto found = openedKeys.find(key);
    if (found == openedKeys.end()) return;
    openedKeys.erase(found);
    // With A.1 and A.2 open, closing A.1 hides its own dots but leaves those at A lit through A.2.
    RefreshRedpoints();
}

void RedpointSystem::RefreshRedpoints() {
    std::vector<std::string> keys;
    keys.reserve(redPoints.size());
    for (const auto& entry : redPoints) keys.push_back(entry.first);
    for (const std::string& nodeKey : keys) {
        const auto found = redPoints.find(nodeKey);
        if (found == redPoints.end()) continue;
        const bool open = IsRedpointOpen(nodeKey);
        ForEachLive(found->second, [open](Redpoint& rp) { open ? rp.Show() : rp.Hide(); });
    }
}

const std::vector<engine::Ref<Redpoint>>* RedpointSystem::RegisteredAt(std::string_view key) const {
    const auto found = redPoints.find(key);
    // Points at the stored list itself, so later registrations and removals show through it.
    return found == redPoints.end() ? nullptr : &found->second;
}

}  // namespace game
