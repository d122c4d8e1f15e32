/*
 * Turns the map editor's JSON into a MapFile and answers questions about its cells, layers and
 * objects. Load reads the whole text and hands it to Parse, which raises at the first fault, so a
 * caller gets a complete map or none. The order inside Parse matters: the size comes first, then
 * the tile sets, then the layers, because tiles are resolved against the sets and an object's y
 * against the map's height. Rows and y are turned over on the way in, so the lookups work in the
 * game's coordinates alone.
 */
#include "gameConfigs/MapFile.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "sulo.CoreModule/Error.h"
#include "sulo.CoreModule/Format.h"

namespace game::data::config {

namespace {

using Json = nlohmann::json;

constexpr std::int32_t kMostCells = 4096;
constexpr std::int64_t kMostCellsInAll = 4096 * 1024;
constexpr std::int32_t kLargestTile = 1024;
/// The editor keeps the flips of a tile in the top bits of its number; we draw the horizontal one only.
constexpr std::uint32_t kFlipBits = 0xF0000000U;
constexpr std::uint32_t kHorizontalFlip = 0x80000000U;

/// Raises every fault of one file with its name in front.
class Reader {
public:
    // Keeps a view of the name, not a copy, so the name has to outlive the reader.
    explicit Reader(std::string_view fileName) : mFileName(fileName) {}

    [[noreturn]] void Fail(std::string_view problem) const {
        throw sulo::Error(sulo::ErrorKind::Data, sulo::Format("{0}: {1}", mFileName, problem));
    }

    // The reference points into `object` and lasts no longer than it does. A member that is
    // present but null passes, since its kind is not looked at here.
    const Json& Member(const Json& object, std::string_view key, std::string_view where) const {
        const auto found = object.find(key);
        if (found == object.end()) Fail(sulo::Format("{0} has no '{1}'", where, key));
        return *found;
    }

    // A number written with a fraction or an exponent, such as 12.0, is refused too, because the
    // JSON library holds it as a floating-point value.
    std::int64_t Integer(const Json& object, std::string_view key, std::string_view where) const {
        const Json& value = Member(object, key, where);
        if (!value.is_number_integer()) Fail(sulo::Format("{0}: '{1}' is not a whole number", where, key));
        return value.get<std::int64_t>();
    }

    // Absent and null both give an empty text, so a caller that needs the member has to test for
    // empty itself.
    std::string Text(const Json& object, std::string_view key, std::string_view where) const {
        const auto found = object.find(key);
        if (found == object.end() || found->is_null()) return {};
        if (!found->is_string()) Fail(sulo::Format("{0}: '{1}' is not a text", where, key));
        return found->get<std::string>();
    }

    // An absent member counts as 0, but unlike in Text a null one is a fault.
    float Number(const Json& object, std::string_view key, std::string_view where) const {
        const auto found = object.find(key);
        if (found == object.end()) return 0;
        if (!found->is_number()) Fail(sulo::Format("{0}: '{1}' is not a number", where, key));
        const double value = found->get<double>();
        // Up to this bound a float still holds every whole number exactly (that ends at 2^24 =
        // 16,777,216), so whole pixel positions survive the cast below.
        if (!std::isfinite(value) || std::abs(value) > 1e7)
            Fail(sulo::Format("{0}: '{1}' is out of range", where, key));
        return static_cast<float>(value);
    }

private:
    std::string_view mFileName;
};

// The order of the tests matters: is_number is true for whole numbers as well, so they have to be
// taken out first to be written without passing through a double. Null, lists and objects come out
// as their JSON text.
std::string PropertyText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    if (value.is_number_integer()) return std::to_string(value.get<std::int64_t>());
    if (value.is_number()) return sulo::Format("{0}", value.get<double>());
    return value.dump();
}

// Adds to `properties` and leaves it as it was when the owner has no list. Of two properties with
// one name the later wins.
void ReadProperties(const Reader& reader, const Json& owner, std::string_view where,
                    std::map<std::string, std::string, std::less<>>& properties) {
    const auto found = owner.find("properties");
    if (found == owner.end() || found->is_null()) return;
    if (!found->is_array()) reader.Fail(sulo::Format("{0}: 'properties' is not a list", where));
    for (const Json& property : *found) {
        if (!property.is_object()) reader.Fail(sulo::Format("{0}: a property is not an object", where));
        const std::string name = reader.Text(property, "name", where);
        if (name.empty()) reader.Fail(sulo::Format("{0}: a property has no name", where));
        properties[name] = PropertyText(reader.Member(property, "value", where));
    }
}

}  // namespace

// The view points into the object's own text, so it ends with the object or with a change to that
// property. The map's transparent comparison lets the key be looked up without building a string.
std::optional<std::string_view> MapObject::Property(std::string_view key) const {
    const auto found = properties.find(key);
    if (found == properties.end()) return std::nullopt;
    return found->second;
}

// The whole text has to be the number: from_chars stops at the first character it can't use, so
// "12" gives 12, while "12a" and "0.5" leave a rest and raise. An empty text, a leading space or
// plus sign, and a value beyond 32 bits raise too. The error names the layer, id and object but
// not the file, which the object doesn't know.
std::int32_t MapObject::IntProperty(std::string_view key, std::int32_t otherwise) const {
    const auto text = Property(key);
    if (!text) return otherwise;
    std::int32_t value = 0;
    const auto [end, fault] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (fault != std::errc() || end != text->data() + text->size()) {
        throw sulo::Error(sulo::ErrorKind::Data,
                          sulo::Format("{0} {1} '{2}': '{3}' is not a whole number", layerName, id, name, key));
    }
    return value;
}

// Follows the same rules as IntProperty, with one more test: from_chars also accepts "inf" and
// "nan", which isfinite turns away.
float MapObject::FloatProperty(std::string_view key, float otherwise) const {
    const auto text = Property(key);
    if (!text) return otherwise;
    float value = 0;
    const auto [end, fault] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (fault != std::errc() || end != text->data() + text->size() || !std::isfinite(value)) {
        throw sulo::Error(sulo::ErrorKind::Data,
                          sulo::Format("{0} {1} '{2}': '{3}' is not a number", layerName, id, name, key));
    }
    return value;
}

// Binary mode hands the bytes to Parse unchanged, without any translation of line ends.
MapFile MapFile::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw sulo::Error(sulo::ErrorKind::FileSystem, sulo::Format("{0}: cannot be read", file.string()));
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string());
}

MapFile MapFile::Parse(std::string_view jsonText, std::string_view fileName) {
    const Reader reader(fileName);
    // With exceptions turned off, bad JSON comes back as a discarded value, so it is reported
    // through the reader with the file's name like the other faults.
    const Json root = Json::parse(jsonText, nullptr, false);
    if (root.is_discarded() || !root.is_object()) reader.Fail("it is not a JSON object");

    if (reader.Text(root, "orientation", "the map") != "staggered" ||
        reader.Text(root, "staggeraxis", "the map") != "y") {
        reader.Fail("the map is not staggered along y");
    }
    MapFile map;
    const std::int64_t cols = reader.Integer(root, "width", "the map");
    const std::int64_t rows = reader.Integer(root, "height", "the map");
    // Each side is bounded before the two are multiplied, so the product can't overflow. 4096 ×
    // 1024 cells just pass; 4096 × 1025 have allowed sides but too many cells in all.
    if (cols <= 0 || rows <= 0 || cols > kMostCells || rows > kMostCells || cols * rows > kMostCellsInAll) {
        reader.Fail(sulo::Format("{0} × {1} cells is no size for a map", cols, rows));
    }
    // Turning the rows over swaps odd and even only when their count is even. With 4 rows the
    // editor's shifted rows 1 and 3 become the game's 2 and 0, the even rows that CellCentre
    // places half a tile further right. With 5 rows they would stay odd and every row would be
    // shifted the wrong way.
    if (rows % 2 != 0 || reader.Text(root, "staggerindex", "the map") != "odd") {
        reader.Fail("the map needs an even number of rows and the odd ones shifted, so that its rows are the game's");
    }
    const std::int64_t tileWidth = reader.Integer(root, "tilewidth", "the map");
    const std::int64_t tileHeight = reader.Integer(root, "tileheight", "the map");
    for (const std::int64_t side : {tileWidth, tileHeight}) {
        // Even sides keep the halves in CellCentre and MapHeight exact in whole numbers. With at
        // most 4096 cells of 1024 pixels, a side of the map stays within 32 bits.
        if (side <= 0 || side > kLargestTile || side % 2 != 0) {
            reader.Fail(sulo::Format("a tile of {0} × {1} pixels is no diamond of the grid", tileWidth, tileHeight));
        }
    }
    map.mColsCount = static_cast<std::int32_t>(cols);
    map.mRowsCount = static_cast<std::int32_t>(rows);
    map.mTileWidth = static_cast<std::int32_t>(tileWidth);
    map.mTileHeight = static_cast<std::int32_t>(tileHeight);
    const auto cellCount = static_cast<std::size_t>(cols * rows);

    const Json& tileSets = reader.Member(root, "tilesets", "the map");
    if (!tileSets.is_array()) reader.Fail("'tilesets' is not a list");
    // Stays at -1 when the map has no tile set "block". No painted tile has that index, so any
    // tile in the block layer is then refused.
    std::int32_t blockSet = -1;
    for (const Json& set : tileSets) {
        if (!set.is_object()) reader.Fail("a tile set is not an object");
        MapTileSet tileSet{.name = reader.Text(set, "name", "a tile set")};
        const std::string where = sulo::Format("tile set '{0}'", tileSet.name);
        if (tileSet.name.empty()) reader.Fail("a tile set has no name");
        const std::int64_t first = reader.Integer(set, "firstgid", where);
        // Tile number 0 means an empty cell, so no set may begin there.
        if (first < 1 || first >= kFlipBits) reader.Fail(sulo::Format("{0} has no first number", where));
        tileSet.firstGid = static_cast<std::uint32_t>(first);
        // Two sets with the same first number would leave tileOf no way to choose between them.
        for (const MapTileSet& other : map.mTileSets) {
            if (other.name == tileSet.name) reader.Fail(sulo::Format("{0} comes twice", where));
            if (other.firstGid == tileSet.firstGid) {
                reader.Fail(sulo::Format("{0} shares its first number with tile set '{1}'", where, other.name));
            }
        }
        // The size before the push is the index that this set is about to get.
        if (tileSet.name == kBlockTileSet) blockSet = static_cast<std::int32_t>(map.mTileSets.size());
        map.mTileSets.push_back(std::move(tileSet));
    }

    // Resolves a tile number of the file to a tile set and the number within it. With sets that
    // begin at 1 and 101, 0x80000069 has the horizontal flip and leaves 105, which gives the
    // second set, tile 4, mirrored. It needs the list of sets to be complete, but the sets may
    // come in any order.
    const auto tileOf = [&](std::uint32_t gid, std::string_view layer) -> MapTile {
        if (gid == 0) return {};
        const bool mirrored = (gid & kHorizontalFlip) != 0;
        // This flip has to be cleared before the next test, which takes any flag bit still set as
        // a flip that can't be drawn.
        gid &= ~kHorizontalFlip;
        if ((gid & kFlipBits) != 0) reader.Fail(sulo::Format("layer '{0}' has a tile flipped upside down", layer));
        // As the editor reads it: a number belongs to the tile set with the greatest first number not above it.
        std::int32_t found = -1;
        for (std::size_t i = 0; i < map.mTileSets.size(); ++i) {
            const MapTileSet& set = map.mTileSets[i];
            if (gid >= set.firstGid &&
                (found < 0 || set.firstGid > map.mTileSets[static_cast<std::size_t>(found)].firstGid)) {
                found = static_cast<std::int32_t>(i);
            }
        }
        if (found < 0) reader.Fail(sulo::Format("layer '{0}' has the tile {1}, which no tile set holds", layer, gid));
        const std::uint32_t firstGid = map.mTileSets[static_cast<std::size_t>(found)].firstGid;
        return {found, static_cast<std::int32_t>(gid - firstGid), mirrored};
    };

    const Json& layers = reader.Member(root, "layers", "the map");
    if (!layers.is_array()) reader.Fail("'layers' is not a list");
    bool hasBlock = false;
    for (const Json& layer : layers) {
        if (!layer.is_object()) reader.Fail("a layer is not an object");
        const std::string name = reader.Text(layer, "name", "a layer");
        const std::string where = sulo::Format("layer '{0}'", name);
        const std::string type = reader.Text(layer, "type", where);
        if (type == "tilelayer") {
            if (name != kGroundLayer && name != kDecorLayer && name != kObjectsLayer && name != kBlockLayer) {
                reader.Fail(sulo::Format("{0} is no tile layer of the game's", where));
            }
            // The block layer is not kept among the tile layers, so FindTileLayer can't see it and
            // hasBlock has to tell that it came before.
            if (map.FindTileLayer(name) || (name == kBlockLayer && hasBlock)) {
                reader.Fail(sulo::Format("{0} comes twice", where));
            }
            if (reader.Integer(layer, "width", where) != cols || reader.Integer(layer, "height", where) != rows) {
                reader.Fail(sulo::Format("{0} is not the map's size", where));
            }
            if (!reader.Text(layer, "encoding", where).empty() && reader.Text(layer, "encoding", where) != "csv") {
                reader.Fail(sulo::Format("{0} is encoded: save it as CSV", where));
            }
            const Json& data = reader.Member(layer, "data", where);
            if (!data.is_array() || data.size() != cellCount) {
                reader.Fail(sulo::Format("{0} has not one tile a cell", where));
            }
            MapTileLayer tiles{.name = name, .tiles = std::vector<MapTile>(cellCount)};
            for (std::size_t i = 0; i < cellCount; ++i) {
                const Json& value = data[i];
                // The library holds whole numbers from zero up as unsigned, so -1 and 1.5 fail
                // here. The upper limit keeps the cast to 32 bits below from cutting a larger
                // number down to a valid one.
                if (!value.is_number_unsigned() || value.get<std::uint64_t>() > 0xFFFFFFFFU) {
                    reader.Fail(sulo::Format("{0} has a tile that is no tile number", where));
                }
                // The editor's rows run from the top, the game's from the bottom.
                const std::size_t editorRow = i / static_cast<std::size_t>(cols);
                const std::size_t col = i % static_cast<std::size_t>(cols);
                const std::size_t row = static_cast<std::size_t>(rows) - 1 - editorRow;
                // With 3 columns and 4 rows, entry 4 is the editor's row 1, column 1; it becomes
                // row 2 and lands at index 1 + 2 × 3 = 7.
                tiles.tiles[col + row * static_cast<std::size_t>(cols)] =
                    tileOf(static_cast<std::uint32_t>(value.get<std::uint64_t>()), name);
            }
            if (name != kBlockLayer) {
                map.mTileLayers.push_back(std::move(tiles));
                continue;
            }
            hasBlock = true;
            // Cells without a tile keep this value, so only blocked and see-through cells need
            // painting.
            map.mBlockData.assign(cellCount, kFree);
            for (std::size_t i = 0; i < cellCount; ++i) {
                const MapTile& tile = tiles.tiles[i];
                if (tile.IsEmpty()) continue;
                if (tile.tileSet != blockSet || tile.mirrored || (tile.id != kBlocked && tile.id != kSeeThrough)) {
                    reader.Fail("layer 'block' holds a tile that is neither blocked nor see-through");
                }
                // The tile's number in the set is itself the block byte, which is why the test
                // above admits only those two numbers.
                map.mBlockData[i] = static_cast<std::uint8_t>(tile.id);
            }
        } else if (type == "objectgroup") {
            // Object layers may have any name, and several may share one: ObjectsOf then returns
            // the objects of all of them.
            const auto found = layer.find("objects");
            if (found == layer.end()) continue;
            if (!found->is_array()) reader.Fail(sulo::Format("{0}: 'objects' is not a list", where));
            for (const Json& item : *found) {
                if (!item.is_object()) reader.Fail(sulo::Format("{0} has an object that is not one", where));
                const std::int64_t id = reader.Integer(item, "id", where);
                if (id < 0 || id > INT32_MAX) reader.Fail(sulo::Format("{0} has an object of id {1}", where, id));
                const std::string at = sulo::Format("object {0} of {1}", id, where);
                // A "class" member wins over "type" even when it is empty or null. y is left out
                // because it depends on the height and is set further down.
                MapObject object{
                    .layerName = name,
                    .id = static_cast<std::int32_t>(id),
                    .type = item.contains("class") ? reader.Text(item, "class", at) : reader.Text(item, "type", at),
                    .name = reader.Text(item, "name", at),
                    .x = reader.Number(item, "x", at),
                    .w = reader.Number(item, "width", at),
                    .h = reader.Number(item, "height", at),
                };
                if (object.w < 0 || object.h < 0) reader.Fail(sulo::Format("{0} has a negative size", at));
                // An absent mark counts as false.
                const auto isMarked = [&](const char* kind) {
                    const auto mark = item.find(kind);
                    if (mark == item.end()) return false;
                    if (!mark->is_boolean())
                        reader.Fail(sulo::Format("{0}: '{1}' is neither true nor false", at, kind));
                    return mark->get<bool>();
                };
                // An object with neither mark stays a rectangle, the default of MapObject. Point
                // is asked first and wins if both are set.
                if (isMarked("point")) {
                    object.shape = MapObjectShape::Point;
                } else if (isMarked("ellipse")) {
                    object.shape = MapObjectShape::Ellipse;
                }
                // The mere presence of one of these members is enough to refuse the object,
                // whatever its value.
                for (const char* kind : {"polygon", "polyline", "text", "gid"}) {
                    if (item.contains(kind))
                        reader.Fail(sulo::Format("{0} is a {1}, which the game does not read", at, kind));
                }
                // The editor measures y downwards to the top edge, the game upwards to the bottom
                // edge, so the height is added before turning over. On a map 320 pixels high, y =
                // 40 and h = 24 give 320 - 64 = 256.
                object.y = static_cast<float>(map.MapHeight()) - (reader.Number(item, "y", at) + object.h);
                ReadProperties(reader, item, at, object.properties);
                map.mObjects.push_back(std::move(object));
            }
        } else {
            reader.Fail(sulo::Format("{0} is of the kind '{1}', which the game does not read", where, type));
        }
    }
    // The layers "decor" and "objects" may be missing; these two may not.
    if (!map.FindTileLayer(kGroundLayer)) reader.Fail("the map has no layer 'ground'");
    if (!hasBlock) reader.Fail("the map has no layer 'block'");

    // The servers read these as numbers: a map that says otherwise is faulty now, not when a role walks into it.
    for (const MapObject& object : map.mObjects) {
        // The calls are made for their checks alone and their results dropped. An absent property
        // passes, since it yields the default.
        try {
            if (object.layerName == kSpawnLayer) {
                object.IntProperty("tmpl", 0);
                object.IntProperty("count", 1);
                object.FloatProperty("radius", 0);
                object.IntProperty("facing", 0);
            } else if (object.layerName == kTriggerLayer) {
                object.IntProperty("toMap", 0);
            } else if (object.layerName == kEntranceLayer) {
                object.IntProperty("facing", 0);
            }
        } catch (const sulo::Error& error) {
            // Puts the file's name in front of an error that names only the object.
            reader.Fail(error.what());
        }
    }
    return map;
}

// Cells outside count as blocked, so CellAt can ask about both neighbours of a border without
// checking the range first.
std::uint8_t MapFile::BlockValue(std::int32_t col, std::int32_t row) const {
    if (col < 0 || row < 0 || col >= mColsCount || row >= mRowsCount) return kBlocked;
    return mBlockData[static_cast<std::size_t>(col) + static_cast<std::size_t>(row) * mColsCount];
}

// With tiles of 64 × 32, cell (0, 0) has its centre at (64, 0) and cell (0, 1) at (32, 16). The
// arguments are not checked against the map's size.
std::array<std::int32_t, 2> MapFile::CellCentre(std::int32_t col, std::int32_t row) const {
    const std::int32_t shift = row % 2 == 0 ? mTileWidth : mTileWidth / 2;
    return {col * mTileWidth + shift, mTileHeight / 2 * row};
}

std::optional<std::array<std::int32_t, 2>> MapFile::CellAt(float x, float y) const {
    if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
    // The half-tile rectangle of the point, whose one diagonal parts two diamonds; the same rule as the game's grid.
    const float halfWidth = static_cast<float>(mTileWidth) * 0.5F;
    const float halfHeight = static_cast<float>(mTileHeight) * 0.5F;
    // Half a tile is at least one pixel, so within this bound the casts below fit into 32 bits.
    if (std::abs(x) > 1e8F || std::abs(y) > 1e8F) return std::nullopt;
    const auto c = static_cast<std::int32_t>(x * (1.0F / halfWidth));
    const auto r = static_cast<std::int32_t>(y * (1.0F / halfHeight));
    const float slope = (1.0F / halfWidth) * halfHeight;
    const bool even = ((c ^ r) & 1) == 0;
    // Where c and r are both even or both odd the border falls from left to right, otherwise it
    // rises. With tiles of 64 × 32, the point (40, 10) has c = 1 and r = 0, so the border is at
    // (40 - 32) × 0.5 = 4; 10 lies above it, which gives the upper cell (0, 1).
    const float lineY = even ? halfHeight * static_cast<float>(r) + (halfWidth * static_cast<float>(c + 1) - x) * slope
                             : halfHeight * static_cast<float>(r) + (x - halfWidth * static_cast<float>(c)) * slope;
    // The shift rounds down where a division would round towards zero: for c = 0, (c - 1) >> 1 is
    // -1, which is outside the map, while -1 / 2 would give column 0.
    const std::array<std::int32_t, 2> upper{even ? c >> 1 : (c - 1) >> 1, r + 1};
    const std::array<std::int32_t, 2> lower{even ? (c - 1) >> 1 : c >> 1, r};
    std::array<std::int32_t, 2> cell = y > lineY ? upper : lower;
    // A point exactly on the border goes to the upper cell, unless that one is blocked and the
    // lower is not.
    if (y == lineY && !(BlockValue(upper[0], upper[1]) == kBlocked && BlockValue(lower[0], lower[1]) != kBlocked)) {
        cell = upper;
    }
    if (cell[0] < 0 || cell[1] < 0 || cell[0] >= mColsCount || cell[1] >= mRowsCount) return std::nullopt;
    return cell;
}

// Null when there is no such layer, and for "block" too. The pointer leads into the map's own list
// and is valid only as long as that is.
const MapTileLayer* MapFile::FindTileLayer(std::string_view name) const {
    for (const MapTileLayer& layer : mTileLayers) {
        if (layer.name == name) return &layer;
    }
    return nullptr;
}

// In the file's order, and empty when nothing matches. The pointers lead into this map's list, so
// the map has to outlive them.
std::vector<const MapObject*> MapFile::ObjectsOf(std::string_view layerName) const {
    std::vector<const MapObject*> found;
    for (const MapObject& object : mObjects) {
        if (object.layerName == layerName) found.push_back(&object);
    }
    return found;
}

// Null when none matches. Names need not be unique within a layer; later objects of the same name
// are reached only through ObjectsOf.
const MapObject* MapFile::FindObject(std::string_view layerName, std::string_view name) const {
    for (const MapObject& object : mObjects) {
        if (object.layerName == layerName && object.name == name) return &object;
    }
    return nullptr;
}

}  // namespace game::data::config
