/*
 * Checks a staggered tilemap from its set-up to its debug display. Init puts the node on the
 * ground layer, gives it a collider and builds the navigation that answers block queries by cell
 * and by world point. TryEnableGridDraw then reads the level in the shared configuration and fills
 * a block display, whose cell lists and meshes are compared with the fixture's small grid. Because
 * that configuration outlives a test, the fixture saves it and puts it back.
 */
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Layer.h"
#include "engine/support/WorldTest.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/support/TilemapPicture.h"
#include "gameCore/world/Tilemap/GameTilemap.h"
#include "gameCore/world/Tilemap/GameTilemapBlockDraw.h"
#include "support/Raises.h"

namespace game {
namespace {

using engine::Vec2;
using sulo::ErrorKind;
using test::Raises;

class GameTilemapTest : public test::WorldTest {
protected:
    // The member config is a reference to the shared instance, so this assignment writes the saved
    // values back into it.
    ~GameTilemapTest() override { config = savedConfig; }

    /// A grid of three columns and four rows, 64 by 32 pixels a cell, on a node of its own.
    GameTilemap& AddTilemap(const std::string& name) {
        auto& tilemap = AddRoot(name).AddComponent<GameTilemap>();
        tilemap.colsCount = 3;
        tilemap.rowsCount = 4;
        tilemap.tileWidth = 64;
        tilemap.tileHeight = 32;
        // Cells are stored row by row, at col + row * 3: the blocked ones are (1, 0) and (1, 3),
        // the alpha ones (2, 0) and (2, 3), and the other eight are free.
        tilemap.blockData = {0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 2};
        return tilemap;
    }

    GAMECFG& config = GAMECFG::Instance();
    const GAMECFG savedConfig = config;
};

TEST_F(GameTilemapTest, InitPutsTheGridOnTheGroundUnderACollider) {
    const engine::Layer ground = engine::Layer::Define("Ground");
    GameTilemap& tilemap = AddTilemap("grid");
    tilemap.Init();
    EXPECT_EQ(tilemap.GetNode().GetLayer(), ground);
    const auto* collider = tilemap.GetNode().GetComponent<engine::BoxCollider>();
    ASSERT_TRUE(collider);
    // Rows overlap by half a tile, so four rows of 32 pixels count for 4 * 16 = 64, while three
    // columns take 3 * 64 = 192. The offset is half of each, which puts the collider's corner at
    // the node.
    EXPECT_EQ(collider->Size(), Vec2(192, 64));
    EXPECT_EQ(collider->Offset(), Vec2(96, 32));

    GameTilemap& covered = AddTilemap("covered");
    // A collider that is already there is kept with its own size, and Init adds no second one.
    covered.GetNode().AddComponent<engine::BoxCollider>().SetSize({5, 5});
    covered.Init();
    std::vector<engine::BoxCollider*> colliders;
    covered.GetNode().GetComponentsInChildren(colliders);
    ASSERT_EQ(colliders.size(), 1U);
    EXPECT_EQ(colliders[0]->Size(), Vec2(5, 5));
}

TEST_F(GameTilemapTest, BlockValuesComeByWorldPointAndByCell) {
    GameTilemap& tilemap = AddTilemap("grid");
    tilemap.Init();
    EXPECT_EQ(tilemap.GetBlockDataByGridPosition(1, 0), kGridBlocked);
    EXPECT_EQ(tilemap.GetBlockDataByGridPosition(2, 3), kGridAlpha);
    // Column 3 is past the last one, and cells off the grid read as blocked.
    EXPECT_EQ(tilemap.GetBlockDataByGridPosition(3, 0), kGridBlocked);
    // The centre of (2, 0) is (192, 0) pixels, of (0, 1) it is (32, 16).
    EXPECT_EQ(tilemap.GetBlockValue({1.9F, 0.01F}), kGridAlpha);
    // A world unit is 100 pixels, so this point is pixel (32, 16).
    EXPECT_EQ(tilemap.GetBlockValue({0.32F, 0.16F}), kGridFree);
    EXPECT_EQ(tilemap.GetBlockValue({-1, 0.16F}), kGridBlocked);
}

TEST_F(GameTilemapTest, AGridThatCannotBeBuiltRaisesAndLeavesEverythingBlocked) {
    struct Case {
        const char* what;
        std::function<void(GameTilemap&)> spoil;
        ErrorKind kind;
        std::string message;
    };
    // Each case spoils one thing. The large ones go past 32 bits: 65536 * 65536 is 2^32 cells, and
    // three columns of 2^30 pixels are wider than an int can hold. The grid with too many cells
    // also has too little block data, yet the error must name the cells.
    const std::vector<Case> cases{
        {"layout", [](GameTilemap& t) { t.orientationType = TilemapOrientationType::Isometric; },
         ErrorKind::NotImplemented, "未实现的地图类型:Isometric"},
        {"no columns", [](GameTilemap& t) { t.colsCount = 0; }, ErrorKind::Data, "column"},
        {"negative rows", [](GameTilemap& t) { t.rowsCount = -4; }, ErrorKind::Data, "row"},
        {"flat tiles", [](GameTilemap& t) { t.tileHeight = 0; }, ErrorKind::Data, "height"},
        {"short block data", [](GameTilemap& t) { t.blockData.pop_back(); }, ErrorKind::Data, "block data"},
        {"too many cells", [](GameTilemap& t) { t.colsCount = t.rowsCount = 1 << 16; }, ErrorKind::Data, "cells"},
        {"too wide", [](GameTilemap& t) { t.tileWidth = 1 << 30; }, ErrorKind::Data, "large"},
    };
    for (const Case& c : cases) {
        GameTilemap& tilemap = AddTilemap(c.what);
        // The first Init succeeds, so the failing one has a working navigation to drop. Cell (0,
        // 1) was free before and must read as blocked afterwards.
        tilemap.Init();
        c.spoil(tilemap);
        EXPECT_THAT([&] { tilemap.Init(); }, Raises(c.kind, c.message)) << c.what;
        EXPECT_FALSE(tilemap.Navigation()) << c.what;
        EXPECT_EQ(tilemap.GetBlockValue({0.32F, 0.16F}), kGridBlocked) << c.what;
        EXPECT_EQ(tilemap.GetBlockDataByGridPosition(0, 1), kGridBlocked) << c.what;
    }
}

TEST_F(GameTilemapTest, TheBlockDisplayShowsTheKindsOfItsLevel) {
    struct Case {
        std::int32_t level;
        bool isEnabled;
        std::size_t blocked;
        std::size_t alpha;
        std::size_t free;
    };
    GameTilemap& tilemap = AddTilemap("grid");
    tilemap.Init();
    // The cases share one tilemap, so their order matters. Level 1 lists blocked cells, 2 adds
    // alpha and 3 adds free ones. Level 0 only switches the display off and leaves the lists of
    // level 3 as they were, and the return to 2 must drop the eight free cells.
    for (const Case c : {Case{1, true, 2, 0, 0}, Case{2, true, 2, 2, 0}, Case{3, true, 2, 2, 8},
                         Case{0, false, 2, 2, 8}, Case{2, true, 2, 2, 0}}) {
        config.debugShowMapGrid = c.level;
        tilemap.TryEnableGridDraw();
        const auto* draw = tilemap.GetNode().GetComponent<GameTilemapBlockDraw>();
        ASSERT_TRUE(draw);
        EXPECT_EQ(draw->IsEnabled(), c.isEnabled) << c.level;
        EXPECT_EQ(draw->BlockGrids().size(), c.blocked) << c.level;
        EXPECT_EQ(draw->AlphaGrids().size(), c.alpha) << c.level;
        EXPECT_EQ(draw->EmptyGrids().size(), c.free) << c.level;
        EXPECT_EQ(draw->CellMesh().VertexCount(), 4 * (c.blocked + c.alpha + c.free)) << c.level;
        std::vector<engine::MeshRenderer*> overlays;
        tilemap.GetNode().GetComponentsInChildren(overlays);
        // Repeated calls reuse the same two renderers and add no more.
        ASSERT_EQ(overlays.size(), 2U);
        EXPECT_EQ(overlays[0]->IsEnabled(), c.isEnabled) << c.level;
    }
    const auto* draw = tilemap.GetNode().GetComponent<GameTilemapBlockDraw>();
    EXPECT_EQ(draw->AlphaGrids().front(), (TilemapGrid{2, 0, 192, 0, kGridAlpha}));
    // Blocked cells are drawn last, over the others; the diamond of (1, 0) lies around (128, 0), a little inside it.
    const auto& cells = draw->CellMesh().vertices;
    // Each cell has four vertices and two cells are blocked, so the last eight belong to those,
    // beginning with the bottom corner of (1, 0). That corner is half a tile, 16 pixels, below the
    // centre before scaling.
    const engine::Vertex& bottomOfFirstBlocked = cells[cells.size() - 8];
    EXPECT_EQ(bottomOfFirstBlocked.position, engine::Vec3(128, -16 * GameTilemapBlockDraw::kCellScale, 0));
    EXPECT_EQ(bottomOfFirstBlocked.color, GameTilemapBlockDraw::kBlockColor);
    EXPECT_LT(cells.front().color.a, 255);
}

TEST_F(GameTilemapTest, TheBlockDisplayDrawsAPathAsABandAlongItsSteps) {
    GameTilemap& tilemap = AddTilemap("grid");
    tilemap.Init();
    config.debugShowMapGrid = 1;
    tilemap.TryEnableGridDraw();
    auto* draw = tilemap.GetNode().GetComponent<GameTilemapBlockDraw>();
    // The repeated point makes no step.
    const std::vector<Vec2> path{{0, 0}, {100, 0}, {100, 0}, {100, 50}};
    draw->DrawMovePath(path);
    const auto& band = draw->PathMesh().vertices;
    // Two steps of four vertices each. A step's corners lie half the band's width to either side
    // of its direction, beginning on the right: below the line for the step along x, at 100 + half
    // for the step up.
    ASSERT_EQ(band.size(), 8U);
    const float half = GameTilemapBlockDraw::kPathWidth / 2;
    EXPECT_EQ(band[0].position, engine::Vec3(0, -half, 0));
    EXPECT_EQ(band[2].position, engine::Vec3(100, half, 0));
    EXPECT_EQ(band[4].position, engine::Vec3(100 + half, 0, 0));
    EXPECT_EQ(band[6].position, engine::Vec3(100 - half, 50, 0));

    // Without a walking player the next frame clears it.
    RunFrames();
    EXPECT_EQ(draw->PathMesh().VertexCount(), 0U);
}

}  // namespace
}  // namespace game
