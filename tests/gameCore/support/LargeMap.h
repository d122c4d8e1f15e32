#pragma once

#include <cstdlib>
#include <memory>

#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "gameCore/world/Tilemap/GameTilemap.h"

namespace test {

/// The path finder's benchmark map: the largest size that the finder holds, 1000 × 1600 cells, with scattered rocks
/// and long walls, each with a gap. The grid is not made yet, so that a caller may block more cells first.
inline std::unique_ptr<game::GameTilemap> LargeMapBlocks() {
    constexpr int kCols = 1000;
    constexpr int kRows = 1600;
    auto tilemap = std::make_unique<game::GameTilemap>();
    tilemap->colsCount = kCols;
    tilemap->rowsCount = kRows;
    tilemap->tileWidth = 64;
    tilemap->tileHeight = 32;
    tilemap->blockData.assign(static_cast<std::size_t>(kCols) * kRows, game::kGridFree);
    const auto block = [&](int col, int row) {
        tilemap->blockData[static_cast<std::size_t>(col + row * kCols)] = game::kGridBlocked;
    };
    engine::Random::Seed(11);
    for (auto& cell : tilemap->blockData) {
        if (engine::Random::Range(0, 9) == 0) cell = game::kGridBlocked;
    }
    // Walls four rows thick across most of the map.
    for (int wall = 1; wall < 8; ++wall) {
        const int row = wall * 200;
        const int gap = engine::Random::Range(50, kCols - 50);
        for (int col = 0; col < kCols; ++col) {
            if (std::abs(col - gap) < 3) continue;
            for (int thickness = 0; thickness < 4; ++thickness) block(col, row + thickness);
        }
    }
    return tilemap;
}

/// Blocks the cells round the goal, five columns by nine rows, so that no way leads to it.
inline void WallIn(game::GameTilemap& tilemap, engine::IVec2 goal) {
    const auto at = [&](int col, int row) -> auto& {
        return tilemap.blockData[static_cast<std::size_t>(col + row * tilemap.colsCount)];
    };
    for (int row = goal.y - 4; row <= goal.y + 4; ++row) {
        for (int col = goal.x - 2; col <= goal.x + 2; ++col) at(col, row) = game::kGridBlocked;
    }
    at(goal.x, goal.y) = game::kGridFree;
}

}  // namespace test
