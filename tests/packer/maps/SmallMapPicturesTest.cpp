/*
 * Draws small pictures of maps and checks their colours, sizes and bundles. Most tests use a map
 * made up as JSON text, with looks given by hand, so the expected colours can be worked out from
 * the numbers here. The bundle test writes that map and a scene table into a temporary folder and
 * opens what PlanSmallMaps builds from it. The last test takes the shipped town through the whole
 * path: tile frames, then tile looks, then the picture.
 */
#include <string>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/render/Sprite.h"
#include "engine/support/ScreenTest.h"
#include "gameConfigs/MapFile.h"
#include "packer/maps/SmallMapPlans.h"
#include "sulo.CoreModule/Files.h"
#include "sulo.CoreModule/Format.h"
#include "support/TempFolder.h"

namespace packer {
namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::Color32;
using engine::Vec2;
using game::data::config::MapFile;

// Holds the shipped tile sets and the town's map; the made-up maps are written elsewhere.
const fs::path kContent = DAVO_CONTENT_DIR;

// The tiles of the made-up maps, by their numbers in "grassland".
constexpr int kGrass = 16;
constexpr int kWater = 17;
constexpr int kWall = 48;
constexpr int kTree = 49;

/// A map of 4 × 8 cells (256 × 128 pixels) in the editor's format: water over the upper half, grass below, a wall on
/// the cell (0, 1) and a tree on (2, 2), as the game counts cells.
std::string MadeUpMap(int cols = 4) {
    constexpr int kRows = 8;
    std::string ground;
    std::string objects;
    for (int editorRow = 0; editorRow < kRows; ++editorRow) {
        // The editor lists rows from the top and the game counts them from the bottom. The first
        // row written is the game's row 7, so rows 7 to 4 are water and 3 to 0 grass.
        const int row = kRows - 1 - editorRow;
        for (int col = 0; col < cols; ++col) {
            // Both lists grow by one value at a time, so the emptiness of the first tells whether
            // either needs a comma.
            const char* comma = ground.empty() ? "" : ", ";
            // Numbers in the data start at "firstgid", which is 1: water, tile 17, is written as
            // 18.
            ground += sulo::Format("{0}{1}", comma, (row >= kRows / 2 ? kWater : kGrass) + 1);
            // 0 leaves the cell empty. The wall is written as 49 and the tree as 50.
            const int object = col == 0 && row == 1 ? kWall + 1 : col == 2 && row == 2 ? kTree + 1 : 0;
            objects += sulo::Format("{0}{1}", comma, object);
        }
    }
    std::string blocks;
    for (int cell = 0; cell < cols * kRows; ++cell) blocks += cell == 0 ? "0" : ", 0";
    return sulo::Format(
        R"({{"orientation": "staggered", "staggeraxis": "y", "staggerindex": "odd", "width": {0}, "height": 8,
            "tilewidth": 64, "tileheight": 32,
            "tilesets": [{{"firstgid": 1, "name": "grassland", "tilecount": 400}},
                         {{"firstgid": 401, "name": "block", "tilecount": 3}}],
            "layers": [{{"type": "tilelayer", "name": "ground", "width": {0}, "height": 8, "data": [{1}]}},
                       {{"type": "tilelayer", "name": "objects", "width": {0}, "height": 8, "data": [{2}]}},
                       {{"type": "tilelayer", "name": "block", "width": {0}, "height": 8, "data": [{3}]}}]}})",
        cols, ground, objects, blocks);
}

// Made-up looks free the colour checks from the shipped art. The last flag is set for the wall and
// the tree, the two tiles of the objects layer.
TileLooks Looks() {
    constexpr Color kGrassColor{0.3F, 0.45F, 0.2F, 1};
    constexpr Color kWaterColor{0.15F, 0.3F, 0.55F, 1};
    return {{"grassland",
             {{kGrass, {kGrassColor, 1, false}},
              {kWater, {kWaterColor, 1, false}},
              {kWall, {{0.5F, 0.48F, 0.45F, 1}, 1, true}},
              {kTree, {{0.2F, 0.4F, 0.15F, 1}, 1, true}}}}};
}

/// The picture's pixel over a point of the map, in the map's pixels.
Color32 At(const engine::Picture& picture, const MapFile& map, Vec2 mapPoint) {
    // For the map of 256 × 128 and its picture of 64 × 32 the scale is 0.25 on both axes, so the
    // point (128, 64) is read at (32, 16). Neither axis is flipped.
    const Vec2 scale = Vec2(picture.Size()) / Vec2(static_cast<float>(map.MapWidth()), map.MapHeight());
    return test::PixelAt(picture, mapPoint * scale);
}

Vec2 CentreOf(const MapFile& map, int col, int row) {
    const auto [x, y] = map.CellCentre(col, row);
    return {static_cast<float>(x), static_cast<float>(y)};
}

TEST(SmallMapPictures, ShowWaterGrassWallsAndTreesWhereTheyLie) {
    const MapFile map = MapFile::Parse(MadeUpMap(), "small.json");
    const engine::Picture picture = DrawMapPicture(map, Looks());
    EXPECT_EQ(picture.Size(), engine::IVec2(64, 32));

    // Row 6 lies well inside the water and row 3 inside the grass. The checks compare channels
    // with one another, which leaves room for shading.
    const Color32 water = At(picture, map, CentreOf(map, 1, 6));
    EXPECT_GT(water.b, water.g);
    EXPECT_GT(water.g, water.r);
    const Color32 grass = At(picture, map, CentreOf(map, 1, 3));
    EXPECT_GT(grass.g, grass.r);
    EXPECT_GT(grass.g, grass.b);
    // The wall is a grey block, apart from the grass around it.
    const Color32 wall = At(picture, map, CentreOf(map, 0, 1));
    // The wall's look is about (128, 122, 115), so red and blue differ by some 13. The grass has a
    // red of about 77, well over 30 below the wall's.
    EXPECT_NEAR(wall.r, wall.b, 30);
    EXPECT_GT(wall.r, grass.r + 30);
    // The tree's crown reaches past its cell, over the grass beside it.
    const Color32 crown = At(picture, map, CentreOf(map, 2, 2) + Vec2(28, 0));
    EXPECT_GT(crown.g, crown.r);
    // At a quarter of the map's scale, the two points lie 7 and 15 pixels to the right of the
    // tree's middle.
    EXPECT_NE(crown, At(picture, map, CentreOf(map, 2, 2) + Vec2(60, 0)));
}

TEST(SmallMapPictures, StayWithin2048PixelsAndKeepTheMapsShape) {
    // A picture is a quarter of its map until its width would pass 2048. 128 columns are 8192
    // pixels and give exactly 2048. 160 columns are 10240 and would give 2560, so the scale drops
    // to 0.2 and the height of 128 becomes 25.6, cut to 25.
    const struct {
        int cols;
        engine::IVec2 size;
    } cases[] = {{4, {64, 32}}, {128, {2048, 32}}, {160, {2048, 25}}};
    for (const auto& [cols, size] : cases) {
        const MapFile map = MapFile::Parse(MadeUpMap(cols), "wide.json");
        EXPECT_EQ(DrawMapPicture(map, Looks()).Size(), size) << cols;
    }
}

/// Bundles are opened as the game opens them.
class SmallMapBundles : public test::WorldTest {
protected:
    engine::AssetLibrary library;
};

TEST_F(SmallMapBundles, EachMapHasOneAndEachNumberedRowAnotherThatFillsItsTexture) {
    const test::TempFolder content;
    fs::create_directories(content / "tiles");
    fs::create_directories(content / "maps");
    fs::create_directories(content / "tables");
    fs::copy_file(kContent / "tiles" / "tilesets.yaml", content / "tiles" / "tilesets.yaml");
    sulo::WriteFile(content / "maps" / "shore.json", sulo::AsBytes(MadeUpMap()));
    // Row 1 has no "smallMapId" and adds no picture beyond the map's own. Row 2 adds
    // "smallmap/12". Row 3 names a scene without a map and is passed over without an error, so two
    // plans remain.
    sulo::WriteFile(content / "tables" / "SceneTmpl.json", sulo::AsBytes(R"({"data": [{"id": 1, "sceneAsset": "shore"},
                                            {"id": 2, "sceneAsset": "shore", "smallMapId": 12},
                                            {"id": 3, "sceneAsset": "nowhere", "smallMapId": 13}]})"));
    const std::vector<BundlePlan> plans = PlanSmallMaps(content.Path(), DAVO_ART_DIR);
    ASSERT_EQ(plans.size(), 2);
    EXPECT_EQ(plans[0].name, "smallmap/shore");
    EXPECT_EQ(plans[1].name, "smallmap/12");
    for (const BundlePlan& plan : plans) {
        engine::BundleWriter writer(plan.name);
        plan.build(writer);
        const auto bundle = engine::Bundle::Open(writer.Write());
        // The sprite bears the bundle's name without its folder: "smallmap/shore" holds "shore".
        const std::string name = plan.name.substr(plan.name.find('/') + 1);
        const auto sprite = bundle->Load<engine::Sprite>(name);
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_EQ(sprite->OuterUv(), engine::Rect(0, 0, 1, 1));
        EXPECT_EQ(sprite->Size(), Vec2(64, 32));
    }
}

TEST(SmallMapPictures, TheTownShowsItsSeaInTheSouthAndGrassWhereRolesArrive) {
    const MapFile map = MapFile::Load(kContent / "maps" / "ashford.json");
    const engine::Picture picture =
        DrawMapPicture(map, ReadTileLooks(map, ReadTileFrames(kContent / "tiles", DAVO_ART_DIR)));
    EXPECT_EQ(picture.Size(), engine::IVec2(768, 704));
    // Rows of the picture count from the south, so y = 4 is close to the lower edge, halfway along
    // it.
    const Color32 sea = test::PixelAt(picture, {384, 4});
    EXPECT_GT(sea.b, sea.r + 20);
    const auto* born = map.FindObject(MapFile::kEntranceLayer, MapFile::kBornEntrance);
    ASSERT_NE(born, nullptr);
    // A little off the fountain, on the square's grass or stone: never the dark beyond the map.
    const Color32 square = At(picture, map, {born->x + 200, born->y});
    // The sum of three channels, out of 765.
    EXPECT_GT(int{square.r} + square.g + square.b, 120);
}

}  // namespace
}  // namespace packer
