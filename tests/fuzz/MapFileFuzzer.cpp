/*
 * Parses arbitrary text as a map and, if it is accepted, queries its cells, objects and
 * properties. The answers are thrown away: only a crash or an escaping exception counts.
 */
#include <optional>
#include <string_view>

#include "fuzz/Fuzzer.h"
#include "gameConfigs/MapFile.h"
#include "sulo.CoreModule/Error.h"

// An input is the text of a map file; what is read of it is then asked what the servers and the packer ask.
namespace fuzz {

std::vector<sulo::Bytes> Seeds() {
    // The ground layer's 2147483665 is tile 17 with the top bit set, and 300 is the last tile of
    // the first set. In the block layer, 302 and 303 are the second and third tiles of the set
    // that starts at 301.
    constexpr std::string_view kMap = R"({
      "orientation": "staggered", "staggeraxis": "y", "staggerindex": "odd",
      "width": 2, "height": 2, "tilewidth": 64, "tileheight": 32,
      "tilesets": [{"firstgid": 1, "name": "grassland", "tilecount": 300},
                   {"firstgid": 301, "name": "block", "tilecount": 3}],
      "layers": [
        {"type": "tilelayer", "name": "ground", "width": 2, "height": 2, "data": [17, 2147483665, 0, 300]},
        {"type": "tilelayer", "name": "block", "width": 2, "height": 2, "data": [0, 302, 303, 0]},
        {"type": "objectgroup", "name": "spawn", "objects": [
          {"id": 3, "class": "monster", "x": 40, "y": 8, "point": true,
           "properties": [{"name": "tmpl", "type": "int", "value": 101}, {"name": "radius", "value": 1.5}]}]}
      ]})";
    return {sulo::Bytes(kMap.begin(), kMap.end())};
}

void Run(sulo::ByteView input) {
    using game::data::config::MapFile;
    std::optional<MapFile> map;
    try {
        map = MapFile::Parse(sulo::AsText(input), "fuzz.json");
    } catch (const sulo::Error&) {
        return;
    }
    // The loops go one cell beyond each edge, so a map of 2 by 2 is asked about 16 cells, from -1
    // to 2 both ways.
    for (std::int32_t row = -1; row <= map->RowsCount(); ++row) {
        for (std::int32_t col = -1; col <= map->ColsCount(); ++col) {
            map->BlockValue(col, row);
            const auto [x, y] = map->CellCentre(col, row);
            map->CellAt(static_cast<float>(x), static_cast<float>(y));
        }
    }
    for (const auto& object : map->Objects()) {
        map->CellAt(object.x, object.y);
        for (const auto& [key, value] : object.properties) {
            // The try stands inside the loop so that a property that refuses to be read as a
            // number does not keep the next ones from being asked.
            try {
                object.IntProperty(key, 0);
                object.FloatProperty(key, 0);
            } catch (const sulo::Error&) {
            }
        }
    }
}

}  // namespace fuzz
