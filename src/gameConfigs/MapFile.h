#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::data::config {

/// A tile set that a map uses: its name is a tile set of the content (the bundle "tiles/NAME"), and a tile's number
/// in it is the art's own. The tile set "block" holds no pictures: its tiles 1 and 2 mark blocked and see-through
/// cells.
struct MapTileSet {
    std::string name;
    /// The map's number for its tile 0. The numbers up to the next tile set's first belong to it.
    std::uint32_t firstGid = 0;
};

/// A tile in a cell: which of the map's tile sets, and its number there.
struct MapTile {
    std::int32_t tileSet = -1;
    std::int32_t id = 0;
    /// Drawn with left and right swapped about its foot.
    bool mirrored = false;

    bool IsEmpty() const { return tileSet < 0; }
    bool operator==(const MapTile&) const = default;
};

/// A layer of tiles, one for every cell, by the game's cell index (col + row × cols, row 0 at the bottom).
struct MapTileLayer {
    std::string name;
    std::vector<MapTile> tiles;
};

/// The editor's kinds of object that our maps use.
enum class MapObjectShape : std::uint8_t { Rectangle = 0, Point = 1, Ellipse = 2 };

/// Something placed in the map editor: a rectangle, a point or an ellipse. Positions are in the game's
/// pixels, x to the right and y up, so that y = 0 is the centre line of row 0; a rectangle's (x, y) is its
/// bottom-left corner, and a point has no size.
struct MapObject {
    std::string layerName;
    std::int32_t id = 0;
    /// The editor's class of the object, such as "npc" or "monster".
    std::string type;
    std::string name;
    MapObjectShape shape = MapObjectShape::Rectangle;
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
    /// Every value as text, as the editor wrote it: 12, 0.5, true, Ashford.
    std::map<std::string, std::string, std::less<>> properties;

    std::optional<std::string_view> Property(std::string_view key) const;
    /// The property as a whole number, or `otherwise` when it is absent. Raises a data Error when it is not one.
    std::int32_t IntProperty(std::string_view key, std::int32_t otherwise) const;
    float FloatProperty(std::string_view key, float otherwise) const;
    /// The centre of a rectangle, or the point itself.
    std::array<float, 2> Centre() const { return {x + w * 0.5F, y + h * 0.5F}; }
};

/// One of our maps, as the map editor saves it: a staggered grid of diamond cells, its tile layers, the block byte of
/// every cell and the objects of its object layers. Read by the packer, which draws the map, and by the servers, which
/// need its blocked cells, gates, spawn points and entrances.
class MapFile {
public:
    /// The layers of tiles that the game knows, drawn in this order: the floor, flat details over it, and what stands
    /// on the map and is drawn in depth order with the units. "block" holds the block bytes.
    static constexpr std::string_view kGroundLayer = "ground";
    static constexpr std::string_view kDecorLayer = "decor";
    static constexpr std::string_view kObjectsLayer = "objects";
    static constexpr std::string_view kBlockLayer = "block";
    static constexpr std::string_view kBlockTileSet = "block";

    // The object layers, and the values of their objects' class.
    static constexpr std::string_view kWaypointLayer = "waypoint";
    static constexpr std::string_view kTriggerLayer = "trigger";
    static constexpr std::string_view kEntranceLayer = "entrance";
    static constexpr std::string_view kSpawnLayer = "spawn";
    static constexpr std::string_view kNpcType = "npc";
    static constexpr std::string_view kMonsterType = "monster";
    /// The entrance where a role that comes into the map without a gate stands.
    static constexpr std::string_view kBornEntrance = "born";

    /// The block bytes.
    static constexpr std::uint8_t kFree = 0;
    static constexpr std::uint8_t kBlocked = 1;
    static constexpr std::uint8_t kSeeThrough = 2;

    /// Raises a data Error that names the file when it cannot be read or is not one of our maps.
    static MapFile Load(const std::filesystem::path& file);
    /// `fileName` names the map in the errors.
    static MapFile Parse(std::string_view jsonText, std::string_view fileName);

    std::int32_t ColsCount() const { return mColsCount; }
    std::int32_t RowsCount() const { return mRowsCount; }
    std::int32_t TileWidth() const { return mTileWidth; }
    std::int32_t TileHeight() const { return mTileHeight; }
    /// The map's area in pixels, as the game's grid gives it.
    std::int32_t MapWidth() const { return mTileWidth * mColsCount; }
    std::int32_t MapHeight() const { return mTileHeight / 2 * mRowsCount; }

    /// By cell index.
    const std::vector<std::uint8_t>& BlockData() const { return mBlockData; }
    /// 1 outside the map.
    std::uint8_t BlockValue(std::int32_t col, std::int32_t row) const;
    /// The centre of a cell in pixels: odd rows lie half a tile to the left of even ones.
    std::array<std::int32_t, 2> CellCentre(std::int32_t col, std::int32_t row) const;
    /// The cell under a point in pixels, by the rule of the game's grid, or none outside the map.
    std::optional<std::array<std::int32_t, 2>> CellAt(float x, float y) const;

    const std::vector<MapTileSet>& TileSets() const { return mTileSets; }
    /// In the file's order, without "block".
    const std::vector<MapTileLayer>& TileLayers() const { return mTileLayers; }
    const MapTileLayer* FindTileLayer(std::string_view name) const;

    /// Of every object layer, in the file's order.
    const std::vector<MapObject>& Objects() const { return mObjects; }
    std::vector<const MapObject*> ObjectsOf(std::string_view layerName) const;
    /// The first object of that layer and name.
    const MapObject* FindObject(std::string_view layerName, std::string_view name) const;

private:
    std::int32_t mColsCount = 0;
    std::int32_t mRowsCount = 0;
    std::int32_t mTileWidth = 0;
    std::int32_t mTileHeight = 0;
    std::vector<std::uint8_t> mBlockData;
    std::vector<MapTileSet> mTileSets;
    std::vector<MapTileLayer> mTileLayers;
    std::vector<MapObject> mObjects;
};

}  // namespace game::data::config
