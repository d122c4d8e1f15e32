/*
 * Checks the staggered grid of diamond cells: turning points into cells and back, block values in
 * and around the map, neighbours, the search for a free cell, and rays. Maps are drawn as text
 * with the highest row first, so row r of n stands in picture[n - 1 - r]; '.' is free and '#'
 * blocked. Where no tile size is given, a diamond is 64 wide and 32 high, rows lie 16 apart, and
 * even rows sit 32 further right than odd ones. A cell's index is col + row * columns.
 */
#include <cmath>
#include <limits>

#include "engine/base/Random.h"
#include "gameCore/support/TilemapPicture.h"
#include "gameCore/world/Tilemap/TNStaggered.h"

namespace game {
namespace {

using engine::IVec2;
using engine::Vec2;
using test::kAllDirections;
using test::OpenTilemap;
using test::StaggeredOf;
using test::TilemapOf;
using testing::ElementsAre;

TEST(TNStaggeredTest, EveryCellCentreLocatesItsOwnCell) {
    // 65 by 33 has halves that are not whole numbers, while centres are integers, so a centre can
    // be slightly off and must still fall in its own cell.
    for (const auto& [width, height] : {std::pair{64, 32}, std::pair{65, 33}, std::pair{96, 48}}) {
        const auto tilemap = OpenTilemap(7, 9, width, height);
        const auto& grid = StaggeredOf(*tilemap);
        grid.ForeachGrid([&](const TilemapGrid& g) {
            const IVec2 center = grid.GetGridCenterPosition(g.Cell());
            EXPECT_EQ(grid.LocateGrid(static_cast<float>(center.x), static_cast<float>(center.y)), g.Cell())
                << width << "x" << height << " cell " << g.col << "," << g.row;
            return true;
        });
    }
}

TEST(TNStaggeredTest, CentresAndTheMapAreaFollowTheStaggeredLayout) {
    const auto tilemap = OpenTilemap(10, 20);
    const auto& grid = StaggeredOf(*tilemap);
    EXPECT_EQ(grid.GetGridCenterPosition({0, 0}), IVec2(64, 0));
    EXPECT_EQ(grid.GetGridCenterPosition({0, 1}), IVec2(32, 16));
    // Even rows have their centres at x = 64 * col + 64 and odd rows at 64 * col + 32, with y = 16
    // * row. For (3, 4) that is 192 + 64 = 256 and 64.
    EXPECT_EQ(grid.GetGridCenterPosition({3, 4}), IVec2(256, 64));
    EXPECT_EQ(grid.GetGridCenterPositionByGridIndex(3 + 4 * 10), IVec2(256, 64));
    // The area is 10 * 64 by 20 * 16. It cuts through border cells: (9, 0) has its centre at (640,
    // 0), right on the area's corner.
    EXPECT_EQ(grid.GetMapAreaRange(), (RectInt{0, 0, 640, 320}));

    // The point is 6 left of and 4 below the centre (256, 64). Since 6/32 + 4/16 is less than 1,
    // it is inside that diamond, and the result carries the cell's centre, not the point asked
    // for.
    const TilemapGrid g = grid.GetGrid(250, 60);
    EXPECT_EQ(g, (TilemapGrid{3, 4, 256, 64, kGridFree}));
    std::array<engine::Vec3, 4> corners;
    EXPECT_EQ(grid.GetGridOutline(g, corners), 4);
    constexpr float kUnits = GameTilemap::kUnitsPerPixel;
    // The corners run bottom, left, top, right, and are scaled from pixels to world units.
    EXPECT_THAT(corners, ElementsAre(engine::Vec3(256, 48, 0) * kUnits, engine::Vec3(224, 64, 0) * kUnits,
                                     engine::Vec3(256, 80, 0) * kUnits, engine::Vec3(288, 64, 0) * kUnits));
}

TEST(TNStaggeredTest, APointOnTheDividingLineGoesUpUnlessOnlyTheUpperCellIsBlocked) {
    // (80, 40) lies on the diagonal between cell (1, 3) above and cell (0, 2) below.
    struct Case {
        char upper;
        char lower;
        IVec2 expected;
    };
    // The lower cell wins in just one of the four combinations, a blocked upper cell over a free
    // lower one. With both blocked the answer stays with the upper cell.
    for (const Case c :
         {Case{'.', '.', {1, 3}}, Case{'#', '.', {0, 2}}, Case{'#', '#', {1, 3}}, Case{'.', '#', {1, 3}}}) {
        std::vector<std::string> picture(5, "....");
        picture[4 - 3][1] = c.upper;
        picture[4 - 2][0] = c.lower;
        const auto tilemap = TilemapOf(picture);
        EXPECT_EQ(tilemap->Navigation()->LocateGrid(80, 40), c.expected) << c.upper << c.lower;
        // The lookup that returns a whole grid record must settle the tie the same way.
        EXPECT_EQ(tilemap->Navigation()->GetGrid(80, 40).Cell(), c.expected);
    }
}

TEST(TNStaggeredTest, EverythingOutsideTheMapIsBlocked) {
    const auto tilemap = TilemapOf({"a..", "..."});
    const auto& grid = *tilemap->Navigation();
    // The first text line is row 1, so the 'a' is cell (0, 1).
    EXPECT_EQ(grid.GetBlockValue(0, 1), kGridAlpha);
    EXPECT_EQ(grid.GetBlockValue(2, 1), kGridFree);
    for (const IVec2 outside : {IVec2(-1, 0), IVec2(3, 0), IVec2(0, 2), IVec2(0, -1)}) {
        EXPECT_EQ(grid.GetBlockValue(outside.x, outside.y), kGridBlocked) << outside.x << "," << outside.y;
    }
    // The map has 3 * 2 cells with indices 0 to 5, so -1 and 6 are the nearest ones outside.
    EXPECT_EQ(grid.GetBlockValueByGridIndex(-1), kGridBlocked);
    EXPECT_EQ(grid.GetBlockValueByGridIndex(6), kGridBlocked);
    EXPECT_EQ(grid.GetGrid(-500, 10).blockValue, kGridBlocked);

    constexpr float kInf = std::numeric_limits<float>::infinity();
    // Casting NaN, an infinity or 1e30 to int is undefined in C++, so such points need handling
    // before any cast. The test leaves open which cell they get, as long as it counts as blocked.
    for (const Vec2 odd : {Vec2(std::nanf(""), 10), Vec2(10, kInf), Vec2(-kInf, 10), Vec2(1e30F, 1e30F)}) {
        const IVec2 cell = grid.LocateGrid(odd.x, odd.y);
        EXPECT_EQ(grid.GetBlockValue(cell.x, cell.y), kGridBlocked);
        EXPECT_EQ(tilemap->GetBlockValue(odd), kGridBlocked);
    }
}

TEST(TNStaggeredTest, NeighboursFollowTheRowParity) {
    const auto tilemap = OpenTilemap(12, 12);
    const auto& grid = StaggeredOf(*tilemap);
    // The same direction changes the column or not depending on the row. From (5, 3), centred at x
    // = 352, up-left is (4, 4) at 320; from (5, 4), at 384, it is (5, 5) at 352.
    EXPECT_EQ(grid.LocateNeighboringGrid({5, 3}, CDirection::UpLeft), IVec2(4, 4));
    EXPECT_EQ(grid.LocateNeighboringGrid({5, 4}, CDirection::UpLeft), IVec2(5, 5));
    EXPECT_EQ(grid.LocateNeighboringGrid({5, 4}, CDirection::None), IVec2(5, 4));

    // Every neighbour is found again from its centre, by its index and by its direction.
    grid.ForeachGrid([&](const TilemapGrid& g) {
        for (const CDirection d : kAllDirections) {
            const TilemapGrid next = grid.GetGrid(g, d);
            EXPECT_EQ(next.Cell(), grid.LocateNeighboringGrid(g.Cell(), d));
            EXPECT_EQ(grid.LocateGrid(next.center_x, next.center_y), next.Cell());
            EXPECT_EQ(grid.GetGridAdjacentDirection(g, next), d);
            // Neighbours past the edge still have a cell and a centre, but they are blocked and
            // have no index in the map.
            const bool isInside = next.col >= 0 && next.row >= 0 && next.col < 12 && next.row < 12;
            EXPECT_EQ(next.blockValue, isInside ? kGridFree : kGridBlocked);
            EXPECT_EQ(grid.NeighboringGridIndexInMap(g.col + 12 * g.row, d), isInside ? next.col + 12 * next.row : -1);
            // Outside the map the index formula is not unique: (-1, 1) would give -1 + 12 = 11,
            // which is the index of (11, 0). So the unchecked lookup is compared for inside
            // neighbours alone.
            if (isInside) {
                EXPECT_EQ(grid.LocateNeighboringGridIndex(g.col + 12 * g.row, d), next.col + 12 * next.row);
            }
        }
        // Straight up skips a row, because the cells of the next row lie diagonally above.
        EXPECT_EQ(grid.GetGrid(g, CDirection::Up).Cell(), g.Cell() + IVec2(0, 2));
        return true;
    });
    EXPECT_EQ(grid.GetGridAdjacentDirection({5, 3}, {5, 6}), CDirection::None);
    // The cost of a step is the distance between the two centres: 32 for two rows, 64 for a full
    // column, and about 35.8 for a diagonal of 32 by 16.
    EXPECT_EQ(grid.GetNeighboringGridGv(CDirection::Up), 32);
    EXPECT_EQ(grid.GetNeighboringGridGv(CDirection::Right), 64);
    EXPECT_FLOAT_EQ(grid.GetNeighboringGridGv(CDirection::UpLeft), std::sqrt(32.0F * 32 + 16 * 16));
    // The estimate adds the distances along both axes instead of taking the straight line. The
    // centres (64, 0) and (256, 64) give 192 + 64 = 256, where the straight line would be about
    // 202.
    EXPECT_EQ(grid.ValuationDistance(0, 3 + 4 * 12), 192 + 64);
}

TEST(TNStaggeredTest, NeighbourCentresLieAFixedStepAwayOnlyWithEvenTiles) {
    struct Tile {
        int width;
        int height;
        bool isFixed;
    };
    // A fixed step needs both tile sizes to be even. With a height of 35, two rows rise by 35
    // together, which two equal whole steps cannot make, so no steps are offered.
    for (const Tile tile :
         {Tile{64, 32, true}, Tile{96, 48, true}, Tile{70, 35, false}, Tile{64, 33, false}, Tile{65, 32, false}}) {
        const auto tilemap = OpenTilemap(9, 9, tile.width, tile.height);
        const auto& grid = StaggeredOf(*tilemap);
        const auto steps = grid.NeighbourCentreSteps();
        ASSERT_EQ(steps.has_value(), tile.isFixed) << tile.width << "x" << tile.height;
        if (!steps) continue;
        for (std::int32_t index = 0; index < grid.GridCount(); ++index) {
            for (const CDirection d : kAllDirections) {
                const std::int32_t next = grid.NeighboringGridIndexInMap(index, d);
                // A negative index means that the neighbour is off the map, so there is no centre
                // to compare.
                if (next < 0) continue;
                EXPECT_EQ(grid.GetGridCenterPositionByGridIndex(next) - grid.GetGridCenterPositionByGridIndex(index),
                          (*steps)[static_cast<std::size_t>(d)])
                    << tile.width << "x" << tile.height << " cell " << index << " direction " << static_cast<int>(d);
            }
        }
    }
}

TEST(TNStaggeredTest, NeighboursInTheMapIncludeBlockedOnesAndWalkableOnesDoNot) {
    // Large enough that some cells lie two rows and a column in from every edge.
    const auto tilemap = TilemapOf({
        "#..#.##.",
        ".#...#.#",
        "..##...#",
        "#.#..#..",
        "...#.##.",
        ".#..#..#",
        "#.#...#.",
        "..#.#..#",
    });
    const auto& grid = StaggeredOf(*tilemap);
    // The loop starts one before the first index and ends one past the last; for those two, all
    // slots must be -1.
    for (std::int32_t index = -1; index <= grid.GridCount(); ++index) {
        // Slots are indexed by direction. They start at 0, which is a real cell index, so a slot
        // that was never written fails wherever 0 is not the right answer.
        std::array<std::int32_t, kDirectionCount> inMap{};
        std::array<std::int32_t, kDirectionCount> walkable{};
        grid.GetNeighboursInMap(index, inMap);
        grid.GetWalkableNeighbours(index, walkable);
        for (const CDirection d : kAllDirections) {
            const auto at = static_cast<std::size_t>(d);
            // Indices outside the map are answered here and not passed to the single lookup.
            const std::int32_t next =
                index < 0 || index >= grid.GridCount() ? -1 : grid.NeighboringGridIndexInMap(index, d);
            EXPECT_EQ(inMap[at], next) << "cell " << index << " direction " << at;
            const bool isWalkable = next >= 0 && grid.GetBlockValueByGridIndex(next) != kGridBlocked;
            EXPECT_EQ(walkable[at], isWalkable ? next : -1) << "cell " << index << " direction " << at;
        }
    }
}

TEST(TNStaggeredTest, SamplingLooksOnlyAtCellsOffTheStartsColumnAndRow) {
    // An odd starting value shows whether the call writes the result at all.
    IVec2 hit{7};
    const auto walled = TilemapOf({"#.#.#", "#####", "..#..", "#####", "#.#.#"});
    // A free start is its own answer, even with a distance of 0.
    EXPECT_TRUE(walled->Navigation()->SamplePosition({1, 2}, hit, 0));
    EXPECT_EQ(hit, IVec2(1, 2));
    // (2, 2) is blocked and its row is free, but one step off both ways everything is blocked.
    EXPECT_FALSE(walled->Navigation()->SamplePosition({2, 2}, hit, 64));
    // A failed search resets the result to (0, 0), so it does not keep the (1, 2) found before.
    EXPECT_EQ(hit, IVec2(0));
    // A distance of 64 allows one step and 128 two. The second step reaches the free cells of row
    // 4, and (3, 4), up and to the right, is found first.
    EXPECT_TRUE(walled->Navigation()->SamplePosition({2, 2}, hit, 64 * 2));
    EXPECT_EQ(hit, IVec2(3, 4));
    // The candidates come in the order (+, +), (+, -), (-, +), (-, -).
    const auto corners = TilemapOf({"#####", "#####", "#####", "#.#.#", "#####"});
    // The free cells are (1, 1) and (3, 1). (3, 3) is tried first but is blocked, then (3, 1)
    // comes before (1, 1).
    EXPECT_TRUE(corners->Navigation()->SamplePosition({2, 2}, hit, 64));
    EXPECT_EQ(hit, IVec2(3, 1));

    // None of these allows a full step, and NaN must count as too short as well.
    for (const float tooShort : {0.0F, 32.0F, -100.0F, std::nanf("")}) {
        EXPECT_FALSE(walled->Navigation()->SamplePosition({2, 2}, hit, tooShort)) << tooShort;
    }
    // Even without a limit the search must end.
    EXPECT_TRUE(walled->Navigation()->SamplePosition({2, 2}, hit, std::numeric_limits<float>::infinity()));
}

TEST(TNStaggeredTest, ARayFromABlockedCellStopsWhereItStarts) {
    const auto tilemap = TilemapOf({"...", ".#.", "..."});
    // The offset keeps the start inside the blocked cell but away from its centre, so a hit placed
    // at the centre would be noticed.
    const Vec2 start = engine::Vec2(tilemap->Navigation()->GetGridCenterPosition({1, 1})) + Vec2(3, 2);
    TilemapGridHitInfo hit;
    ASSERT_TRUE(tilemap->Navigation()->Raycast(start, {1, 0}, 500, hit));
    // There is no side to report, so all three points of the hit are the start itself.
    EXPECT_EQ(hit, (TilemapGridHitInfo{{1, 1}, start, start, start}));
}

TEST(TNStaggeredTest, ARayStopsAtTheSideOfTheFirstBlockedCellAndAtTheMapsEdge) {
    // Row 4 is blocked from column 3 on.
    const auto tilemap = TilemapOf({".......", "...####", ".......", ".......", ".......", "......."});
    const auto& grid = *tilemap->Navigation();
    const Vec2 start(64, 64);  // the centre of (0, 4)
    TilemapGridHitInfo hit;
    ASSERT_TRUE(grid.Raycast(start, {1, 0}, 1000, hit));
    EXPECT_EQ(hit.gridPosition, IVec2(3, 4));
    EXPECT_EQ(hit.edgeStart, Vec2(224, 64)) << "the left corner of (3, 4)";
    EXPECT_NEAR(hit.hitPosition.x, 224, 0.01);
    EXPECT_NEAR(hit.hitPosition.y, 64, 0.01);

    // The side is 224 - 64 = 160 away, so a ray of 100 falls short, and the earlier hit is
    // cleared.
    EXPECT_FALSE(grid.Raycast(start, {1, 0}, 100, hit));
    EXPECT_EQ(hit, TilemapGridHitInfo{});

    // Upwards there is nothing but the map's top edge, which a distance of 0 reaches. Straight up from an even row's
    // cell it meets the outside where the top row's diamonds leave a gap.
    ASSERT_TRUE(grid.Raycast(start, {0, 1}, 0, hit));
    // Row 5 is the top one, so (0, 6) is already outside. Its centre is (64, 96) and its bottom
    // corner lies at y = 96 - 16 = 80.
    EXPECT_EQ(hit.gridPosition, IVec2(0, 6));
    EXPECT_NEAR(hit.hitPosition.y, 80, 0.01);
    // This ray ends at y = 74, short of the edge.
    EXPECT_FALSE(grid.Raycast(start, {0, 1}, 10, hit));
    // Without a direction there is no hit, although a distance of 0 otherwise means no limit.
    EXPECT_FALSE(grid.Raycast(start, {0, 0}, 0, hit));
}

TEST(TNStaggeredTest, ARayThroughAPinchStopsAndOneThroughACornerGoesOn) {
    // Straight up from (2, 2) the ray passes the top corner that (2, 2) shares with (2, 3), (3, 3) and (2, 4).
    struct Case {
        char upLeft;
        char upRight;
        char up;
        bool isHit;
        IVec2 cell;
    };
    // Two blocked cells left and right of the corner close the gap, and the left one is reported.
    // One alone lets the ray pass, unless the cell above is blocked, which is then the one hit.
    for (const Case c :
         {Case{'#', '#', '.', true, {2, 3}}, Case{'#', '.', '.', false, {}}, Case{'.', '#', '.', false, {}},
          Case{'#', '.', '#', true, {2, 4}}, Case{'.', '.', '#', true, {2, 4}}}) {
        std::vector<std::string> picture(7, ".....");
        picture[6 - 3][2] = c.upLeft;
        picture[6 - 3][3] = c.upRight;
        picture[6 - 4][2] = c.up;
        const auto tilemap = TilemapOf(picture);
        const Vec2 start(tilemap->Navigation()->GetGridCenterPosition({2, 2}));
        TilemapGridHitInfo hit;
        // The corner is 16 above the start. A length of 40 goes 24 beyond it and ends inside (2,
        // 4), so nothing further up can affect the result.
        EXPECT_EQ(tilemap->Navigation()->Raycast(start, {0, 1}, 40, hit), c.isHit) << c.upLeft << c.upRight << c.up;
        if (!c.isHit) continue;
        EXPECT_EQ(hit.gridPosition, c.cell);
        EXPECT_NEAR(hit.hitPosition.x, start.x, 0.01);
        EXPECT_NEAR(hit.hitPosition.y, start.y + 16, 0.01);
    }
}

/// How far a point lies from the segment.
float DistanceToSegment(Vec2 point, Vec2 start, Vec2 end) {
    const Vec2 along = end - start;
    // f is the nearest point's place along the segment, held between 0 and 1 so that points beyond
    // an end are measured to that end. The segment must have a length, or this divides 0 by 0.
    const float f = std::clamp(glm::dot(point - start, along) / glm::dot(along, along), 0.0F, 1.0F);
    return glm::length(point - (start + along * f));
}

TEST(TNStaggeredTest, EveryRayHitLiesOnASideOfTheBlockedCellItNames) {
    constexpr int kCols = 24;
    constexpr int kRows = 48;
    engine::Random::Seed(7);
    std::vector<std::string> picture(kRows, std::string(kCols, '.'));
    for (auto& row : picture) {
        for (char& cell : row) cell = engine::Random::Range(0, 5) == 0 ? '#' : '.';
    }
    const auto tilemap = TilemapOf(picture);
    const auto& grid = StaggeredOf(*tilemap);

    int hits = 0;
    for (int i = 0; i < 3000; ++i) {
        // Some rays start at a centre and run along an axis, through the cells' corners, and some start at a corner
        // and run along the cells' sides.
        const bool isAligned = i % 8 == 0;
        // Multiples of 16 are also multiples of 8, so aligned rays take turns: one along the
        // sides, the next from a centre along an axis.
        const bool isAlongSides = i % 16 == 0;
        const TilemapGrid from =
            grid.GetGrid(engine::Random::Range(0.0F, kCols * 64.0F), engine::Random::Range(0.0F, kRows * 16.0F));
        // 16 below the centre is the cell's bottom corner. The last choice, 5 right and 3 down, is
        // inside the cell but on none of its axes.
        const Vec2 start = isAlongSides ? Vec2(from.center_x, from.center_y - 16)
                           : isAligned  ? from.Center()
                                        : Vec2(from.center_x + 5, from.center_y - 3);
        const float angle = isAligned ? static_cast<float>(engine::Random::Range(0, 3)) * 0.5F * 3.14159265F
                                      : engine::Random::Range(0.0F, 6.2831853F);
        // A side spans 32 by 16, hence the direction (2, 1).
        const Vec2 direction = isAlongSides ? glm::normalize(Vec2(2, 1)) : Vec2(std::cos(angle), std::sin(angle));
        TilemapGridHitInfo hit;
        if (!grid.Raycast(start, direction, 0, hit)) continue;
        ++hits;
        EXPECT_EQ(grid.GetBlockValue(hit.gridPosition.x, hit.gridPosition.y), kGridBlocked);
        // A ray that starts in a blocked cell has no side, only a single point, which
        // DistanceToSegment could not handle.
        if (hit.hitPosition == start) continue;
        const Vec2 center(grid.GetGridCenterPosition(hit.gridPosition));
        const Vec2 half(32, 16);
        for (const Vec2 corner : {hit.edgeStart, hit.edgeEnd}) {
            const Vec2 offset = glm::abs(corner - center);
            // A diamond's corners lie 32 to the left or right of its centre or 16 above or below
            // it, with no offset on the other axis.
            EXPECT_TRUE(offset == Vec2(half.x, 0) || offset == Vec2(0, half.y))
                << "ray " << i << ": " << corner.x << "," << corner.y << " is no corner of " << hit.gridPosition.x
                << "," << hit.gridPosition.y;
        }
        EXPECT_LT(DistanceToSegment(hit.hitPosition, hit.edgeStart, hit.edgeEnd), 0.05F) << "ray " << i;
        const Vec2 toHit = hit.hitPosition - start;
        // The direction has length 1, so this cross product is the distance of the hit from the
        // ray's line.
        EXPECT_LT(std::abs(toHit.x * direction.y - toHit.y * direction.x), 0.05F) << "ray " << i << " is off its line";
    }
    // Rays without a hit are skipped above, so this makes sure that enough of them were really
    // checked.
    EXPECT_GT(hits, 2000);
}

}  // namespace
}  // namespace game
