#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "gameCore/world/Tilemap/TilemapGrid.h"

namespace game {

class GameTilemap;

/// The debug display of a map's block values: it sorts the cells by kind, for the levels that it shows.
class GameTilemapBlockDraw : public engine::Component {
public:
    /// Level 1 shows the blocked cells, 2 the alpha cells too, 3 the free cells as well.
    void Init(GameTilemap& gtm, std::int32_t showLevel);
    /// Files the cell under its kind when that kind is shown. Always true, so that a walk goes on.
    bool AddDrawGrid(const TilemapGrid& g);

    const std::vector<TilemapGrid>& EmptyGrids() const { return emptyGrids; }
    const std::vector<TilemapGrid>& AlphaGrids() const { return alphaGrids; }
    const std::vector<TilemapGrid>& BlockGrids() const { return blockGrids; }
    bool IsShowingBlockGrid() const { return showBlockGrid; }
    bool IsShowingAlphaGrid() const { return showAlphaGrid; }
    bool IsShowingEmptyGrid() const { return showEmptyGrid; }

private:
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

    DAVO_FIELDS(GameTilemapBlockDraw, mTilemap, showColsNum, showRowsNum, showGridCoord, enableDrawMovePath,
                enableTestRayCast, showBlockGrid, showAlphaGrid, showEmptyGrid)
};

}  // namespace game
