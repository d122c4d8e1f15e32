/*
 * Feeds map JSON held in memory through MapFile::Parse and checks the values read from a good map,
 * the geometry of its cells and the messages for damaged ones. SmallMap builds the good document,
 * and the tests either parse it by Read or break one thing in a copy first. The expected numbers
 * follow from that document, and the damage cases reach into its layers, tile sets and objects by
 * index, so a change to its values or their order has to be carried into the tests.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "gameConfigs/MapFile.h"
#include "sulo.CoreModule/Error.h"

namespace game::data::config {
namespace {

using Json = nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

/// A map of 3 × 4 cells as the editor saves it: the grass set's tile 5 in the editor's top row, a blocked cell in the
/// editor's last row, a gate and a spawn point.
Json SmallMap() {
    return Json::parse(R"({
      "orientation": "staggered", "staggeraxis": "y", "staggerindex": "odd",
      "width": 3, "height": 4, "tilewidth": 64, "tileheight": 32,
      "tilesets": [{"firstgid": 1, "name": "grassland"}, {"firstgid": 301, "name": "block"}],
      "layers": [
        {"type": "tilelayer", "name": "ground", "width": 3, "height": 4,
         "data": [6, 0, 2147483651,  0, 0, 0,  0, 0, 0,  0, 0, 1]},
        {"type": "tilelayer", "name": "block", "width": 3, "height": 4,
         "data": [0, 0, 303,  0, 0, 0,  0, 0, 0,  302, 0, 0]},
        {"type": "objectgroup", "name": "trigger", "objects": [
          {"id": 7, "name": "to_field", "type": "gate", "x": 10, "y": 4, "width": 50, "height": 20,
           "properties": [{"name": "toMap", "type": "int", "value": 2},
                          {"name": "toEntrance", "type": "string", "value": "from_town"}]}]},
        {"type": "objectgroup", "name": "spawn", "objects": [
          {"id": 8, "name": "", "class": "monster", "x": 96, "y": 40, "point": true,
           "properties": [{"name": "tmpl", "type": "int", "value": 101},
                          {"name": "radius", "type": "float", "value": 64.5}]}]}
      ]})");
}

MapFile Read(const Json& map) {
    return MapFile::Parse(map.dump(), "small.json");
}

TEST(MapFileTest, TurnsTheEditorsRowsAndPositionsIntoTheGames) {
    const MapFile map = Read(SmallMap());
    // Three cells of 64 pixels make 192 across. Staggered rows overlap by half a tile, so four
    // rows of 32 make 4 * 32 / 2 = 64 upwards.
    EXPECT_EQ(map.MapWidth(), 192);
    EXPECT_EQ(map.MapHeight(), 64);

    // The editor's top row is the game's row 3.
    const MapTileLayer* ground = map.FindTileLayer(MapFile::kGroundLayer);
    ASSERT_NE(ground, nullptr);
    // A cell's index is col + row * 3. The saved number 6 less the set's first number 1 is tile 5,
    // and it moves from index 0 of the saved data to index 9.
    EXPECT_EQ(ground->tiles[0 + 3 * 3], (MapTile{0, 5}));
    EXPECT_EQ(ground->tiles[2 + 0 * 3], (MapTile{0, 0}));
    EXPECT_TRUE(ground->tiles[0].IsEmpty());
    // 2147483651 is 0x80000003: the top bit flags a sideways flip, and the remaining 3 less 1
    // leaves tile 2.
    EXPECT_EQ(ground->tiles[2 + 3 * 3], (MapTile{0, 2, true}));
    EXPECT_EQ(map.TileSets()[ground->tiles[9].tileSet].name, "grassland");
    // The block set starts at 301, so 302 gives 1 and 303 gives 2; turning the rows over puts the
    // 1 first and the 2 last.
    EXPECT_THAT(map.BlockData(), ElementsAre(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2));
    EXPECT_EQ(map.BlockValue(0, 0), MapFile::kBlocked);
    EXPECT_EQ(map.BlockValue(2, 3), MapFile::kSeeThrough);
    EXPECT_EQ(map.BlockValue(-1, 0), MapFile::kBlocked);
    EXPECT_EQ(map.BlockValue(0, 4), MapFile::kBlocked);

    // A rectangle by its bottom-left corner, y up; properties as text, numbers read on demand.
    const MapObject* gate = map.FindObject(MapFile::kTriggerLayer, "to_field");
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->id, 7);
    EXPECT_EQ(gate->type, "gate");
    EXPECT_FLOAT_EQ(gate->x, 10);
    // The editor measures 4 down to the rectangle's top; its height of 20 puts the bottom at 24,
    // which is 40 up from the map's lower edge.
    EXPECT_FLOAT_EQ(gate->y, 64 - 24);
    EXPECT_EQ(gate->IntProperty("toMap", 0), 2);
    EXPECT_EQ(gate->Property("toEntrance"), "from_town");
    EXPECT_EQ(gate->IntProperty("absent", -3), -3);
    // The default stands in for an absent property only; text that is no number throws.
    EXPECT_THROW(gate->IntProperty("toEntrance", 0), sulo::Error);

    const auto spawns = map.ObjectsOf(MapFile::kSpawnLayer);
    ASSERT_EQ(spawns.size(), 1U);
    EXPECT_EQ(spawns[0]->type, "monster");
    EXPECT_EQ(spawns[0]->shape, MapObjectShape::Point);
    EXPECT_EQ(gate->shape, MapObjectShape::Rectangle);
    EXPECT_FLOAT_EQ(spawns[0]->y, 24);
    EXPECT_FLOAT_EQ(spawns[0]->FloatProperty("radius", 0), 64.5F);
    EXPECT_EQ(spawns[0]->IntProperty("count", 1), 1);
}

TEST(MapFileTest, LocatesCellsAsTheGamesGridDoes) {
    const MapFile map = Read(SmallMap());
    for (std::int32_t row = 0; row < map.RowsCount(); ++row) {
        for (std::int32_t col = 0; col < map.ColsCount(); ++col) {
            const auto [x, y] = map.CellCentre(col, row);
            const auto cell = map.CellAt(static_cast<float>(x), static_cast<float>(y));
            ASSERT_TRUE(cell) << col << "," << row;
            EXPECT_THAT(*cell, ElementsAre(col, row));
        }
    }
    // Odd rows are centred at col * 64 + 32, even rows half a tile further right, and each row
    // lies 16 pixels above the last: 64 + 32 = 96 in row 1, 64 + 64 = 128 in row 2.
    EXPECT_THAT(map.CellCentre(1, 1), ElementsAre(96, 16));
    EXPECT_THAT(map.CellCentre(1, 2), ElementsAre(128, 32));
    EXPECT_FALSE(map.CellAt(-40, 10));
    // NaN compares false with any bound, so a plain test for lying outside would let it through.
    EXPECT_FALSE(map.CellAt(std::nanf(""), 10));
}

TEST(MapFileTest, RefusesDamagedMapsNamingTheFile) {
    // The lambdas capture nothing, so they convert to the plain function pointer held here. Some
    // cases lean on details of SmallMap: "unknown tile" works because the last ground cell holds
    // 1, which falls below a first number raised to 2, and "short layer" leaves 11 tiles for 12
    // cells.
    const struct {
        const char* what;
        void (*damage)(Json&);
        const char* message;
    } cases[] = {
        {"isometric", [](Json& m) { m["orientation"] = "isometric"; }, "not staggered"},
        {"odd rows", [](Json& m) { m["height"] = 3; }, "even number of rows"},
        {"even stagger", [](Json& m) { m["staggerindex"] = "even"; }, "even number of rows"},
        {"no cells", [](Json& m) { m["width"] = 0; }, "no size"},
        {"huge", [](Json& m) { m["width"] = 5000; }, "no size"},
        {"odd tile", [](Json& m) { m["tilewidth"] = 63; }, "no diamond"},
        {"short layer", [](Json& m) { m["layers"][0]["data"].erase(0); }, "one tile a cell"},
        {"layer size", [](Json& m) { m["layers"][0]["width"] = 4; }, "not the map's size"},
        {"base64", [](Json& m) { m["layers"][0]["encoding"] = "base64"; }, "encoded"},
        {"unknown tile", [](Json& m) { m["tilesets"][0]["firstgid"] = 2; }, "no tile set holds"},
        {"upside down", [](Json& m) { m["layers"][0]["data"][0] = 0x40000001U; }, "flipped upside down"},
        {"bad block", [](Json& m) { m["layers"][1]["data"][0] = 1; }, "neither blocked nor see-through"},
        {"no block", [](Json& m) { m["layers"].erase(1); }, "no layer 'block'"},
        {"unknown layer", [](Json& m) { m["layers"][0]["name"] = "floor"; }, "no tile layer of the game's"},
        {"same first", [](Json& m) { m["tilesets"][1]["firstgid"] = 1; }, "shares its first number"},
        {"infinite x", [](Json& m) { m["layers"][3]["objects"][0]["x"] = 1e30; }, "out of range"},
        {"negative size", [](Json& m) { m["layers"][2]["objects"][0]["width"] = -1; }, "negative size"},
        {"text count", [](Json& m) { m["layers"][3]["objects"][0]["properties"][0]["value"] = "many"; }, "tmpl"},
        {"point", [](Json& m) { m["layers"][3]["objects"][0]["point"] = 1; }, "neither true nor false"},
        {"polygon", [](Json& m) { m["layers"][2]["objects"][0]["polygon"] = Json::array(); }, "a polygon"},
        {"not json", [](Json& m) { m = "["; }, "not a JSON object"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.what);
        Json map = SmallMap();
        item.damage(map);
        // The "not json" case replaces the whole document by a string. Its bare text is passed on,
        // since dump() would put it in quotes and so make valid JSON of it.
        const std::string text = map.is_string() ? map.get<std::string>() : map.dump();
        try {
            MapFile::Parse(text, "small.json");
            ADD_FAILURE() << "accepted";
        } catch (const sulo::Error& error) {
            EXPECT_THAT(error.what(), HasSubstr("small.json: "));
            EXPECT_THAT(error.what(), HasSubstr(item.message));
        }
    }
}

}  // namespace
}  // namespace game::data::config
