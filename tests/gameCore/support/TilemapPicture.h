#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "gameCore/world/CDirection.h"
#include "gameCore/world/Tilemap/GameTilemap.h"
#include "gameCore/world/Tilemap/TNStaggered.h"

namespace test {

/// The eight directions in their order of value.
inline constexpr std::array kAllDirections{
    game::CDirection::Up,   game::CDirection::UpLeft,    game::CDirection::Left,  game::CDirection::DownLeft,
    game::CDirection::Down, game::CDirection::DownRight, game::CDirection::Right, game::CDirection::UpRight,
};

/// A map grid drawn as text, top row first as on the screen: '#' blocked, 'a' alpha, anything else free. The rows of
/// a staggered map interleave, so odd rows stand half a tile to the left on the screen.
inline std::unique_ptr<game::GameTilemap> TilemapOf(const std::vector<std::string>& picture, int tileWidth = 64,
                                                    int tileHeight = 32) {
    auto tilemap = std::make_unique<game::GameTilemap>();
    tilemap->rowsCount = static_cast<int>(picture.size());
    tilemap->colsCount = picture.empty() ? 0 : static_cast<int>(picture.front().size());
    tilemap->tileWidth = tileWidth;
    tilemap->tileHeight = tileHeight;
    for (auto row = picture.rbegin(); row != picture.rend(); ++row) {
        for (const char cell : *row) {
            tilemap->blockData.push_back(cell == '#'   ? game::kGridBlocked
                                         : cell == 'a' ? game::kGridAlpha
                                                       : game::kGridFree);
        }
    }
    tilemap->InitNavigation();
    return tilemap;
}

/// An open map of that size.
inline std::unique_ptr<game::GameTilemap> OpenTilemap(int cols, int rows, int tileWidth = 64, int tileHeight = 32) {
    return TilemapOf(std::vector<std::string>(static_cast<std::size_t>(rows), std::string(cols, '.')), tileWidth,
                     tileHeight);
}

inline const game::TNStaggered& StaggeredOf(const game::GameTilemap& tilemap) {
    return dynamic_cast<const game::TNStaggered&>(*tilemap.Navigation());
}

}  // namespace test
