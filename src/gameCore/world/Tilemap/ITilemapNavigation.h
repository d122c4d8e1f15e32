#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "gameCore/world/CDirection.h"
#include "gameCore/world/Tilemap/TilemapGrid.h"
#include "gameCore/world/Tilemap/TilemapGridHitInfo.h"

namespace game {

/// A rectangle in whole pixels; (x, y) is its bottom-left corner.
struct RectInt {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;

    bool operator==(const RectInt&) const = default;
};

/// How units find their way over a map's cells. Everything is in pixels of the grid, with x to the right, y up and
/// row 0 at the bottom; a cell is (column, row) and its index is column + row × columns. Cells outside the map are
/// blocked.
class ITilemapNavigation {
public:
    using GridVisitor = std::function<bool(const TilemapGrid&)>;

    virtual ~ITilemapNavigation() = default;

    /// From (0, 0) to the map's width and height.
    virtual RectInt GetMapAreaRange() const = 0;
    /// The cell under the point, which may lie outside the map. A point that is not finite is outside.
    virtual engine::IVec2 LocateGrid(float px, float py) const = 0;
    /// None gives the cell itself.
    virtual engine::IVec2 LocateNeighboringGrid(engine::IVec2 grid, CDirection d) const = 0;
    /// By index arithmetic alone, so a step past the left or right edge lands on another row.
    virtual std::int32_t LocateNeighboringGridIndex(std::int32_t gridIndex, CDirection d) const = 0;
    /// The neighbour's index, or -1 when the neighbour lies outside the map.
    virtual std::int32_t NeighboringGridIndexInMap(std::int32_t gridIndex, CDirection d) const = 0;
    /// By direction, the index of each neighbour that lies in the map and is not blocked, else -1.
    virtual void GetWalkableNeighbours(std::int32_t gridIndex,
                                       std::span<std::int32_t, kDirectionCount> neighbours) const = 0;
    /// The same for the neighbours that lie in the map, blocked or not; none when the map's block bytes no longer
    /// cover it.
    virtual void GetNeighboursInMap(std::int32_t gridIndex,
                                    std::span<std::int32_t, kDirectionCount> neighbours) const = 0;
    /// The number of cells, and so one more than the highest index.
    virtual std::int32_t GridCount() const = 0;
    /// Blocked for an index outside the map.
    virtual std::uint8_t GetBlockValueByGridIndex(std::int32_t gridIndex) const = 0;
    virtual std::uint8_t GetBlockValue(std::int32_t col, std::int32_t row) const = 0;
    /// The cell under the point with its centre and block value.
    virtual TilemapGrid GetGrid(float px, float py) const = 0;
    /// The corners of the cell in world units, bottom, left, top and right; gives their number.
    virtual int GetGridOutline(const TilemapGrid& g, std::span<engine::Vec3, 4> results) const = 0;
    /// The neighbour with its centre and block value; None gives the cell itself.
    virtual TilemapGrid GetGrid(const TilemapGrid& g, CDirection d) const = 0;
    virtual engine::IVec2 GetGridCenterPositionByGridIndex(std::int32_t gridIndex) const = 0;
    virtual engine::IVec2 GetGridCenterPosition(engine::IVec2 grid) const = 0;
    /// True when the ray meets a blocked cell within the distance, which when not above 0 reaches across the map. A
    /// ray through a corner passes between the two cells beside it unless both are blocked. The direction is taken as
    /// it is: pass a unit vector.
    virtual bool Raycast(engine::Vec2 position, engine::Vec2 direction, float distance,
                         TilemapGridHitInfo& hitResult) const = 0;
    /// Row by row from the bottom, left to right within a row, until the visitor gives false.
    virtual void ForeachGrid(const GridVisitor& func) const = 0;
    /// The turning points of a way from the start cell to the end cell, as cell centres from the end back to the
    /// start. A start that equals the end gives its one centre, even on a blocked cell.
    virtual bool FindPath(engine::IVec2 startGrid, engine::IVec2 endGrid,
                          std::vector<engine::IVec2>& wayPoints) const = 0;
    /// The cell itself when it can be walked on, else the nearest such cell within the distance that shares neither
    /// its column nor its row; (0, 0) and false when there is none.
    virtual bool SamplePosition(engine::IVec2 grid, engine::IVec2& hitGrid, float distance) const = 0;
    /// The estimate of the path finder: |Δx| + |Δy| of the two cells' centres.
    virtual float ValuationDistance(std::int32_t grid1Index, std::int32_t grid2Index) const = 0;
    /// The cost of one step in that direction.
    virtual float GetNeighboringGridGv(CDirection d) const = 0;
    /// By direction, the offset from a cell's centre to its neighbour's, where it is the same for every cell; none
    /// where it depends on the cell. The path finder then estimates a neighbour from the cell that it expands.
    virtual std::optional<std::array<engine::IVec2, kDirectionCount>> NeighbourCentreSteps() const = 0;
};

}  // namespace game
