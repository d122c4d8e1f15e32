#include "gameCore/world/Tilemap/TNAStarPathFinder.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/world/Tilemap/ITilemapNavigation.h"
#include "gameCore/world/Tilemap/TilemapGrid.h"

namespace game {

// The neighbours are relaxed in this order, which decides between paths of equal cost.
constexpr std::array kSearchDirections{
    CDirection::Up,   CDirection::UpLeft,    CDirection::Left,  CDirection::DownLeft,
    CDirection::Down, CDirection::DownRight, CDirection::Right, CDirection::UpRight,
};

TNAStarPathFinder& TNAStarPathFinder::Instance() {
    static TNAStarPathFinder instance(GAMECFG::Instance().findPathMaxWidth, GAMECFG::Instance().findPathMaxHeight,
                                      GAMECFG::Instance().findPathMaxTimes);
    return instance;
}

TNAStarPathFinder::TNAStarPathFinder(std::int32_t maxWidth, std::int32_t maxHeight, std::int32_t maxFindPathTimes)
    : maxFindPathTimes(maxFindPathTimes),
      nodes(static_cast<std::size_t>(std::max(maxWidth, 0)) * static_cast<std::size_t>(std::max(maxHeight, 0))) {
    openList.reserve(kOpenListCapacity);
}

void TNAStarPathFinder::UpgradeDataVersion() {
    ++dataVersion;
    if (dataVersion <= kMaxDataVersion) return;
    // Cleared nodes carry 0, which no search after this one uses.
    for (Node& node : nodes) node.version = 0;
    dataVersion = 1;
}

void TNAStarPathFinder::ResetNode(std::int32_t idx, std::uint8_t state) {
    nodes[static_cast<std::size_t>(idx)] = {
        .g = 0, .h = 0, .parent = kNoParent, .version = dataVersion, .state = state};
}

bool TNAStarPathFinder::CalculatePath(std::int32_t startNodeIdx, std::int32_t endNodeIdx, const ITilemapNavigation& nav,
                                      std::vector<engine::IVec2>& wayPoints) {
    const std::int32_t count = nav.GridCount();
    if (startNodeIdx < 0 || endNodeIdx < 0 || startNodeIdx >= count || endNodeIdx >= count) return false;
    if (startNodeIdx == endNodeIdx) {
        wayPoints.push_back(nav.GetGridCenterPositionByGridIndex(startNodeIdx));
        return true;
    }
    if (nodes.size() < static_cast<std::size_t>(count)) nodes.resize(static_cast<std::size_t>(count));

    openList.clear();
    ResetNode(startNodeIdx, kNodeStateOpen);
    openList.push_back(startNodeIdx);
    ResetNode(endNodeIdx, kNodeStateNone);
    const Node& end = nodes[static_cast<std::size_t>(endNodeIdx)];

    for (std::int64_t i = 1; !openList.empty(); ++i) {
        const std::int32_t node = openList.back();
        openList.pop_back();
        nodes[static_cast<std::size_t>(node)].state = kNodeStateClosed;
        if (i > maxFindPathTimes) return false;
        for (const CDirection d : kSearchDirections) {
            TryAddChildNodeToOpenList(node, d, nav, endNodeIdx);
            if (end.state == kNodeStateFinsh) return FillWayPoints(endNodeIdx, nav, wayPoints);
        }
    }
    return false;
}

void TNAStarPathFinder::TryAddChildNodeToOpenList(std::int32_t nodeIdx, CDirection d, const ITilemapNavigation& nav,
                                                  std::int32_t endNodeIdx) {
    const std::int32_t n = nav.NeighboringGridIndexInMap(nodeIdx, d);
    if (n < 0 || nav.GetBlockValueByGridIndex(n) == kGridBlocked) return;
    const float g = nodes[static_cast<std::size_t>(nodeIdx)].g + nav.GetNeighboringGridGv(d);
    Node& child = nodes[static_cast<std::size_t>(n)];
    if (n == endNodeIdx) {
        child.parent = nodeIdx;
        child.g = g;
        child.state = kNodeStateFinsh;
        return;
    }
    if (child.version == dataVersion && child.state != kNodeStateNone) {
        if (child.state != kNodeStateOpen || child.g <= g) return;
        openList.erase(std::find(openList.begin(), openList.end(), n));
        child.parent = nodeIdx;
        child.g = g;
        AddToOpenList(n);
        return;
    }
    child = {.g = g,
             .h = nav.ValuationDistance(n, endNodeIdx),
             .parent = nodeIdx,
             .version = dataVersion,
             .state = kNodeStateOpen};
    AddToOpenList(n);
}

void TNAStarPathFinder::AddToOpenList(std::int32_t m) {
    const Node& node = nodes[static_cast<std::size_t>(m)];
    const float f = node.g + node.h;
    std::ptrdiff_t lo = 0;
    std::ptrdiff_t hi = static_cast<std::ptrdiff_t>(openList.size()) - 1;
    while (lo <= hi) {
        const std::ptrdiff_t mid = lo + (hi - lo) / 2;
        const Node& other = nodes[static_cast<std::size_t>(openList[static_cast<std::size_t>(mid)])];
        // Subtracted one by one, as the order of equal costs depends on the rounding.
        const float difference = f - other.g - other.h;
        if (difference < 0) {
            lo = mid + 1;
        } else if (difference > 0) {
            hi = mid - 1;
        } else {
            lo = mid;
            break;
        }
    }
    openList.insert(openList.begin() + lo, m);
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
