#include "packer/maps/MapPlans.h"

#include <algorithm>
#include <map>
#include <memory>

#include "packer/art/ArtFamilies.h"
#include "packer/ui/InterfacePlans.h"
#include "sulo.CoreModule/Error.h"
#include "sulo.CoreModule/Format.h"

namespace packer {
namespace {

namespace fs = std::filesystem;
using game::data::config::MapFile;
using game::data::config::MapObject;
using game::data::config::MapTile;
using game::data::config::MapTileLayer;
using Json = nlohmann::json;

/// Part of the recipe: a change to the scenes that maps make must make them all again.
constexpr std::string_view kSceneVersion = "map scene 3";
const fs::path kMapFolder = "maps";
const fs::path kTileFolder = "tiles";

/// The grid's root works in pixels: it is scaled to world units.
constexpr float kUnitsPerPixel = 1 / map_scene::kPixelsPerUnit;

/// World units, worked out in decimals so that the scene says 15.36 and not the float nearest to it.
double WorldOf(std::int32_t pixels) {
    return static_cast<double>(pixels) / map_scene::kPixelsPerUnit;
}

std::string SpriteOf(const MapFile& map, const MapTile& tile) {
    return sulo::Format("tiles/{0}:{1}", map.TileSets()[static_cast<std::size_t>(tile.tileSet)].name, tile.id);
}

/// One sprite a tile of the layer, each on its cell's centre. Standing tiles go by the depth of their foot; flat ones
/// lie in the layer's order, and their depth only keeps the upper rows below the lower where tiles overlap.
Json TileNodes(const MapFile& map, const MapTileLayer& layer, int order) {
    Json nodes = Json::array();
    // From the top row down, so that among equals the lower rows, enabled later, lie on top.
    for (std::int32_t row = map.RowsCount() - 1; row >= 0; --row) {
        for (std::int32_t col = 0; col < map.ColsCount(); ++col) {
            const MapTile& tile =
                layer.tiles[static_cast<std::size_t>(col) + static_cast<std::size_t>(row) * map.ColsCount()];
            if (tile.IsEmpty()) continue;
            const auto [x, y] = map.CellCentre(col, row);
            const double worldX = WorldOf(x);
            const double worldY = WorldOf(y);
            Json fields{{"sprite", SpriteOf(map, tile)}};
            if (order != 0) fields["orderInLayer"] = order;
            if (tile.mirrored) fields["isMirrored"] = true;
            nodes.push_back({
                {"position", {worldX, worldY, worldY * map_scene::kDepthPerUnit}},
                {"components", {{{"component", "SpriteRenderer"}, {"fields", std::move(fields)}}}},
            });
        }
    }
    return nodes;
}

Json ObjectData(const MapObject& object) {
    Json properties = Json::array();
    for (const auto& [key, value] : object.properties) properties.push_back({{"name", key}, {"value", value}});
    return {
        {"layerName", object.layerName},
        {"Id", object.id},
        {"objectType", static_cast<int>(object.shape)},
        {"objectName", object.name},
        {"typeStr", object.type},
        {"x", object.x},
        {"y", object.y},
        {"w", object.w},
        {"h", object.h},
        {"properties", std::move(properties)},
    };
}

Json GridNode(const MapFile& map) {
    Json objects = Json::array();
    for (const MapObject& object : map.Objects()) objects.push_back(ObjectData(object));
    const Json fields{
        {"orientationType", "Staggered"},    {"colsCount", map.ColsCount()},   {"rowsCount", map.RowsCount()},
        {"tileWidth", map.TileWidth()},      {"tileHeight", map.TileHeight()}, {"blockData", map.BlockData()},
        {"objectsData", std::move(objects)},
    };
    return {
        {"name", "tilemap"},
        {"scale", {kUnitsPerPixel, kUnitsPerPixel, 1}},
        {"components", {{{"component", "GameTilemap"}, {"fields", fields}}}},
    };
}

/// Every tile of the map must be one that its tile set packs: a fault names the layer and the cell as the editor
/// counts.
void CheckTiles(const fs::path& file, const MapFile& map, const std::map<std::string, TileNumbers>& sets) {
    for (const MapTileLayer& layer : map.TileLayers()) {
        for (std::size_t index = 0; index < layer.tiles.size(); ++index) {
            const MapTile& tile = layer.tiles[index];
            if (tile.IsEmpty()) continue;
            const std::string& setName = map.TileSets()[static_cast<std::size_t>(tile.tileSet)].name;
            const auto set = sets.find(setName);
            if (set != sets.end() && set->second.numbers.contains(tile.id)) continue;
            const auto cols = static_cast<std::size_t>(map.ColsCount());
            const std::size_t editorRow = static_cast<std::size_t>(map.RowsCount()) - 1 - index / cols;
            const std::string where = sulo::Format("layer '{0}', cell ({1}, {2})", layer.name, index % cols, editorRow);
            if (set == sets.end()) {
                throw SourceError(file, 0,
                                  sulo::Format("{0}: the tile set '{1}' is none of {2}", where, setName,
                                               (fs::path("content") / kTileFolder).generic_string()));
            }
            throw SourceError(file, 0,
                              sulo::Format("{0}: the tile set '{1}' has no tile {2}", where, setName, tile.id));
        }
    }
}

void BuildMap(const fs::path& file, const std::string& scene, const std::map<std::string, TileNumbers>& sets,
              engine::BundleWriter& writer) {
    MapFile map;
    try {
        map = MapFile::Load(file);
    } catch (const sulo::Error& error) {
        // The reader names the file itself.
        std::string message = error.what();
        const std::string prefix = file.string() + ": ";
        if (message.starts_with(prefix)) message.erase(0, prefix.size());
        throw SourceError(file, 0, message);
    }
    CheckTiles(file, map, sets);
    writer.Add(engine::AssetKind::Scene, scene, MapScene(map).dump());
}

}  // namespace

Json MapScene(const MapFile& map) {
    Json roots = Json::array({GridNode(map)});
    const struct {
        std::string_view layer;
        int order;
    } drawn[] = {
        {MapFile::kGroundLayer, map_scene::kGroundOrder},
        {MapFile::kDecorLayer, map_scene::kDecorOrder},
        {MapFile::kObjectsLayer, map_scene::kStandingOrder},
    };
    for (const auto& [name, order] : drawn) {
        const MapTileLayer* layer = map.FindTileLayer(name);
        if (!layer) continue;
        roots.push_back({{"name", name}, {"children", TileNodes(map, *layer, order)}});
    }
    return {{"roots", std::move(roots)}};
}

namespace {

/// The files of `folder` that end in `extension`, sorted by name.
std::vector<fs::path> SortedFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& item : fs::directory_iterator(folder)) {
        if (item.is_regular_file() && item.path().extension() == extension) files.push_back(item.path());
    }
    std::ranges::sort(files);
    return files;
}

}  // namespace

std::vector<fs::path> MapSources(const fs::path& content) {
    return SortedFiles(content / kMapFolder, ".json");
}

std::vector<fs::path> TileSetSources(const fs::path& content) {
    return SortedFiles(content / kTileFolder, ".yaml");
}

std::vector<BundlePlan> PlanMaps(const fs::path& content, const fs::path& art) {
    const std::vector<fs::path> files = MapSources(content);
    if (files.empty()) return {};

    // What the maps' tiles are checked against is part of every map's inputs.
    const auto sets =
        std::make_shared<const std::map<std::string, TileNumbers>>(ReadTileNumbers(content / kTileFolder, art));
    std::vector<fs::path> tileInputs = TileSetSources(content);
    for (const auto& [name, set] : *sets) tileInputs.push_back(set.definition);

    std::vector<BundlePlan> plans;
    for (const fs::path& file : files) {
        // The game names a map's bundle after its scene, so the name must be one that it writes.
        const std::string scene = file.stem().string();
        const bool isLowerCase = std::ranges::all_of(
            scene, [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
        if (scene.empty() || !isLowerCase) {
            throw SourceError(file, 0, "a map's name is made of small letters, digits and underscores");
        }
        std::vector<fs::path> inputs{file};
        inputs.insert(inputs.end(), tileInputs.begin(), tileInputs.end());
        plans.push_back({
            .name = std::string(kSceneBundlePrefix) + scene,
            .inputs = std::move(inputs),
            .recipe = std::string(kSceneVersion),
            .build = [file, scene, sets](engine::BundleWriter& writer) { BuildMap(file, scene, *sets, writer); },
        });
    }
    return plans;
}

}  // namespace packer
