/*
 * Maps pixel points to cells of a staggered diamond grid and back, and answers neighbour, block,
 * ray and path queries on it. The constructor checks the map and derives the sizes, reciprocals
 * and index steps once; the queries only read them, while block bytes are read live from the
 * referenced map. Cells travel either as (col, row) or as the index col + row * colsCount, and
 * neighbour offsets depend on the parity of the row. A cell outside the map counts as blocked,
 * which is what ends rays and rejects path ends without separate bounds tests.
 */
#include "gameCore/world/Tilemap/TNStaggered.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "gameCore/world/Tilemap/GameTilemap.h"
#include "gameCore/world/Tilemap/TNAStarPathFinder.h"
#include "sulo.CoreModule/Error.h"

namespace game {
namespace {

using engine::IVec2;
using engine::Vec2;

/// Points this many pixels away lie far outside the largest map, in cells whose centres still fit an int.
constexpr float kLocateLimit = 1 << 26;
/// Far outside every map.
constexpr IVec2 kOutside{-1, -1};

// Turns a direction into a table index. Values outside 0 to kDirectionCount - 1 give none, so
// callers return their input or a neutral result instead of reading past an offset table.
std::optional<std::size_t> IndexOf(CDirection d) {
    const auto value = static_cast<std::int32_t>(d);
    if (value < 0 || value >= static_cast<std::int32_t>(kDirectionCount)) return std::nullopt;
    return static_cast<std::size_t>(value);
}

}  // namespace

std::optional<std::string> TNStaggered::CheckSizes(const GameTilemap& tilemap) {
    if (tilemap.colsCount <= 0 || tilemap.rowsCount <= 0) return "a grid needs at least one column and one row";
    if (tilemap.tileWidth <= 0 || tilemap.tileHeight <= 0) return "a tile needs a width and a height";
    const std::int64_t cells = std::int64_t{tilemap.colsCount} * tilemap.rowsCount;
    if (cells > kMaxGridCount) return "the grid has too many cells";
    // The cell limit above already holds each count to 2^26, so adding one here cannot overflow an
    // int. That test has to stay first.
    if (std::int64_t{tilemap.tileWidth} * (tilemap.colsCount + 1) > kMaxPixels ||
        std::int64_t{tilemap.tileHeight} * (tilemap.rowsCount + 1) > kMaxPixels) {
        return "the grid is too large";
    }
    if (std::cmp_not_equal(tilemap.blockData.size(), cells)) return "the block data does not hold one byte per cell";
    return std::nullopt;
}

TNStaggered::TNStaggered(const GameTilemap& tilemap) : mapdata(tilemap) {
    // Thrown before any field is derived, so the reciprocals below never divide by zero and the
    // products fit their 32-bit fields.
    if (const auto problem = CheckSizes(tilemap)) throw sulo::Error(sulo::ErrorKind::Data, "Map grid: " + *problem);
    colsCount = tilemap.colsCount;
    rowsCount = tilemap.rowsCount;
    tileWidth = tilemap.tileWidth;
    tileHeight = tilemap.tileHeight;
    tw_half = static_cast<float>(tileWidth) * 0.5F;
    th_half = static_cast<float>(tileHeight) * 0.5F;
    tw_half_reciprocal = 1 / tw_half;
    th_half_reciprocal = 1 / th_half;
    slope = tw_half_reciprocal * th_half;
    // The length of a diamond's side, the cost of a diagonal step.
    const float edge = std::sqrt(th_half * th_half + tw_half * tw_half);
    // A double, since indexes run up to 2^26 and a float represents whole numbers exactly only up
    // to 2^24; CellOf can correct a quotient that is off by one, not by more.
    colsReciprocal = 1.0 / colsCount;
    mapWidth = tileWidth * colsCount;
    mapHeight = static_cast<std::int32_t>(th_half * static_cast<float>(rowsCount));
    const auto width = static_cast<float>(tileWidth);
    const auto height = static_cast<float>(tileHeight);
    // In direction order, counter-clockwise from Up: straight moves cost the full tile height or
    // width, diagonal ones the side length. Tiles of 64 by 32 give 32, about 35.8, 64, about 35.8,
    // and the same again.
    directionWeight = {height, edge, width, edge, height, edge, width, edge};
    for (std::int32_t parity = 0; parity < 2; ++parity) {
        for (std::size_t d = 0; d < kDirectionCount; ++d) {
            const IVec2 offset = RangeOf(parity)[d];
            // With 10 columns the second direction is (0, 1) on an even row, a step of 10, but
            // (-1, 1) on an odd row, a step of 9. Hence one table per parity.
            indexSteps[static_cast<std::size_t>(parity)][d] = offset.x + offset.y * colsCount;
        }
    }
}

RectInt TNStaggered::GetMapAreaRange() const {
    return {0, 0, mapWidth, mapHeight};
}

IVec2 TNStaggered::Locate(float px, float py, Vec2* center) const {
    // Written as a negated "less than" so that NaN is turned away too; converting NaN or a huge
    // float to an int below would be undefined.
    if (!(std::abs(px) < kLocateLimit && std::abs(py) < kLocateLimit)) {
        if (center) *center = GetGridCenterPosition(kOutside);
        return kOutside;
    }
    const float cf = px * tw_half_reciprocal;
    const float rf = py * th_half_reciprocal;
    const auto c = static_cast<std::int32_t>(cf);
    const auto r = static_cast<std::int32_t>(rf);
    const auto fc = static_cast<float>(c);
    const auto fr = static_cast<float>(r);

    // Each half-tile rectangle holds parts of two diamonds, split by one of its diagonals.
    IVec2 upper;
    IVec2 lower;
    Vec2 upperCenter;
    Vec2 lowerCenter;
    float lineY = 0;
    // When c and r have the same parity the dividing line falls to the right, otherwise it rises.
    // With 64 by 32 tiles the point (30, 10) has c = r = 0 and lineY = (32 - 30) * 0.5 = 1, so it
    // belongs to the upper cell (0, 1), centred on (32, 16). The point (40, 3) has c = 1, r = 0
    // and lineY = 4, so it belongs to the lower cell (0, 0), centred on (64, 0).
    if (((c ^ r) & 1) == 0) {
        lineY = th_half * fr + (tw_half * (fc + 1) - px) * slope;
        upper = {c >> 1, r + 1};
        lower = {(c - 1) >> 1, r};
        upperCenter = {tw_half * (fc + 1), th_half * (fr + 1)};
        lowerCenter = {tw_half * fc, th_half * fr};
    } else {
        lineY = th_half * fr + (px - tw_half * fc) * slope;
        upper = {(c - 1) >> 1, r + 1};
        lower = {c >> 1, r};
        upperCenter = {tw_half * fc, th_half * (fr + 1)};
        lowerCenter = {tw_half * (fc + 1), th_half * fr};
    }
    // On the line itself the upper cell wins, unless only it is blocked.
    const bool isUpper = py > lineY || (py == lineY && !(IsBlocked(upper) && !IsBlocked(lower)));
    if (center) *center = isUpper ? upperCenter : lowerCenter;
    return isUpper ? upper : lower;
}

IVec2 TNStaggered::LocateGrid(float px, float py) const {
    return Locate(px, py, nullptr);
}

IVec2 TNStaggered::LocateNeighboringGrid(IVec2 grid, CDirection d) const {
    const auto index = IndexOf(d);
    if (!index) return grid;
    return grid + RangeOf(grid.y)[*index];
}

// Pure index arithmetic with no test against the map: Left of column 0 yields the last cell of the
// row below. NeighboringGridIndexInMap gives -1 in that case.
std::int32_t TNStaggered::LocateNeighboringGridIndex(std::int32_t gridIndex, CDirection d) const {
    const auto index = IndexOf(d);
    if (!index) return gridIndex;
    const IVec2 cell = CellOf(gridIndex);
    const IVec2 offset = RangeOf(cell.y)[*index];
    return cell.x + offset.x + colsCount * (cell.y + offset.y);
}

std::int32_t TNStaggered::NeighboringGridIndexInMap(std::int32_t gridIndex, CDirection d) const {
    if (gridIndex < 0 || gridIndex >= GridCount()) return -1;
    const IVec2 next = LocateNeighboringGrid(CellOf(gridIndex), d);
    return IsInside(next.x, next.y) ? next.x + colsCount * next.y : -1;
}

void TNStaggered::GetWalkableNeighbours(std::int32_t gridIndex,
                                        std::span<std::int32_t, kDirectionCount> neighbours) const {
    Neighbours<true>(gridIndex, neighbours);
}

void TNStaggered::GetNeighboursInMap(std::int32_t gridIndex,
                                     std::span<std::int32_t, kDirectionCount> neighbours) const {
    Neighbours<false>(gridIndex, neighbours);
}

template <bool kWalkable>
void TNStaggered::Neighbours(std::int32_t gridIndex, std::span<std::int32_t, kDirectionCount> neighbours) const {
    // The size test covers block data that has shrunk since construction, because the loops below
    // read `blocks` without going through BlockAt.
    if (gridIndex < 0 || gridIndex >= GridCount() || std::cmp_less(mapdata.blockData.size(), GridCount())) {
        std::ranges::fill(neighbours, -1);
        return;
    }
    const std::uint8_t* blocks = mapdata.blockData.data();
    // Without kWalkable the test is true at once and no byte is read.
    const auto isOpen = [blocks](std::int32_t index) { return !kWalkable || blocks[index] != kGridBlocked; };
    const IVec2 cell = CellOf(gridIndex);
    // Two rows and a column in from the edges every neighbour lies in the map, a fixed step of index away: the path
    // finder asks this for every cell that it expands, and nearly all of them lie there.
    if (cell.x > 0 && cell.x < colsCount - 1 && cell.y > 1 && cell.y < rowsCount - 2) {
        const auto& steps = indexSteps[static_cast<std::size_t>(cell.y & 1)];
        for (std::size_t d = 0; d < kDirectionCount; ++d) {
            const std::int32_t index = gridIndex + steps[d];
            neighbours[d] = isOpen(index) ? index : -1;
        }
        return;
    }
    const auto& range = RangeOf(cell.y);
    for (std::size_t d = 0; d < kDirectionCount; ++d) {
        const IVec2 next = cell + range[d];
        const std::int32_t index = next.x + colsCount * next.y;
        // IsInside must come first: for a cell off the map `index` may be out of range or name a
        // cell on another row, and isOpen would read it.
        neighbours[d] = IsInside(next.x, next.y) && isOpen(index) ? index : -1;
    }
}

std::uint8_t TNStaggered::BlockAt(std::int32_t gridIndex) const {
    // A negative index turns into a huge unsigned one and fails the size test as well.
    const auto index = static_cast<std::size_t>(gridIndex);
    return index < mapdata.blockData.size() ? mapdata.blockData[index] : kGridBlocked;
}

std::uint8_t TNStaggered::GetBlockValueByGridIndex(std::int32_t gridIndex) const {
    if (gridIndex < 0 || gridIndex >= GridCount()) return kGridBlocked;
    return BlockAt(gridIndex);
}

// The column and row are tested separately, since a column past the edge would still give a valid
// index on the next row.
std::uint8_t TNStaggered::GetBlockValue(std::int32_t col, std::int32_t row) const {
    if (!IsInside(col, row)) return kGridBlocked;
    return BlockAt(col + row * colsCount);
}

// Starts from whole-pixel centres. The lookup by point keeps the fraction: with a tile width of 5,
// cell (0, 1) is centred on x = 2 here and on 2.5 there.
TilemapGrid TNStaggered::MakeGrid(IVec2 grid) const {
    const IVec2 center = GetGridCenterPosition(grid);
    return {grid.x, grid.y, static_cast<float>(center.x), static_cast<float>(center.y), GetBlockValue(grid.x, grid.y)};
}

TilemapGrid TNStaggered::GetGrid(float px, float py) const {
    Vec2 center;
    const IVec2 grid = Locate(px, py, &center);
    return {grid.x, grid.y, center.x, center.y, GetBlockValue(grid.x, grid.y)};
}

// Bottom, left, top and right corners, clockwise, scaled from pixels by kUnitsPerPixel. Only the
// centre of `g` is used, so the cell need not lie in the map.
int TNStaggered::GetGridOutline(const TilemapGrid& g, std::span<engine::Vec3, 4> results) const {
    constexpr float kUnits = GameTilemap::kUnitsPerPixel;
    const float x = g.center_x;
    const float y = g.center_y;
    results[0] = engine::Vec3(x, y - th_half, 0) * kUnits;
    results[1] = engine::Vec3(x - tw_half, y, 0) * kUnits;
    results[2] = engine::Vec3(x, y + th_half, 0) * kUnits;
    results[3] = engine::Vec3(x + tw_half, y, 0) * kUnits;
    return static_cast<int>(results.size());
}

// Moves the centre of `g` by a fixed amount instead of recomputing it, so a fractional centre
// stays fractional. The entries of `moves` must keep the order of the offset tables.
TilemapGrid TNStaggered::GetGrid(const TilemapGrid& g, CDirection d) const {
    const auto index = IndexOf(d);
    if (!index) return g;
    const auto width = static_cast<float>(tileWidth);
    const auto height = static_cast<float>(tileHeight);
    const std::array<Vec2, kDirectionCount> moves{{
        {0, height},
        {-tw_half, th_half},
        {-width, 0},
        {-tw_half, -th_half},
        {0, -height},
        {tw_half, -th_half},
        {width, 0},
        {tw_half, th_half},
    }};
    const IVec2 grid = g.Cell() + RangeOf(g.row)[*index];
    const Vec2 center = g.Center() + moves[*index];
    return {grid.x, grid.y, center.x, center.y, GetBlockValue(grid.x, grid.y)};
}

// The parity of the first cell selects the table: from (4, 3) to (3, 4) the delta (-1, 1) is a
// neighbour, but from (4, 2) to (3, 3) the same delta is not. Two equal cells give None.
CDirection TNStaggered::GetGridAdjacentDirection(const TilemapGrid& g1, const TilemapGrid& g2) const {
    const IVec2 delta = g2.Cell() - g1.Cell();
    const auto& range = RangeOf(g1.row);
    for (std::size_t d = 0; d < range.size(); ++d) {
        if (range[d] == delta) return static_cast<CDirection>(d);
    }
    return CDirection::None;
}

bool TNStaggered::Raycast(Vec2 position, Vec2 direction, float distance, TilemapGridHitInfo& hitResult) const {
    hitResult = {};
    const IVec2 startGrid = LocateGrid(position.x, position.y);
    // A start on a blocked cell, or off the map, is a hit at the start itself, with both edge ends
    // collapsed onto that point.
    if (IsBlocked(startGrid)) {
        hitResult.gridPosition = startGrid;
        hitResult.hitPosition = hitResult.edgeStart = hitResult.edgeEnd = position;
        return true;
    }
    const float length = glm::length(direction);
    if (!(length > 0) || !std::isfinite(length)) return false;
    // Any ray that starts inside leaves the map within its width and height, and outside is blocked.
    const float across = static_cast<float>(mapWidth + mapHeight) / length;
    // `t` and `distance` count lengths of `direction`, which need not be a unit vector. A distance
    // that is zero, negative or NaN means as far as the map reaches.
    if (!(distance > 0) || distance > across) distance = across;

    // Measured in half tiles and turned by 45 degrees, the diamonds are the squares of a plain grid whose centres lie
    // on whole (u, v), and whose sides are crossed one at a time. A ray that crosses a u side steps to a diagonal
    // neighbour; one that meets a corner, where both sides are crossed at once, steps straight on.
    const auto toUV = [this](Vec2 point) {
        const Vec2 xy(point.x * tw_half_reciprocal, point.y * th_half_reciprocal);
        return Vec2(xy.x + xy.y, xy.x - xy.y) * 0.5F;
    };
    const Vec2 startUV = toUV(position);
    const Vec2 directionUV = toUV(direction);
    const std::int32_t rowParity = startGrid.y & 1;
    // Twice the centre column in half tiles. Cell (3, 5) gives x2 = 7 and uv = (6, 1); x2 and the
    // row share their parity, so both halves are exact.
    const std::int32_t x2 = 2 * startGrid.x + 2 - rowParity;
    IVec2 uv((x2 + startGrid.y) / 2, (x2 - startGrid.y) / 2);
    const IVec2 step(directionUV.x > 0 ? 1 : -1, directionUV.y > 0 ? 1 : -1);
    const auto firstCrossing = [](float from, std::int32_t cell, std::int32_t sign, float speed) {
        // A ray parallel to these sides never crosses them; infinity keeps this axis from being
        // the smaller one.
        if (speed == 0) return std::numeric_limits<float>::infinity();
        return (static_cast<float>(cell) + 0.5F * static_cast<float>(sign) - from) / speed;
    };
    Vec2 crossing(firstCrossing(startUV.x, uv.x, step.x, directionUV.x),
                  firstCrossing(startUV.y, uv.y, step.y, directionUV.y));
    const Vec2 interval(1 / std::abs(directionUV.x), 1 / std::abs(directionUV.y));

    const auto cellOf = [](IVec2 at) {
        const std::int32_t row = at.x - at.y;
        // The shift rounds down where a division would round towards zero: (0, 0) must become
        // column -1, outside the map, and not column 0.
        return IVec2((at.x + at.y - 1) >> 1, row);
    };
    const auto centerOf = [this](IVec2 at) {
        return Vec2(static_cast<float>(at.x + at.y) * tw_half, static_cast<float>(at.x - at.y) * th_half);
    };
    const auto hit = [&](IVec2 grid, const Segment& side, float t) {
        hitResult.gridPosition = grid;
        hitResult.edgeStart = side.start;
        hitResult.edgeEnd = side.end;
        hitResult.hitPosition = position + direction * t;
        return true;
    };

    while (true) {
        const float t = std::min(crossing.x, crossing.y);
        // Both crossing times only grow, so this test bounds the loop even when nothing is hit. It
        // precedes the block tests, so nothing beyond the distance is reported.
        if (!(t <= distance)) return false;
        const Vec2 c = centerOf(uv);
        if (crossing.x != crossing.y) {
            const bool isAlongU = crossing.x < crossing.y;
            const IVec2 next = isAlongU ? uv + IVec2(step.x, 0) : uv + IVec2(0, step.y);
            (isAlongU ? crossing.x : crossing.y) += isAlongU ? interval.x : interval.y;
            // A step up in u leaves through the top right side and one down through the bottom
            // left; in v they are the bottom right and the top left.
            const Segment side = isAlongU ? (step.x > 0 ? SideTR(c) : SideBL(c)) : (step.y > 0 ? SideRB(c) : SideLT(c));
            if (IsBlocked(cellOf(next))) return hit(cellOf(next), side, t);
            uv = next;
            continue;
        }

        // Through a corner: the far cell is entered unless the two cells beside the corner close the way.
        const IVec2 next = uv + step;
        const IVec2 beside = uv + IVec2(step.x, 0);
        const IVec2 besideToo = uv + IVec2(0, step.y);
        crossing += interval;
        const Vec2 c2 = centerOf(next);
        // The cell beside that comes first counter-clockwise, and the sides that it shares with both cells.
        Segment sideOfFrom;
        Segment sideOfTo;
        IVec2 first;
        if (step.x > 0 && step.y < 0) {  // Up
            first = besideToo;
            sideOfFrom = SideLT(c);
            sideOfTo = SideBL(c2);
        } else if (step.x < 0 && step.y < 0) {  // Left
            first = beside;
            sideOfFrom = SideBL(c);
            sideOfTo = SideRB(c2);
        } else if (step.x < 0) {  // Down
            first = besideToo;
            sideOfFrom = SideRB(c);
            sideOfTo = SideTR(c2);
        } else {  // Right
            first = beside;
            sideOfFrom = SideTR(c);
            sideOfTo = SideLT(c2);
        }
        // One open cell beside the corner is enough to let the ray through. This test comes before
        // that of the far cell, so a closed corner is reported on the near side.
        if (IsBlocked(cellOf(beside)) && IsBlocked(cellOf(besideToo))) return hit(cellOf(first), sideOfFrom, t);
        if (IsBlocked(cellOf(next))) return hit(cellOf(next), sideOfTo, t);
        uv = next;
    }
}

// Visits cells in index order, row by row, and stops as soon as the visitor returns false.
void TNStaggered::ForeachGrid(const GridVisitor& func) const {
    for (std::int32_t row = 0; row < rowsCount; ++row) {
        for (std::int32_t col = 0; col < colsCount; ++col) {
            if (!func(MakeGrid({col, row}))) return;
        }
    }
}

bool TNStaggered::FindPath(IVec2 startGrid, IVec2 endGrid, std::vector<IVec2>& wayPoints) const {
    wayPoints.clear();
    // Comes before the block test, so a path from a cell to itself succeeds even on a blocked cell
    // and holds just its centre.
    if (startGrid == endGrid) {
        wayPoints.push_back(GetGridCenterPosition(startGrid));
        return true;
    }
    if (IsBlocked(startGrid) || IsBlocked(endGrid)) return false;
    // Both ends are inside the map by now, so the indexes below are valid. The finder is a shared
    // instance, and its data version is raised before each search.
    auto& finder = TNAStarPathFinder::Instance();
    finder.UpgradeDataVersion();
    return finder.CalculatePath(startGrid.x + startGrid.y * colsCount, endGrid.x + endGrid.y * colsCount, *this,
                                wayPoints);
}

bool TNStaggered::SamplePosition(IVec2 grid, IVec2& hitGrid, float distance) const {
    if (!IsBlocked(grid)) {
        hitGrid = grid;
        return true;
    }
    hitGrid = IVec2(0);
    // Beyond the larger of the two counts every candidate lies outside the map.
    const auto reach = static_cast<float>(std::max(colsCount, rowsCount));
    // A distance of 150 with tiles 64 wide is 2.34, rounded to 2, so i and j run from 1 to 2.
    // Capping by `reach` also keeps the conversion to int in range.
    const float tiles = std::nearbyint(std::min(distance / static_cast<float>(tileWidth), reach));
    if (!(tiles >= 1)) return false;
    const auto n = static_cast<std::int32_t>(tiles) + 1;
    // The first open candidate wins, not the nearest: (1, 2) is tried in all four quadrants before
    // (2, 1).
    for (std::int32_t i = 1; i < n; ++i) {
        for (std::int32_t j = 1; j < n; ++j) {
            for (const IVec2 candidate :
                 {grid + IVec2(i, j), grid + IVec2(i, -j), grid + IVec2(-i, j), grid + IVec2(-i, -j)}) {
                if (!IsBlocked(candidate)) {
                    hitGrid = candidate;
                    return true;
                }
            }
        }
    }
    return false;
}

// Sum of the horizontal and vertical pixel distances between the centres; a diagonal neighbour on
// 64 by 32 tiles gives 32 + 16 = 48.
float TNStaggered::ValuationDistance(std::int32_t grid1Index, std::int32_t grid2Index) const {
    const IVec2 delta = GetGridCenterPositionByGridIndex(grid1Index) - GetGridCenterPositionByGridIndex(grid2Index);
    return static_cast<float>(std::abs(delta.x) + std::abs(delta.y));
}

std::optional<std::array<IVec2, kDirectionCount>> TNStaggered::NeighbourCentreSteps() const {
    // With a width of 5, centres lie at 5c + 5 on even rows and 5c + 2 on odd ones, so the same
    // diagonal step would be -3 from an even row and -2 from an odd one.
    if (tileWidth % 2 != 0 || tileHeight % 2 != 0) return std::nullopt;
    const std::int32_t halfWidth = tileWidth / 2;
    const std::int32_t halfHeight = tileHeight / 2;
    return std::array<IVec2, kDirectionCount>{{
        {0, tileHeight},
        {-halfWidth, halfHeight},
        {-tileWidth, 0},
        {-halfWidth, -halfHeight},
        {0, -tileHeight},
        {halfWidth, -halfHeight},
        {tileWidth, 0},
        {halfWidth, halfHeight},
    }};
}

float TNStaggered::GetNeighboringGridGv(CDirection d) const {
    const auto index = IndexOf(d);
    return index ? directionWeight[*index] : 0;
}

}  // namespace game
