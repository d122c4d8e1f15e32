#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "gameCore/world/Tilemap/ITilemapNavigation.h"
#include "gameCore/world/Tilemap/TilemapObjectData.h"
#include "gameCore/world/Tilemap/TilemapOrientationType.h"

namespace game {

/// The grid of a map scene: cell counts and sizes in pixels, one block value per cell and the objects of the map
/// editor, all stored in the scene. The node's scale turns its pixels into world units, which are pixels × 0.01.
class GameTilemap : public engine::Component {
public:
    static constexpr float kPixelsPerUnit = 100;
    static constexpr float kUnitsPerPixel = 0.01F;

    /// Puts the node on the ground layer, builds the navigation and, when the node has no box collider, adds one over
    /// the map's area. Raises an Error when the grid cannot be built, and then everything counts as blocked.
    void Init();
    /// Raises a not-implemented Error for a layout other than staggered, and a data Error for counts and sizes that
    /// make no grid.
    void InitNavigation();

    /// Null until the navigation is built.
    const ITilemapNavigation* Navigation() const { return mNavigation.get(); }

    /// The block value under a point in world units; blocked outside the map and while there is no navigation.
    std::uint8_t GetBlockValue(engine::Vec2 pos) const;
    /// The same for a cell.
    std::uint8_t GetBlockDataByGridPosition(std::int32_t gpx, std::int32_t gpy) const;

    /// Shows the block display at the tuning value's level, or hides it at 0 or below.
    void TryEnableGridDraw();

    TilemapOrientationType orientationType = TilemapOrientationType::Staggered;
    std::int32_t colsCount = 0;
    std::int32_t rowsCount = 0;
    std::int32_t tileWidth = 0;
    std::int32_t tileHeight = 0;
    /// By cell index, column + row × colsCount.
    std::vector<std::uint8_t> blockData;
    std::vector<TilemapObjectData> objectsData;

private:
    std::unique_ptr<ITilemapNavigation> mNavigation;

    DAVO_FIELDS(GameTilemap, orientationType, colsCount, rowsCount, tileWidth, tileHeight, blockData, objectsData)
};

}  // namespace game
