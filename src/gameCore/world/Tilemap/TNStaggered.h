#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "gameCore/world/Tilemap/ITilemapNavigation.h"

namespace game {

class GameTilemap;

/// The navigation of staggered diamonds: odd rows sit half a tile to the left of even ones, and neighbouring rows are
/// half a tile height apart, so a cell's Up neighbour is two rows up in the same column.
class TNStaggered final : public ITilemapNavigation {
public:
    /// Offsets (Δcol, Δrow) of the neighbours of a cell on an odd or an even row, by direction.
    static constexpr std::array<engine::IVec2, kDirectionCount> v_odd_range{{
        {0, 2},
        {-1, 1},
        {-1, 0},
        {-1, -1},
        {0, -2},
        {0, -1},
        {1, 0},
        {0, 1},
    }};
    static constexpr std::array<engine::IVec2, kDirectionCount> v_even_range{{
        {0, 2},
        {0, 1},
        {-1, 0},
        {0, -1},
        {0, -2},
        {1, -1},
        {1, 0},
        {1, 1},
    }};
    /// The most cells a map may have, and the most pixels it may measure either way.
    static constexpr std::int64_t kMaxGridCount = std::int64_t{1} << 26;
    static constexpr std::int64_t kMaxPixels = std::int64_t{1} << 24;

    /// Why a map's counts and sizes cannot make a grid, or none when they can.
    static std::optional<std::string> CheckSizes(const GameTilemap& tilemap);

    /// Keeps a reference to the map's block bytes, which must outlive it. Raises a data Error when CheckSizes fails.
    explicit TNStaggered(const GameTilemap& tilemap);

    RectInt GetMapAreaRange() const override;
    engine::IVec2 LocateGrid(float px, float py) const override;
    engine::IVec2 LocateNeighboringGrid(engine::IVec2 grid, CDirection d) const override;
    std::int32_t LocateNeighboringGridIndex(std::int32_t gridIndex, CDirection d) const override;
    std::int32_t NeighboringGridIndexInMap(std::int32_t gridIndex, CDirection d) const override;
    void GetWalkableNeighbours(std::int32_t gridIndex,
                               std::span<std::int32_t, kDirectionCount> neighbours) const override;
    void GetNeighboursInMap(std::int32_t gridIndex, std::span<std::int32_t, kDirectionCount> neighbours) const override;
    std::int32_t GridCount() const override { return colsCount * rowsCount; }
    std::uint8_t GetBlockValueByGridIndex(std::int32_t gridIndex) const override;
    std::uint8_t GetBlockValue(std::int32_t col, std::int32_t row) const override;
    TilemapGrid GetGrid(float px, float py) const override;
    int GetGridOutline(const TilemapGrid& g, std::span<engine::Vec3, 4> results) const override;
    TilemapGrid GetGrid(const TilemapGrid& g, CDirection d) const override;
    engine::IVec2 GetGridCenterPositionByGridIndex(std::int32_t gridIndex) const override;
    engine::IVec2 GetGridCenterPosition(engine::IVec2 grid) const override;
    bool Raycast(engine::Vec2 position, engine::Vec2 direction, float distance,
                 TilemapGridHitInfo& hitResult) const override;
    void ForeachGrid(const GridVisitor& func) const override;
    bool FindPath(engine::IVec2 startGrid, engine::IVec2 endGrid, std::vector<engine::IVec2>& wayPoints) const override;
    bool SamplePosition(engine::IVec2 grid, engine::IVec2& hitGrid, float distance) const override;
    float ValuationDistance(std::int32_t grid1Index, std::int32_t grid2Index) const override;
    float GetNeighboringGridGv(CDirection d) const override;
    /// Only with tiles of even width and height: else a cell's centre rounds differently on odd and even rows.
    std::optional<std::array<engine::IVec2, kDirectionCount>> NeighbourCentreSteps() const override;

    /// The direction from one cell to its neighbour; None when they are no neighbours.
    CDirection GetGridAdjacentDirection(const TilemapGrid& g1, const TilemapGrid& g2) const;

    std::int32_t ColsCount() const { return colsCount; }
    std::int32_t RowsCount() const { return rowsCount; }

private:
    struct Segment {
        engine::Vec2 start;
        engine::Vec2 end;
    };

    static const std::array<engine::IVec2, kDirectionCount>& RangeOf(std::int32_t row) {
        return (row & 1) != 0 ? v_odd_range : v_even_range;
    }
    bool IsInside(std::int32_t col, std::int32_t row) const {
        return col >= 0 && row >= 0 && col < colsCount && row < rowsCount;
    }
    bool IsBlocked(engine::IVec2 grid) const { return GetBlockValue(grid.x, grid.y) == kGridBlocked; }
    /// The block byte of an index inside the map, and blocked should the map's bytes have been cut short since.
    std::uint8_t BlockAt(std::int32_t gridIndex) const;
    /// The cell under a point, from the half-tile rectangle, with its centre when asked.
    engine::IVec2 Locate(float px, float py, engine::Vec2* center) const;
    TilemapGrid MakeGrid(engine::IVec2 grid) const;
    /// The neighbours in the map, and of those only the walkable ones when `kWalkable`.
    template <bool kWalkable>
    void Neighbours(std::int32_t gridIndex, std::span<std::int32_t, kDirectionCount> neighbours) const;
    /// The cell of an index; below 0 it lies on a row below the map.
    engine::IVec2 CellOf(std::int32_t gridIndex) const;

    // The sides of a cell with that centre, running clockwise around it.
    Segment SideLT(engine::Vec2 c) const { return {{c.x - tw_half, c.y}, {c.x, c.y + th_half}}; }
    Segment SideTR(engine::Vec2 c) const { return {{c.x, c.y + th_half}, {c.x + tw_half, c.y}}; }
    Segment SideRB(engine::Vec2 c) const { return {{c.x + tw_half, c.y}, {c.x, c.y - th_half}}; }
    Segment SideBL(engine::Vec2 c) const { return {{c.x, c.y - th_half}, {c.x - tw_half, c.y}}; }

    const GameTilemap& mapdata;
    std::int32_t colsCount;
    std::int32_t rowsCount;
    std::int32_t tileWidth;
    std::int32_t tileHeight;
    std::int32_t mapWidth;
    std::int32_t mapHeight;
    double colsReciprocal;
    float tw_half;
    float th_half;
    float tw_half_reciprocal;
    float th_half_reciprocal;
    float slope;
    std::array<float, kDirectionCount> directionWeight;
    /// The index steps to the neighbours of a cell on an even and on an odd row, where they lie in the map.
    std::array<std::array<std::int32_t, kDirectionCount>, 2> indexSteps{};
};

inline engine::IVec2 TNStaggered::CellOf(std::int32_t gridIndex) const {
    // A multiplication in place of the division, which the searches do for every cell they look at. The quotient may
    // be one off, which the remainder shows.
    auto row = static_cast<std::int32_t>(static_cast<double>(gridIndex) * colsReciprocal);
    std::int32_t col = gridIndex - row * colsCount;
    if (col < 0) {
        --row;
        col += colsCount;
    } else if (col >= colsCount) {
        ++row;
        col -= colsCount;
    }
    return {col, row};
}

inline engine::IVec2 TNStaggered::GetGridCenterPositionByGridIndex(std::int32_t gridIndex) const {
    return GetGridCenterPosition(CellOf(gridIndex));
}

inline engine::IVec2 TNStaggered::GetGridCenterPosition(engine::IVec2 grid) const {
    // Wide, so that a cell far outside the map gives some centre rather than an overflow.
    const std::int64_t shift = (grid.y & 1) != 0 ? static_cast<std::int64_t>(tw_half) : tileWidth;
    const std::int64_t x = std::int64_t{grid.x} * tileWidth + shift;
    const std::int64_t y = std::int64_t{grid.y} * tileHeight / 2;
    return {static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
}

}  // namespace game
