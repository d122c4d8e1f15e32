/*
 * Packs the shipped maps with the tiles of the art and checks the outcome at three levels: the raw
 * bundle entries and their references, the nodes and components of the loaded scene, and the
 * pixels on the screen. The packed bytes are made once and shared by the tests of the fixture,
 * which open them as bundles, load a scene through the library and compare it with the same map
 * read straight from its JSON. A last test stands apart from the fixture: it packs small faulty
 * maps from a temporary folder and expects the build to refuse them.
 */
#include <map>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleFile.h"
#include "engine/assets/BundleWriter.h"
#include "engine/assets/ContentCheck.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/support/ScreenTest.h"
#include "gameConfigs/MapFile.h"
#include "gameCore/world/Tilemap/GameTilemap.h"
#include "packer/art/ArtPlans.h"
#include "packer/maps/MapPlans.h"
#include "sulo.CoreModule/Files.h"
#include "sulo.CoreModule/Format.h"
#include "support/TempFolder.h"

namespace packer {
namespace {

namespace fs = std::filesystem;
using namespace engine;
using game::data::config::MapFile;
using game::data::config::MapObject;

const fs::path kContent = DAVO_CONTENT_DIR;
constexpr std::array<std::string_view, 3> kMaps{"ashford", "goblin_woods", "bone_crypt"};

/// The maps' scenes and the tiles that they draw, packed once for all tests.
const std::map<std::string, sulo::Bytes>& Packed() {
    // Built on the first call and kept until the program ends, so the slow packing is paid once
    // however many tests ask. Callers get a const reference and can't disturb one another.
    static const std::map<std::string, sulo::Bytes> packed = [] {
        std::vector<BundlePlan> plans = PlanMaps(kContent, DAVO_ART_DIR);
        // PlanArt also plans bundles that no test here looks at. Only those under "tiles/" are
        // taken over, and since building happens in the loop below, the others cost no packing.
        for (BundlePlan& plan : PlanArt(kContent, DAVO_ART_DIR)) {
            if (plan.name.starts_with("tiles/")) plans.push_back(std::move(plan));
        }
        std::map<std::string, sulo::Bytes> bundles;
        for (const BundlePlan& plan : plans) {
            BundleWriter writer(plan.name);
            plan.build(writer);
            bundles.emplace(plan.name, writer.Write());
        }
        return bundles;
    }();
    return packed;
}

MapFile MapOf(std::string_view name) {
    return MapFile::Load(kContent / "maps" / (std::string(name) + ".json"));
}

class MapScene : public test::ScreenTest {
protected:
    // Opens every packed bundle before a test body runs, so a scene finds the tile bundles that it
    // refers to.
    MapScene() {
        for (const auto& [name, bytes] : Packed()) bundles.push_back(Bundle::Open(bytes));
    }

    Scene& Load(std::string_view name) {
        Scene* loaded = nullptr;
        // The scene arrives through a callback that writes to a local variable by reference. Load
        // therefore has to run frames until the callback has come, and must not return earlier.
        library.LoadScene(std::string(name), Unowned([&](Scene* scene) { loaded = scene; }));
        RunUntil([&] { return loaded != nullptr; });
        return *loaded;
    }

    // Gives the first root of that name. An unknown name throws, which fails the test with the
    // name in the message instead of handing out a null.
    static Node& Root(Scene& scene, std::string_view name) {
        for (const auto& root : scene.Roots()) {
            if (root->Name() == name) return *root;
        }
        throw std::invalid_argument(std::string(name));
    }

    /// A view of the map as the game's camera shows it at 1280×720, with its middle on a point in pixels.
    Picture LookAt(std::string_view shot, float x, float y) {
        auto& camera = AddRoot("camera").AddComponent<Camera>();
        // The camera's size is half the height of its view in world units: at 720 pixels, 360 /
        // kPixelsPerUnit. One pixel of the map then covers one pixel of the screen, which the
        // offsets in ShowsEachMapWhereRolesArrive count on.
        camera.SetSize(static_cast<float>(screen.Size().y) / 2 / map_scene::kPixelsPerUnit);
        camera.GetNode().SetLocalPosition({x / map_scene::kPixelsPerUnit, y / map_scene::kPixelsPerUnit, -10});
        return Screenshot(shot);
    }

    AssetLibrary library;
    // Declared after the library and so destroyed before it; the bundles stay open for the whole
    // test.
    std::vector<std::unique_ptr<Bundle>> bundles;
};

TEST_F(MapScene, EveryMapIsAFaultlessSceneOfTilesThatExist) {
    for (const std::string_view name : kMaps) {
        SCOPED_TRACE(name);
        const BundleFile file(Packed().at("scenes/" + std::string(name)));
        const auto scenes = file.Entries(AssetKind::Scene);
        ASSERT_EQ(scenes.size(), 1U);
        EXPECT_EQ(scenes[0].name, name);
        // The check reads the scene's text without loading it, and yields both its problems and
        // the assets that it names. The loop below follows those names into the tile bundles.
        const ContentReport report = CheckContent(AssetKind::Scene, sulo::AsText(scenes[0].content));
        EXPECT_THAT(report.problems, testing::IsEmpty());
        std::map<std::string, BundleFile> opened;
        for (const AssetReference& reference : report.references) {
            ASSERT_TRUE(Packed().contains(reference.bundle)) << reference.bundle;
            // Many references share a bundle. try_emplace parses a bundle at its first reference
            // and hands back the parsed one after that.
            const BundleFile& tiles = opened.try_emplace(reference.bundle, Packed().at(reference.bundle)).first->second;
            EXPECT_NE(tiles.Find(AssetKind::Sprite, reference.name), nullptr)
                << reference.bundle << ":" << reference.name;
        }
    }
}

TEST_F(MapScene, CarriesTheGridOfTheMapAndItsObjects) {
    const MapFile map = MapOf("ashford");
    Scene& scene = Load("ashford");
    const auto* grid = Root(scene, "tilemap").GetComponent<game::GameTilemap>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->orientationType, game::TilemapOrientationType::Staggered);
    EXPECT_EQ(grid->colsCount, map.ColsCount());
    EXPECT_EQ(grid->rowsCount, map.RowsCount());
    EXPECT_EQ(grid->tileWidth, 64);
    EXPECT_EQ(grid->tileHeight, 32);
    EXPECT_EQ(grid->blockData, map.BlockData());
    ASSERT_EQ(grid->objectsData.size(), map.Objects().size());
    const MapObject* born = map.FindObject(MapFile::kEntranceLayer, MapFile::kBornEntrance);
    // Looked up by id, so the test doesn't depend on the order in which the packer writes the
    // objects.
    const auto found = std::ranges::find(grid->objectsData, born->id, &game::TilemapObjectData::Id);
    ASSERT_NE(found, grid->objectsData.end());
    EXPECT_EQ(found->layerName, "entrance");
    EXPECT_EQ(found->objectName, "born");
    EXPECT_FLOAT_EQ(found->x, born->x);
    EXPECT_FLOAT_EQ(found->y, born->y);
    ASSERT_NE(found->FindProperty("facing"), nullptr);
    // The grid works in pixels, and its node turns them into world units.
    EXPECT_FLOAT_EQ(Root(scene, "tilemap").LocalScale().x, 0.01F);
}

TEST_F(MapScene, StandsWhatIsTallOnItsCellAtTheDepthOfItsFoot) {
    const MapFile map = MapOf("ashford");
    Scene& scene = Load("ashford");
    std::vector<SpriteRenderer*> ground;
    std::vector<SpriteRenderer*> standing;
    Root(scene, "ground").GetComponentsInChildren(ground, Hidden::Skip);
    Root(scene, "objects").GetComponentsInChildren(standing, Hidden::Skip);
    // One ground tile for each cell, so a gap in the floor or a doubled tile changes the count.
    EXPECT_EQ(ground.size(), static_cast<std::size_t>(map.ColsCount() * map.RowsCount()));
    ASSERT_FALSE(standing.empty());
    for (const SpriteRenderer* tile : ground) EXPECT_EQ(tile->OrderInLayer(), map_scene::kGroundOrder);

    // Lower on the screen is nearer, and a mirrored house swaps its sides about its foot.
    bool mirrored = false;
    for (const SpriteRenderer* tile : standing) {
        const Vec3 at = tile->GetNode().WorldPosition();
        EXPECT_EQ(tile->OrderInLayer(), map_scene::kStandingOrder);
        // All standing tiles share one order in the layer, so the depth has to sort them. It
        // follows from the height of the foot alone, which keeps two tiles on the same row at the
        // same depth.
        EXPECT_FLOAT_EQ(at.z, static_cast<float>(at.y * map_scene::kDepthPerUnit));
        // CellAt takes pixels of the map, while the node's position is in world units.
        const auto cell = map.CellAt(at.x * map_scene::kPixelsPerUnit, at.y * map_scene::kPixelsPerUnit);
        ASSERT_TRUE(cell);
        const auto& tiles = map.FindTileLayer(MapFile::kObjectsLayer)->tiles;
        // Cells lie row after row: on a map of 10 columns, the cell (3, 2) is at 3 + 2 * 10 = 23.
        // A tile whose foot slipped to a neighbouring cell would mostly meet an empty one here.
        EXPECT_FALSE(tiles[static_cast<std::size_t>((*cell)[0] + (*cell)[1] * map.ColsCount())].IsEmpty());
        mirrored = mirrored || tile->IsMirrored();
    }
    // Without at least one mirrored tile on the map, the loop would prove nothing about mirroring.
    EXPECT_TRUE(mirrored);
}

TEST_F(MapScene, ShowsEachMapWhereRolesArrive) {
    for (const std::string_view name : kMaps) {
        SCOPED_TRACE(name);
        const MapFile map = MapOf(name);
        Load(name);
        const MapObject* born = map.FindObject(MapFile::kEntranceLayer, MapFile::kBornEntrance);
        const Picture picture = LookAt("map-" + std::string(name), born->x, born->y);
        // Ground all round: no hole in the floor where a role is born.
        for (const Vec2 offset : {Vec2(0), Vec2(-80, -40), Vec2(80, 40), Vec2(0, -60)}) {
            // Offsets count from the middle of the screen, where LookAt put the birth point: at
            // 1280 × 720, (-80, -40) is the pixel (560, 320).
            const Color32 pixel = test::PixelAt(picture, Vec2(screen.Size()) * 0.5F + offset);
            EXPECT_GT(int{pixel.r} + pixel.g + pixel.b, 30) << offset.x << "," << offset.y;
        }
    }
}

// A map made in the editor may name a tile that the art lacks: the pack stops at the map, with the layer and the cell.
TEST(MapPlans, RefuseATileThatItsTileSetLacks) {
    // The second value of the ground data is the faulty one in the first case, hence the cell (1,
    // 0) in the editor's count. In the second case all four cells name "lava", and the error is
    // expected at the first cell of the editor's lower row.
    const struct {
        const char* set;
        int tile;
        const char* message;
    } cases[] = {
        {"grassland", 5, "layer 'ground', cell (1, 0): the tile set 'grassland' has no tile 5"},
        {"lava", 16, "layer 'ground', cell (0, 1): the tile set 'lava' is none of content/tiles"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.set);
        // A fresh folder for each case, so that "bad.json" is the only map and exactly one plan
        // comes out.
        const test::TempFolder content;
        fs::create_directories(content / "tiles");
        fs::create_directories(content / "maps");
        fs::copy_file(kContent / "tiles" / "tilesets.yaml", content / "tiles" / "tilesets.yaml");
        // The numbers in the data start at the set's "firstgid" of 1, and 0 is an empty cell. Tile
        // 5 is therefore written as 6, and the 17s are tile 16.
        const std::string map = sulo::Format(
            R"({{"orientation": "staggered", "staggeraxis": "y", "staggerindex": "odd", "width": 2, "height": 2,
                "tilewidth": 64, "tileheight": 32,
                "tilesets": [{{"firstgid": 1, "name": "{0}", "tilecount": 400}},
                             {{"firstgid": 401, "name": "block", "tilecount": 3}}],
                "layers": [{{"type": "tilelayer", "name": "ground", "width": 2, "height": 2, "data": [17, {1}, 17, 17]}},
                           {{"type": "tilelayer", "name": "block", "width": 2, "height": 2, "data": [0, 0, 0, 0]}}]}})",
            item.set, item.tile + 1);
        sulo::WriteFile(content / "maps" / "bad.json", sulo::AsBytes(map));
        // Planning has to succeed even for a faulty map; the tiles are resolved in build, which is
        // why only that call stands in the try block.
        const std::vector<BundlePlan> plans = PlanMaps(content.Path(), DAVO_ART_DIR);
        ASSERT_EQ(plans.size(), 1U);
        EXPECT_EQ(plans[0].name, "scenes/bad");
        BundleWriter writer(plans[0].name);
        try {
            plans[0].build(writer);
            ADD_FAILURE() << "packed";
        } catch (const SourceError& error) {
            EXPECT_EQ(error.File(), content / "maps" / "bad.json");
            EXPECT_THAT(error.what(), testing::HasSubstr(item.message));
        }
    }
}

}  // namespace
}  // namespace packer
