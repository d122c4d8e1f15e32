#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/render/Picture.h"
#include "gameConfigs/MapFile.h"
#include "packer/BundlePlan.h"
#include "packer/art/ArtFamilies.h"

namespace packer {

/// The pictures of the maps: what lies where, in the art's colours, flat and plain enough to read at the size of the
/// minimap. No side of one is longer than this.
inline constexpr int kMapPictureLongestSide = 2048;
/// Map pixels to a picture pixel, where the picture stays within the longest side.
inline constexpr int kMapPixelsPerPicturePixel = 4;

/// A tile's look on a map picture: its mean colour and how much of its cell it covers.
struct TileLook {
    engine::Color color;
    /// 0 to 1.
    float cover = 0;
    /// It stands up from its cell, as trees, walls and houses do.
    bool isStanding = false;
    /// The picture's size in pixels, and where its foot lies from its top-left corner, y down: the foot stands on the
    /// cell's centre.
    engine::Vec2 size{0};
    engine::Vec2 foot{0};
};

/// The looks of the tiles of tile sets, by tile set name and tile number.
using TileLooks = std::map<std::string, std::map<int, TileLook>, std::less<>>;

/// The looks of the tiles that the map uses, read from the tile sets' pictures.
TileLooks ReadTileLooks(const game::data::config::MapFile& map, const std::map<std::string, TileFrames>& sets);

/// The picture of a map, filling its area exactly: ground, water and paths from the floor, what lies on it, then
/// walls and buildings as solid blocks with a dark edge and trees as round crowns. A building covers its own cell and
/// the blocked cells under its picture.
engine::Picture DrawMapPicture(const game::data::config::MapFile& map, const TileLooks& looks);

/// For each map `content/maps/NAME.json` the bundle "smallmap/NAME" holding its picture as the sprite NAME; and for
/// each row of the scene table with a `smallMapId` the same picture as "smallmap/ID", sprite ID.
std::vector<BundlePlan> PlanSmallMaps(const std::filesystem::path& content, const std::filesystem::path& art);

}  // namespace packer
