#include "gameCore/world/Tilemap/TNAStarPathFinder.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "gameCore/app/GAMECFG.h"

namespace game {

TNAStarPathFinder& TNAStarPathFinder::Instance() {
    static TNAStarPathFinder instance(GAMECFG::Instance().findPathMaxWidth, GAMECFG::Instance().findPathMaxHeight,
                                      GAMECFG::Instance().findPathMaxTimes);
    return instance;
}

TNAStarPathFinder::TNAStarPathFinder(std::int32_t maxWidth, std::int32_t maxHeight, std::int32_t maxFindPathTimes)
    : maxFindPathTimes(maxFindPathTimes),
      nodes(static_cast<std::size_t>(std::max(maxWidth, 0)) * static_cast<std::size_t>(std::max(maxHeight, 0))) {}

void TNAStarPathFinder::UpgradeDataVersion() {
    ++dataVersion;
    if (dataVersion <= kMaxDataVersion) return;
    // Cleared nodes carry 0, which no search after this one uses.
    for (Node& node : nodes) node.stamp = 0;
    dataVersion = 1;
}

void TNAStarPathFinder::ResetNode(std::int32_t idx, std::uint8_t state) {
    nodes[static_cast<std::size_t>(idx)] = {.g = 0, .h = 0, .parent = kNoParent, .stamp = Stamp(state)};
}

bool TNAStarPathFinder::CalculatePath(std::int32_t startNodeIdx, std::int32_t endNodeIdx, const ITilemapNavigation& nav,
                                      std::vector<engine::IVec2>& wayPoints) {
    return CalculatePath<ITilemapNavigation>(startNodeIdx, endNodeIdx, nav, wayPoints);
}

namespace {

/// Relative to their size, how far apart two costs may be and still be swapped by the rounding of the comparisons
/// that order the open list: by a few units of the last place.
constexpr float kRoundingSlack = 1e-5F;

}  // namespace

std::size_t TNAStarPathFinder::PlaceInOpenList(std::int32_t m, std::size_t skipped) const {
    return skipped < openList.Size() ? Place<true>(m, skipped) : Place<false>(m, skipped);
}

template <bool kSkips>
std::size_t TNAStarPathFinder::Place(std::int32_t m, std::size_t skipped) const {
    const Node& node = nodes[static_cast<std::size_t>(m)];
    const float f = node.g + node.h;
    const std::size_t size = openList.Size() - (kSkips ? 1 : 0);
    const auto nodeAt = [&](std::size_t rank) -> const Node& {
        return nodes[static_cast<std::size_t>(openList[rank + (kSkips && rank >= skipped ? 1 : 0)])];
    };
    // A node cheaper than the last by more than rounding could blur is cheaper than every other, and the search
    // would go right at every step; likewise one dearer than the first.
    if (size == 0) return 0;
    const float slack = std::abs(f) * kRoundingSlack + kRoundingSlack;
    if (f < nodeAt(size - 1).g + nodeAt(size - 1).h - slack) return size;
    if (f > nodeAt(0).g + nodeAt(0).h + slack) return 0;
    std::ptrdiff_t lo = 0;
    std::ptrdiff_t hi = static_cast<std::ptrdiff_t>(size) - 1;
    while (lo <= hi) {
        const std::ptrdiff_t mid = lo + (hi - lo) / 2;
        const auto rank = static_cast<std::size_t>(mid);
        const Node& other = nodeAt(rank);
        // Subtracted one by one, as the order of equal costs depends on the rounding.
        const float difference = f - other.g - other.h;
        if (difference == 0) return rank;
        // The compiler makes a branch of this, and the machine foresees it often enough that the loads of the next
        // probes start early: a search that chose by masks, and so waited on every comparison, was slower.
        const bool isCheaper = difference < 0;
        lo = isCheaper ? mid + 1 : lo;
        hi = isCheaper ? hi : mid - 1;
    }
    return static_cast<std::size_t>(lo);
}

void TNAStarPathFinder::AddToOpenList(std::int32_t m) {
    openList.Insert(Place<false>(m, 0), m);
}

std::size_t TNAStarPathFinder::LocateInOpenList(std::int32_t m) const {
    // The list is in order of f but for the rounding of its comparisons, which can only swap costs a few units of
    // the last place apart: start looking where such costs begin, and look everywhere should that fail.
    const Node& node = nodes[static_cast<std::size_t>(m)];
    const float bound = node.g + node.h;
    const float slack = std::abs(bound) * kRoundingSlack + kRoundingSlack;
    std::size_t lo = 0;
    std::size_t hi = openList.Size();
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        const Node& other = nodes[static_cast<std::size_t>(openList[mid])];
        const bool isDearer = other.g + other.h > bound + slack;
        lo = isDearer ? mid + 1 : lo;
        hi = isDearer ? hi : mid;
    }
    return openList.Find(m, lo);
}

bool TNAStarPathFinder::FillWayPoints(std::int32_t endNodeIdx, const ITilemapNavigation& nav,
                                      std::vector<engine::IVec2>& wayPoints) {
    wayPoints.push_back(nav.GetGridCenterPositionByGridIndex(endNodeIdx));
    engine::IVec2 prev(0);
    // A search reaches no more nodes than it expands, so a longer chain can only be a loop.
    const std::int64_t longest = std::int64_t{maxFindPathTimes} + 1;
    std::int64_t steps = 0;
    for (std::int32_t p = nodes[static_cast<std::size_t>(endNodeIdx)].parent; p != kNoParent;
         p = nodes[static_cast<std::size_t>(p)].parent) {
        if (++steps > longest) {
            engine::Log::Error("BUG-TNAStarPathFinder");
            wayPoints.clear();
            return false;
        }
        const engine::IVec2 c = nav.GetGridCenterPositionByGridIndex(p);
        const engine::IVec2 dir = c - wayPoints.back();
        if (wayPoints.size() > 1 && std::int64_t{prev.x} * dir.y == std::int64_t{prev.y} * dir.x) {
            wayPoints.back() = c;
        } else {
            wayPoints.push_back(c);
            prev = dir;
        }
    }
    return true;
}

}  // namespace game
