#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "gameCore/world/Tilemap/TilemapGrid.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

namespace game {

class GameTilemap;

/// The debug display of a map's block values: translucent diamonds over the cells of the kinds its level shows, and
/// the local player's planned path while it walks one. It draws in the grid's pixels, on a child of the grid's node,
/// over the map and its units but under their labels.
class GameTilemapBlockDraw : public engine::Component {
public:
    static inline const engine::Color32 kFreeColor{60, 220, 90, 70};
    static inline const engine::Color32 kAlphaColor{70, 140, 255, 110};
    static inline const engine::Color32 kBlockColor{235, 50, 40, 120};
    static inline const engine::Color32 kPathColor{255, 230, 40, 200};
    /// A cell's diamond is drawn this much smaller than the cell, so that neighbours stay apart.
    static constexpr float kCellScale = 0.9F;
    /// Pixels across the path's line.
    static constexpr float kPathWidth = 6;

    /// Level 1 shows the blocked cells, 2 the alpha cells too, 3 the free cells as well.
    void Init(GameTilemap& gtm, std::int32_t showLevel);
    /// Files the cell under its kind when that kind is shown. Always true, so that a walk goes on.
    bool AddDrawGrid(const TilemapGrid& g);
    /// Draws a line through the points, in pixels, from the first to the last; fewer than two points draw none.
    void DrawMovePath(std::span<const engine::Vec2> points);

    const std::vector<TilemapGrid>& EmptyGrids() const { return emptyGrids; }
    const std::vector<TilemapGrid>& AlphaGrids() const { return alphaGrids; }
    const std::vector<TilemapGrid>& BlockGrids() const { return blockGrids; }
    /// The cells as drawn; empty until Init.
    const engine::Mesh& CellMesh() const;
    /// The path as drawn in the last frame.
    const engine::Mesh& PathMesh() const;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateUpdate() override;
    void ShowMeshes(bool isShown);
    void AddCells(engine::Mesh& mesh, const std::vector<TilemapGrid>& grids, engine::Color32 color) const;
    /// The path of the local player's walk to a point, from the unit onwards, while it walks one.
    void CollectPlayerPath();

    std::vector<TilemapGrid> emptyGrids;
    std::vector<TilemapGrid> alphaGrids;
    std::vector<TilemapGrid> blockGrids;
    engine::Ref<GameTilemap> mTilemap;
    std::int32_t showColsNum = 24;
    std::int32_t showRowsNum = 32;
    bool showGridCoord = false;
    bool enableDrawMovePath = true;
    bool enableTestRayCast = false;
    bool showBlockGrid = true;
    bool showAlphaGrid = true;
    bool showEmptyGrid = true;

    engine::Ref<engine::MeshRenderer> mCells;
    engine::Ref<engine::MeshRenderer> mPath;
    /// Reused every frame.
    std::vector<engine::Vec2> mPathPoints;
    engine::Mesh mNoMesh;

    DAVO_FIELDS(GameTilemapBlockDraw, mTilemap, showColsNum, showRowsNum, showGridCoord, enableDrawMovePath,
                enableTestRayCast, showBlockGrid, showAlphaGrid, showEmptyGrid)
};

}  // namespace game
