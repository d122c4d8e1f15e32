#include "gameCore/world/Tilemap/GameTilemapBlockDraw.h"

#include "engine/scene/ComponentRegistry.h"
#include "gameCore/world/Tilemap/GameTilemap.h"

namespace game {

DAVO_COMPONENT(GameTilemapBlockDraw, engine::Component);

void GameTilemapBlockDraw::Init(GameTilemap& gtm, std::int32_t showLevel) {
    mTilemap = &gtm;
    showBlockGrid = showLevel > 0;
    showAlphaGrid = showLevel > 1;
    showEmptyGrid = showLevel > 2;
    emptyGrids.clear();
    alphaGrids.clear();
    blockGrids.clear();
    if (const auto* navigation = gtm.Navigation()) {
        navigation->ForeachGrid([this](const TilemapGrid& g) { return AddDrawGrid(g); });
    }
}

bool GameTilemapBlockDraw::AddDrawGrid(const TilemapGrid& g) {
    if (g.blockValue == kGridAlpha) {
        if (showAlphaGrid) alphaGrids.push_back(g);
    } else if (g.blockValue == kGridBlocked) {
        if (showBlockGrid) blockGrids.push_back(g);
    } else if (showEmptyGrid) {
        emptyGrids.push_back(g);
    }
    return true;
}

}  // namespace game
