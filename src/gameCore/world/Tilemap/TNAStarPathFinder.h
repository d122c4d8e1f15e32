#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/base/Math.h"
#include "gameCore/world/CDirection.h"
#include "gameCore/world/Tilemap/ITilemapNavigation.h"
#include "gameCore/world/Tilemap/TNOpenList.h"

namespace game {

/// The one A* search that every map grid shares. It works on cell indexes and learns everything about the layout
/// from the grid. Its node records live for the whole run; each search stamps the nodes it touches with its own
/// version, so nothing has to be cleared in between.
class TNAStarPathFinder {
public:
    static constexpr std::uint8_t kNodeStateNone = 0;
    static constexpr std::uint8_t kNodeStateOpen = 1;
    static constexpr std::uint8_t kNodeStateClosed = 2;
    static constexpr std::uint8_t kNodeStateFinsh = 3;
    /// Past this version every node is cleared and the count starts again.
    static constexpr std::uint16_t kMaxDataVersion = 60000;
    static constexpr std::size_t kOpenListCapacity = 256;

    /// Made on first use with the tuning values of that moment.
    static TNAStarPathFinder& Instance();

    /// Records for maxWidth × maxHeight cells, grown for larger maps.
    TNAStarPathFinder(std::int32_t maxWidth, std::int32_t maxHeight, std::int32_t maxFindPathTimes);

    /// Starts a new search generation.
    void UpgradeDataVersion();
    /// Fills the cleared way points with cell centres, from the end back to the start, merging runs that go on in one
    /// direction. False, and nothing filled, when there is no way or the search expands more than its limit.
    bool CalculatePath(std::int32_t startNodeIdx, std::int32_t endNodeIdx, const ITilemapNavigation& nav,
                       std::vector<engine::IVec2>& wayPoints);
    /// The same with a grid of a known class, whose calls the compiler can then make directly where it sees them.
    template <std::derived_from<ITilemapNavigation> Navigation>
    bool CalculatePath(std::int32_t startNodeIdx, std::int32_t endNodeIdx, const Navigation& nav,
                       std::vector<engine::IVec2>& wayPoints);

    std::uint16_t DataVersion() const { return dataVersion; }
    std::size_t NodeCapacity() const { return nodes.size(); }

private:
    struct Node {
        float g = 0;
        float h = 0;
        std::int32_t parent = kNoParent;
        /// The search's version and the node's state in it, so that one comparison tells an open or a closed node of
        /// this search from the rest.
        std::uint32_t stamp = 0;
    };

    static constexpr std::uint32_t StampOf(std::uint16_t version, std::uint8_t state) {
        return version | std::uint32_t{state} << 16;
    }
    std::uint32_t Stamp(std::uint8_t state) const { return StampOf(dataVersion, state); }

    static constexpr std::int32_t kNoParent = -1;

    static float Manhattan(engine::IVec2 delta) { return static_cast<float>(std::abs(delta.x) + std::abs(delta.y)); }
    /// Gives an open node the parent through which it is reached at the lower cost g, and its new place in the list.
    void Improve(std::int32_t m, std::int32_t parent, float g);
    void AddToOpenList(std::int32_t m);
    /// Where the node goes in the open list, as it would be without the item at `skipped`.
    std::size_t PlaceInOpenList(std::int32_t m, std::size_t skipped) const;
    /// The same for a list that skips nothing when not `kSkips`, the most frequent case, which then spares every
    /// probe the shift past the skipped item.
    template <bool kSkips>
    std::size_t Place(std::int32_t m, std::size_t skipped) const;
    /// Where the node is in the open list, found by its cost.
    std::size_t LocateInOpenList(std::int32_t m) const;
    bool FillWayPoints(std::int32_t endNodeIdx, const ITilemapNavigation& nav, std::vector<engine::IVec2>& wayPoints);
    void ResetNode(std::int32_t idx, std::uint8_t state);

    std::int32_t maxFindPathTimes;
    /// By f = g + h, descending: the last has the smallest.
    TNOpenList openList{kOpenListCapacity};
    std::vector<Node> nodes;
    std::uint16_t dataVersion = 0;
};

template <std::derived_from<ITilemapNavigation> Navigation>
bool TNAStarPathFinder::CalculatePath(std::int32_t startNodeIdx, std::int32_t endNodeIdx, const Navigation& nav,
                                      std::vector<engine::IVec2>& wayPoints) {
    const std::int32_t count = nav.GridCount();
    if (startNodeIdx < 0 || endNodeIdx < 0 || startNodeIdx >= count || endNodeIdx >= count) return false;
    if (startNodeIdx == endNodeIdx) {
        wayPoints.push_back(nav.GetGridCenterPositionByGridIndex(startNodeIdx));
        return true;
    }
    if (nodes.size() < static_cast<std::size_t>(count)) nodes.resize(static_cast<std::size_t>(count));

    openList.Clear();
    ResetNode(startNodeIdx, kNodeStateOpen);
    openList.Insert(0, startNodeIdx);
    ResetNode(endNodeIdx, kNodeStateNone);

    // The neighbours are relaxed in the order of the directions, Up first and counter-clockwise, which decides
    // between paths of equal cost.
    std::array<float, kDirectionCount> stepCosts{};
    for (std::size_t d = 0; d < kDirectionCount; ++d) {
        stepCosts[d] = nav.GetNeighboringGridGv(static_cast<CDirection>(d));
    }
    // Where a neighbour's centre lies a fixed offset from the cell's, its estimate is the expanded cell's offset from
    // the end plus that of its direction: the integers that the grid's estimate adds up, without turning two indexes
    // into cells for every new node.
    const auto centreSteps = nav.NeighbourCentreSteps();
    const engine::IVec2 endCentre = nav.GetGridCenterPositionByGridIndex(endNodeIdx);
    const std::uint32_t open = Stamp(kNodeStateOpen);
    const std::uint32_t closed = Stamp(kNodeStateClosed);
    std::array<std::int32_t, kDirectionCount> neighbours{};
    for (std::int64_t i = 1; !openList.Empty(); ++i) {
        const std::int32_t node = openList.PopBack();
        nodes[static_cast<std::size_t>(node)].stamp = closed;
        if (i > maxFindPathTimes) return false;
        nav.GetNeighboursInMap(node, neighbours);
        const float g = nodes[static_cast<std::size_t>(node)].g;
        const engine::IVec2 fromEnd =
            centreSteps ? nav.GetGridCenterPositionByGridIndex(node) - endCentre : engine::IVec2(0);
        for (std::size_t d = 0; d < kDirectionCount; ++d) {
            const std::int32_t n = neighbours[d];
            if (n < 0) continue;
            // Only a walkable cell gets a record of this search (the start aside, which is closed from the first
            // step), so the block byte is read only for a cell that has none.
            const float childG = g + stepCosts[d];
            Node& child = nodes[static_cast<std::size_t>(n)];
            if (child.stamp == closed) continue;
            if (child.stamp == open) {
                if (child.g > childG) Improve(n, node, childG);
                continue;
            }
            if (nav.GetBlockValueByGridIndex(n) == kGridBlocked) continue;
            if (n == endNodeIdx) {
                child.parent = node;
                child.g = childG;
                child.stamp = Stamp(kNodeStateFinsh);
                return FillWayPoints(endNodeIdx, nav, wayPoints);
            }
            const float h = centreSteps ? Manhattan(fromEnd + (*centreSteps)[d]) : nav.ValuationDistance(n, endNodeIdx);
            child = {.g = childG, .h = h, .parent = node, .stamp = open};
            AddToOpenList(n);
        }
    }
    return false;
}

inline void TNAStarPathFinder::Improve(std::int32_t m, std::int32_t parent, float g) {
    // Taken out and put back in one move, over the items between its old and its new place.
    const std::size_t from = LocateInOpenList(m);
    Node& node = nodes[static_cast<std::size_t>(m)];
    node.parent = parent;
    node.g = g;
    openList.Move(from, PlaceInOpenList(m, from));
}

}  // namespace game
