/*
 * Checks the A* finder on staggered maps drawn as text, both through the navigation's FindPath and
 * directly through CalculatePath. Small pictures pin down single rules, such as blocked ends, map
 * edges and the merging of straight runs. A plain search in this file serves as the reference for
 * random maps, where the way points must match exactly. The last tests cover the expansion limit
 * and the node records that a finder keeps from one search to the next, which a raised data
 * version makes stale.
 */
#include <optional>

#include "engine/base/Random.h"
#include "gameCore/support/TilemapPicture.h"
#include "gameCore/world/Tilemap/TNAStarPathFinder.h"

namespace game {
namespace {

using engine::IVec2;
using test::kAllDirections;
using test::OpenTilemap;
using test::StaggeredOf;
using test::TilemapOf;
using testing::ElementsAre;

// Way points are pixel centres listed from the end back to the start, so callers give their cells
// in that order.
std::vector<IVec2> Centres(const ITilemapNavigation& grid, std::initializer_list<IVec2> cells) {
    std::vector<IVec2> centres;
    for (const IVec2 cell : cells) centres.push_back(grid.GetGridCenterPosition(cell));
    return centres;
}

/// Walks the way points from the start to the end one cell at a time, failing on a blocked cell or on a leg that
/// is no run of one neighbour step.
void ExpectWalkable(const TNStaggered& grid, const std::vector<IVec2>& wayPoints) {
    ASSERT_FALSE(wayPoints.empty());
    // The list begins with the end, so walking from start to end means going through it backwards.
    for (std::size_t leg = wayPoints.size() - 1; leg > 0; --leg) {
        const IVec2 from = wayPoints[leg];
        const IVec2 to = wayPoints[leg - 1];
        TilemapGrid cell = grid.GetGrid(static_cast<float>(from.x), static_cast<float>(from.y));
        const TilemapGrid target = grid.GetGrid(static_cast<float>(to.x), static_cast<float>(to.y));
        CDirection step = CDirection::None;
        for (const CDirection d : kAllDirections) {
            const engine::Vec2 move = grid.GetGrid(cell, d).Center() - cell.Center();
            const engine::Vec2 want = target.Center() - cell.Center();
            // A zero cross product means that the two directions are parallel, and a positive dot
            // product rules out the opposite one. If no direction fits, the leg is not a straight
            // run and step stays None.
            if (move.x * want.y == move.y * want.x && glm::dot(move, want) > 0) step = d;
        }
        ASSERT_NE(step, CDirection::None) << "leg " << leg;
        // The cap ends a walk that steps past its target and would go on, and the check after the
        // loop then reports it.
        for (int i = 0; i < 10000 && cell.Cell() != target.Cell(); ++i) {
            cell = grid.GetGrid(cell, step);
            ASSERT_NE(cell.blockValue, kGridBlocked) << cell.col << "," << cell.row;
        }
        ASSERT_EQ(cell.Cell(), target.Cell());
    }
}

TEST(TNAStarPathFinderTest, ANeighbourIsReachedInOneStepEvenWhenAllElseIsBlocked) {
    for (const CDirection d : kAllDirections) {
        std::vector<std::string> picture(9, std::string(5, '#'));
        auto tilemap = TilemapOf(picture);
        // The middle of the 5 by 9 map, far enough from the edges for all neighbours to be on it.
        const IVec2 start{2, 4};
        const IVec2 end = tilemap->Navigation()->LocateNeighboringGrid(start, d);
        // The navigation is already in use here, so the search has to see later changes to the
        // block data.
        tilemap->blockData[static_cast<std::size_t>(start.x + start.y * 5)] = kGridFree;
        tilemap->blockData[static_cast<std::size_t>(end.x + end.y * 5)] = kGridFree;
        // The old entry must be gone from the result, as FindPath replaces the list and does not
        // append to it.
        std::vector<IVec2> wayPoints{{1, 1}};
        ASSERT_TRUE(tilemap->Navigation()->FindPath(start, end, wayPoints)) << static_cast<int>(d);
        EXPECT_EQ(wayPoints, Centres(*tilemap->Navigation(), {end, start}));
    }
}

TEST(TNAStarPathFinderTest, AStraightRunGivesOnlyItsEnds) {
    const auto corridor = TilemapOf({"############", "#..........#", "############"});
    std::vector<IVec2> wayPoints;
    // The nine steps share one direction, so the cells between the ends are merged away.
    ASSERT_TRUE(corridor->Navigation()->FindPath({1, 1}, {10, 1}, wayPoints));
    EXPECT_EQ(wayPoints, Centres(*corridor->Navigation(), {{10, 1}, {1, 1}}));

    // Longer runs than any fixed cap on the parent chain would allow are found whole.
    const auto longCorridor = OpenTilemap(2600, 1);
    ASSERT_TRUE(longCorridor->Navigation()->FindPath({0, 0}, {2500, 0}, wayPoints));
    EXPECT_EQ(wayPoints, Centres(*longCorridor->Navigation(), {{2500, 0}, {0, 0}}));
}

TEST(TNAStarPathFinderTest, AWayRoundAWallIsWalkableAndTheSameEachTime) {
    const auto tilemap = TilemapOf({
        "..........",
        "..........",
        "..######..",
        "..#....#..",
        "..#....#..",
        "..#.....#.",
        "..#....#..",
        "..#....#..",
        "..#....#..",
        "..#....#..",
        "..#....#..",
        "..........",
    });
    const auto& grid = StaggeredOf(*tilemap);
    std::vector<IVec2> first;
    // The start stands between the wall's legs and the goal to the left of them. The straight line
    // is blocked, so the way has at least one bend and more than two points.
    ASSERT_TRUE(grid.FindPath({4, 6}, {0, 6}, first));
    EXPECT_EQ(first.front(), grid.GetGridCenterPosition({0, 6}));
    EXPECT_EQ(first.back(), grid.GetGridCenterPosition({4, 6}));
    EXPECT_GT(first.size(), 2U);
    ExpectWalkable(grid, first);

    std::vector<IVec2> again;
    // The second search uses the same grid, so nothing kept from the first may change its answer.
    ASSERT_TRUE(grid.FindPath({4, 6}, {0, 6}, again));
    EXPECT_EQ(again, first);
}

TEST(TNAStarPathFinderTest, NoWayLeavesTheWayPointsEmpty) {
    struct Case {
        const char* what;
        std::vector<std::string> picture;
        IVec2 start;
        IVec2 end;
    };
    // In the last case the start has index 0 + 2 * 4 = 8 and the end 3 + 1 * 4 = 7: next to each
    // other by index, but at opposite edges of the map.
    const std::vector<Case> cases{
        {"walled in", {"..#..", ".###.", ".#.#.", ".###.", "..#.."}, {0, 0}, {2, 2}},
        {"blocked end", {".....", "....#"}, {0, 0}, {4, 0}},
        {"blocked start", {".....", "#...."}, {0, 0}, {4, 0}},
        // Index arithmetic would step from the left edge to the last cell of the row below.
        {"left edge", {"####", ".###", "###.", "####"}, {0, 2}, {3, 1}},
    };
    for (const Case& c : cases) {
        const auto tilemap = TilemapOf(c.picture);
        // The list starts with a stale point, so a failed search has to empty it.
        std::vector<IVec2> wayPoints{{1, 1}};
        EXPECT_FALSE(tilemap->Navigation()->FindPath(c.start, c.end, wayPoints)) << c.what;
        EXPECT_TRUE(wayPoints.empty()) << c.what;
    }
}

TEST(TNAStarPathFinderTest, TheStartAsTheEndIsItsOwnWayEvenWhenBlocked) {
    const auto tilemap = TilemapOf({"#.", ".."});
    std::vector<IVec2> wayPoints;
    // A picture's last line is row 0, so the '#' is cell (0, 1), and equal cells are answered
    // although that cell is blocked.
    ASSERT_TRUE(tilemap->Navigation()->FindPath({0, 1}, {0, 1}, wayPoints));
    EXPECT_EQ(wayPoints, Centres(*tilemap->Navigation(), {{0, 1}}));
    // Far outside the map too, where a centre is beyond what the map's pixels reach.
    const IVec2 far(1 << 29, -(1 << 29));
    ASSERT_TRUE(tilemap->Navigation()->FindPath(far, far, wayPoints));
    EXPECT_EQ(wayPoints.size(), 1U);
}

TEST(TNAStarPathFinderTest, AWayThroughCellZeroIsWhole) {
    // From (1, 0) the one way leads left through (0, 0) and then up to (0, 2).
    const auto tilemap = TilemapOf({".##", "###", "..#"});
    // Index 0 is a real parent here. If 0 also meant "no parent", the chain would break off at (0,
    // 0) and lose the start.
    std::vector<IVec2> wayPoints;
    ASSERT_TRUE(tilemap->Navigation()->FindPath({1, 0}, {0, 2}, wayPoints));
    EXPECT_EQ(wayPoints, Centres(*tilemap->Navigation(), {{0, 2}, {0, 0}, {1, 0}}));
}

/// The search written as plainly as it can be, with fresh records for every search and the open list as one sorted
/// vector: the finder must give exactly its way points, ties and all.
std::optional<std::vector<IVec2>> PlainSearch(const TNStaggered& grid, IVec2 startCell, IVec2 endCell, int maxTimes) {
    const int cols = grid.ColsCount();
    const auto count = static_cast<std::size_t>(grid.GridCount());
    const int start = startCell.x + startCell.y * cols;
    const int end = endCell.x + endCell.y * cols;
    std::vector<float> g(count);
    std::vector<float> h(count);
    // The value -1 ends the chain at the start, which leaves 0 free to be a cell.
    std::vector<int> parent(count, -1);
    // 0 is a cell not yet seen, 1 one in the open list and 2 one already expanded.
    std::vector<std::uint8_t> state(count, 0);
    std::vector<int> open{start};
    state[static_cast<std::size_t>(start)] = 1;
    const auto at = [](auto& values, int i) -> auto& {
        return values[static_cast<std::size_t>(i)];
    };
    // Keeps the open list sorted from the dearest to the cheapest, so that the next node is taken
    // from the back. A tie goes in just before the equal entry that the halving meets first: with
    // costs 9, 7, 7, 4 a new 7 meets index 1 and lands there, and is taken after both older ones.
    // Ties decide which of several equal ways is found, so this is part of the answer.
    const auto insert = [&](int m) {
        int lo = 0;
        int hi = static_cast<int>(open.size()) - 1;
        while (lo <= hi) {
            const int mid = lo + (hi - lo) / 2;
            const int other = open[static_cast<std::size_t>(mid)];
            // The order of these float operations matters too, as another order can round
            // differently and turn a tie into a difference.
            const float difference = at(g, m) + at(h, m) - at(g, other) - at(h, other);
            if (difference < 0) {
                lo = mid + 1;
            } else if (difference > 0) {
                hi = mid - 1;
            } else {
                lo = mid;
                break;
            }
        }
        open.insert(open.begin() + lo, m);
    };
    for (int i = 1; !open.empty(); ++i) {
        const int node = open.back();
        open.pop_back();
        at(state, node) = 2;
        // Counts expansions: with a limit of 5 the sixth node taken from the list ends the search.
        if (i > maxTimes) return std::nullopt;
        for (const CDirection d : kAllDirections) {
            const int n = grid.NeighboringGridIndexInMap(node, d);
            // A negative index is a neighbour off the map. The start's own block value is not
            // looked at here, so callers have to check it.
            if (n < 0 || grid.GetBlockValueByGridIndex(n) == kGridBlocked) continue;
            const float cost = at(g, node) + grid.GetNeighboringGridGv(d);
            // The search ends when the goal is first seen as a neighbour, not when it would be
            // taken from the list. A cheaper way found later does not count, and the finder must
            // stop at the same moment.
            if (n == end) {
                std::vector<IVec2> wayPoints{grid.GetGridCenterPositionByGridIndex(end)};
                IVec2 prev(0);
                for (int p = node; p != -1; p = at(parent, p)) {
                    const IVec2 c = grid.GetGridCenterPositionByGridIndex(p);
                    const IVec2 dir = c - wayPoints.back();
                    // While the direction stays the same, the last point moves along in place of a
                    // new one: from 0 by way of 64 to 128 on one line leaves 0 and 128. The first
                    // leg has no earlier direction, and the zero in prev would match everything,
                    // hence the size check.
                    if (wayPoints.size() > 1 && prev.x * dir.y == prev.y * dir.x) {
                        wayPoints.back() = c;
                    } else {
                        wayPoints.push_back(c);
                        prev = dir;
                    }
                }
                return wayPoints;
            }
            // An expanded cell is not opened again, and an open one changes only for a strictly
            // lower cost, so the earlier parent wins a tie.
            if (at(state, n) == 2 || (at(state, n) == 1 && at(g, n) <= cost)) continue;
            // The entry has to leave before its cost changes, or the list would hold the cell
            // twice and no longer be sorted.
            if (at(state, n) == 1) open.erase(std::find(open.begin(), open.end(), n));
            // The estimate depends only on the cell and the goal, so it is worked out once.
            if (at(state, n) == 0) at(h, n) = grid.ValuationDistance(n, end);
            at(state, n) = 1;
            at(parent, n) = node;
            at(g, n) = cost;
            // Comes last because the insertion compares the costs written just above.
            insert(n);
        }
    }
    return std::nullopt;
}

TEST(TNAStarPathFinderTest, FindsTheSameWaysAsThePlainSearch) {
    constexpr int kLimit = 3000;
    // One finder made for 10 by 10 cells serves all the rounds, so its nodes must grow and be
    // reused across maps of different sizes.
    TNAStarPathFinder finder(10, 10, kLimit);
    engine::Random::Seed(3);
    int found = 0;
    for (int round = 0; round < 60; ++round) {
        const int cols = engine::Random::Range(20, 70);
        const int rows = engine::Random::Range(20, 140);
        const int rocks = engine::Random::Range(3, 40);
        std::vector<std::string> picture(static_cast<std::size_t>(rows), std::string(cols, '.'));
        for (auto& row : picture) {
            for (char& cell : row) cell = engine::Random::Range(0, 100) < rocks ? '#' : '.';
        }
        // Tiles of other shapes give other ties.
        const int width = round % 3 == 0 ? 64 : round % 3 == 1 ? 96 : 70;
        const auto tilemap = TilemapOf(picture, width, width / 2);
        const auto& grid = StaggeredOf(*tilemap);
        for (int search = 0; search < 10; ++search) {
            const IVec2 start(engine::Random::Range(0, cols), engine::Random::Range(0, rows));
            const IVec2 end(engine::Random::Range(0, cols), engine::Random::Range(0, rows));
            // PlainSearch does not treat equal or blocked ends as FindPath does, so such draws are
            // left out.
            if (start == end || grid.GetBlockValue(start.x, start.y) == kGridBlocked ||
                grid.GetBlockValue(end.x, end.y) == kGridBlocked) {
                continue;
            }
            const auto expected = PlainSearch(grid, start, end, kLimit);
            std::vector<IVec2> wayPoints;
            // Needed before each CalculatePath: the new version is what makes the nodes of earlier
            // searches count as unseen.
            finder.UpgradeDataVersion();
            const bool isFound = finder.CalculatePath(start.x + start.y * cols, end.x + end.y * cols, grid, wayPoints);
            ASSERT_EQ(isFound, expected.has_value()) << "round " << round << " search " << search;
            if (!isFound) continue;
            ++found;
            ASSERT_EQ(wayPoints, *expected) << "round " << round << " search " << search;
        }
    }
    // Guards against draws so crowded that hardly any search compares way points.
    EXPECT_GT(found, 200);
}

TEST(TNAStarPathFinderTest, ASearchStopsAfterItsExpansionLimit) {
    const auto tilemap = OpenTilemap(40, 40);
    const auto& grid = *tilemap->Navigation();
    const std::int32_t start = 0;
    const std::int32_t end = 39 + 39 * 40;
    std::vector<IVec2> wayPoints;

    TNAStarPathFinder generous(40, 40, 1000);
    generous.UpgradeDataVersion();
    ASSERT_TRUE(generous.CalculatePath(start, end, grid, wayPoints));

    TNAStarPathFinder strict(40, 40, 5);
    // A step crosses at most one column and the goal is 39 columns away, so five expansions cannot
    // reach it.
    strict.UpgradeDataVersion();
    std::vector<IVec2> none;
    EXPECT_FALSE(strict.CalculatePath(start, end, grid, none));
    EXPECT_TRUE(none.empty());
}

TEST(TNAStarPathFinderTest, NodesGrowForLargerMapsAndStaleNodesStayOutOfLaterSearches) {
    const auto tilemap = TilemapOf({
        "........",
        "..####..",
        "........",
        "........",
        "..####..",
        "........",
    });
    const auto& grid = *tilemap->Navigation();
    // Room for 4 nodes on a map of 8 * 6 = 48 cells; the start's index is 18 and the end's 45.
    TNAStarPathFinder finder(2, 2, 1000);
    std::vector<IVec2> first;
    finder.UpgradeDataVersion();
    ASSERT_TRUE(finder.CalculatePath(2 + 2 * 8, 5 + 5 * 8, grid, first));
    EXPECT_GE(finder.NodeCapacity(), 48U);

    // The counter comes round to the first search's version again, and the nodes that search wrote must not count.
    for (int i = 0; i < TNAStarPathFinder::kMaxDataVersion; ++i) finder.UpgradeDataVersion();
    // The first search ran at version 1, and kMaxDataVersion more upgrades lead back to it. Its
    // nodes would then look current, so they have to be reset on the way round.
    EXPECT_EQ(finder.DataVersion(), 1);
    std::vector<IVec2> again;
    ASSERT_TRUE(finder.CalculatePath(2 + 2 * 8, 5 + 5 * 8, grid, again));
    EXPECT_EQ(again, first);
}

}  // namespace
}  // namespace game
