#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "gameConfigs/MapFile.h"
#include "packer/BundlePlan.h"

namespace packer {

/// How a map's scene lays out its drawing: the floor and what lies flat on it go by their own orders, below all that
/// stands, which goes by depth with the units.
namespace map_scene {

/// Pixels per world unit.
inline constexpr float kPixelsPerUnit = 100;
/// A unit's depth is its y in world units times this, so those lower on the screen are drawn in front.
inline constexpr double kDepthPerUnit = 0.01;
inline constexpr int kGroundOrder = -200;
inline constexpr int kDecorOrder = -100;
inline constexpr int kStandingOrder = 0;

}  // namespace map_scene

/// The scene of a map: a root that carries the grid, with the cell counts and sizes, the block bytes and the editor's
/// objects; the floor and the flat details, a sprite a tile; and what stands on the map, a sprite a tile on its cell,
/// at the depth of its foot. Tiles are sprites of the bundles "tiles/NAME" that the map's tile sets name.
nlohmann::json MapScene(const game::data::config::MapFile& map);

/// The maps' files `content/maps/*.json`, sorted by name; none without the folder.
std::vector<std::filesystem::path> MapSources(const std::filesystem::path& content);
/// The tile sets' own files `content/tiles/*.yaml`, sorted by name: what a map's tiles are read against.
std::vector<std::filesystem::path> TileSetSources(const std::filesystem::path& content);

/// For each map `content/maps/NAME.json`, the bundle "scenes/NAME" with the scene NAME. `art` is the art package, whose
/// tile sets `content/tiles/` names. Raises a SourceError for a map whose name is not in lower case; making the bundle
/// raises one for a damaged map, and for a tile that its tile set lacks, with the layer and the editor's cell.
std::vector<BundlePlan> PlanMaps(const std::filesystem::path& content, const std::filesystem::path& art);

}  // namespace packer
