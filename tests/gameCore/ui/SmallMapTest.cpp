/*
 * Checks the minimap: how it zooms and loads a map's picture, moves its window with the player,
 * and draws unit markers and safe circles. The fixture lays the parts out by hand on a 1280 × 720
 * screen and can ship pictures as bundle files. The usual path is InitSceneInfo for a map, LookAt
 * to place the window, then drawing between BegainDraw and EndDraw. Positions pass from world
 * units to picture pixels through the zoom, and from there to the window or the canvas. The last
 * fixture covers a tap on the minimap inside the whole interface.
 */
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/scene/Node.h"
#include "engine/support/ScreenTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toolkit.h"
#include "gameBase/ABManager.h"
#include "gameBase/BundleShelf.h"
#include "gameConfigs/MonsterTmpl.h"
#include "gameConfigs/SceneTmpl.h"
#include "gameCore/actors/CEntity.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/ui/GameFloatingTip.h"
#include "gameCore/ui/GameFloatingTips.h"
#include "gameCore/ui/GameUIFixture.h"
#include "gameCore/ui/GameUIWorldLink.h"
#include "gameCore/ui/SmallMap.h"
#include "gameCore/ui/SmallMapBackground.h"
#include "gameCore/ui/SmallMapUnitsDraw.h"
#include "gameCore/ui/UIAreaMask.h"
#include "gameCore/world/GameScene.h"
#include "gameCore/world/HeadTextPool.h"
#include "gameCore/world/RedSafeArea.h"
#include "gameProtocal/world/RemoteUnits.h"
#include "sulo.CoreModule/Format.h"

namespace game {
namespace {

using data::config::MonsterTmpl;
using data::config::SceneTmpl;
using engine::Vec2;
using engine::Vec4;

constexpr float kWindow = 180;
constexpr float kMarker = 10;
// Must equal the id in the monster table that the fixture loads, because Wolf looks its template
// up by it.
constexpr std::int32_t kWolf = 10;

void ExpectNear(const Vec4& actual, const Vec4& expected) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3F) << i;
}

// The picture is named after the asset while smallMapId is 0, and after the number otherwise:
// Map("cave", 7) shows the picture "7".
SceneTmpl Map(std::string asset, std::int32_t smallMapId = 0) {
    SceneTmpl st{};
    // The title is built first, because the next statement moves the asset's name away.
    st.name = "Map " + asset;
    st.sceneAsset = std::move(asset);
    st.smallMapId = smallMapId;
    return st;
}

/// The minimap as the HUD lays it out, on a 1280 × 720 screen: a window of 180 × 180 whose markers are sprites of
/// 10 × 10 pixels on one sheet, and a safe-circle mask over it. The map pictures come from real bundle files.
class SmallMapTest : public gamebase::BundleShelf {
protected:
    SmallMapTest() {
        MonsterTmpl::AddConfigsByJson(R"({"data": [{"id": 10, "name": "Wolf", "type": 1, "type2": 1}]})");
        DataPool::ClearInstance();
        AddRoot("gamestatic").AddComponent<HeadTextPool>();
        canvas.SetCamera(&camera);

        auto& minimap = Rect(root, "smallMap", {1000, 440, 260, 260});
        map = &minimap.AddComponent<SmallMap>();
        map->mapName = &Rect(minimap, "title", {0, 220, 260, 40}).AddComponent<engine::Label>();
        map->coordinate = &Rect(minimap, "coordinate", {0, 0, 260, 20}).AddComponent<engine::Label>();
        // This text matches the coordinates the map starts from. LookAt rewrites the label only
        // when the truncated position changes, so a player at 0,0 leaves it as it is.
        map->coordinate->SetText("0,0");
        const engine::Rect window{40, 20, kWindow, kWindow};
        map->Background = &Rect(minimap, "picture", window).AddComponent<SmallMapBackground>();
        auto& maskNode = Rect(minimap, "safeCircles", window);
        // The mask is hidden while it gets its material and is shown again once it has one.
        maskNode.SetShown(false);
        mask = &maskNode.AddComponent<UIAreaMask>();
        mask->SetMaterial(
            std::make_shared<engine::Material>("circles", std::make_shared<engine::Shader>("circles", "")));
        maskNode.SetShown(true);
        map->redSafeAreaShow = mask;
        auto& units = Rect(minimap, "units", window).AddComponent<SmallMapUnitsDraw>();
        const auto sheet = std::make_shared<engine::Texture>("markers", engine::Picture({90, 10}));
        // Sprite `kind` covers the pixels from 10 * kind to 10 * kind + 10 of the 90-pixel sheet,
        // so a marker's texture coordinate tells which sprite was drawn.
        for (int kind = 0; kind < 9; ++kind) {
            units.sprites.push_back(std::make_shared<engine::Sprite>(
                "marker", sheet,
                engine::Sprite::Shape{.region = {kMarker * static_cast<float>(kind), 0, kMarker, kMarker}}));
        }
        map->unitsDraw = &units;
    }

    ~SmallMapTest() override {
        // An error that a test leaves behind fails it, except for failed loads under "units/".
        // Tests that use maps without a shipped picture therefore take their errors before they
        // end.
        for (const std::string& error : TakeErrors()) {
            if (!error.starts_with("load units/")) ADD_FAILURE() << error;
        }
        MonsterTmpl::ClearConfigs();
        DataPool::ClearInstance();
    }

    // `area` gives the bottom-left corner and the size within the parent. The minimap at (1000,
    // 440) with its window at (40, 20) puts the window's corner at (1040, 460) on the screen.
    static engine::RectNode& Rect(engine::Node& parent, std::string name, const engine::Rect& area) {
        auto& node = parent.AddChild<engine::RectNode>(std::move(name));
        node.SetLayout({Vec2(0), Vec2(0), Vec2(0.5F), area.Center(), area.Size()});
        return node;
    }

    /// A bundle "smallmap/NAME" with the sprite NAME, of that many pixels, for the game to load.
    void DefinePicture(const std::string& name, engine::IVec2 pixels = {64, 32}) {
        // The name serves for the bundle, the texture and the sprite, and it goes into the JSON
        // unescaped, so it must hold no quotes or backslashes. The texture's data is two zero
        // bytes followed by the PNG.
        const sulo::Bytes png = ::test::SolidPicture(pixels, {40, 120, 60, 255}).EncodePng();
        Define("smallmap/" + name, {},
               {{engine::AssetKind::Texture, name, std::string(2, '\0') + std::string(png.begin(), png.end())},
                {engine::AssetKind::Sprite, name, R"({"texture": ")" + name + R"("})"}});
    }
    // Takes the plain names given to DefinePicture and adds the same "smallmap/" prefix, so a
    // picture has to be defined before it is shipped.
    void ShipPictures(const std::vector<std::string>& names) {
        std::vector<std::string> bundles;
        for (const std::string& name : names) bundles.push_back("smallmap/" + name);
        ShipToGame(bundles);
    }
    std::string Shown() const {
        const auto& sprite = map->Background->BackgroundSprite();
        return sprite ? sprite->Name() : "";
    }

    // Also stands in for the player, since LookAt and Draw take any CEntity. The unit hangs below
    // the scene's node, so the returned reference stays good while that node lives.
    CEntity& Wolf(std::int32_t uid, Vec2 at, CDirection facing = CDirection::Up) {
        nolt::tagRemoteCreatureData data;
        data.dwID = uid;
        data.dw_data_id = kWolf;
        auto& unit = scene.GetNode().AddChild("wolf").AddComponent<CEntity>();
        unit.InitMonster(scene, data, *MonsterTmpl::Find(kWolf));
        unit.SetPosition(at);
        unit.SetDirection(facing);
        return unit;
    }

    /// Where the markers' quads are centred, in the marker graphic's space.
    std::vector<Vec2> MarkerCentres() const {
        std::vector<Vec2> centres;
        const auto& verts = map->unitsDraw->Verts();
        // Four vertices make one marker. The first and third are opposite corners, so their
        // midpoint is the centre however the marker is turned. Writing the bound as first + 3 <
        // size keeps an empty list from wrapping the unsigned count.
        for (std::size_t first = 0; first + 3 < verts.size(); first += 4) {
            centres.push_back((Vec2(verts[first].position) + Vec2(verts[first + 2].position)) * 0.5F);
        }
        return centres;
    }

    engine::Screen screen{engine::IVec2(1280, 720)};
    engine::Input input;
    engine::Toolkit toolkit{input};
    // These references are set by member initializers, so their order matters: the canvas is added
    // to `root`, and the constructor's body uses the camera, the canvas and `root`.
    engine::Camera& camera = AddRoot("camera").AddComponent<engine::Camera>();
    engine::RectNode& root = AddRoot<engine::RectNode>("canvas");
    engine::Canvas& canvas = root.AddComponent<engine::Canvas>();
    GameScene& scene = AddRoot("map").AddComponent<GameScene>();
    SmallMap* map = nullptr;
    UIAreaMask* mask = nullptr;
};

TEST_F(SmallMapTest, TheZoomIsAtLeastThreeAndLargeEnoughForThePictureToFillTheWindow) {
    const struct {
        engine::Rect area;
        float zoom;
    } cases[] = {
        {{0, 0, 40, 20}, 9},     // 180 / 40 = 4.5 leaves the height at 90, so 180 / 20
        {{0, 0, 100, 80}, 3},    // the window is smaller than three times the map both ways
        {{0, 0, 30, 100}, 6},    // the width alone asks for more
        {{0, 0, 60, 50}, 3.6F},  // the height alone
    };
    for (const auto& [area, zoom] : cases) {
        const SceneTmpl st = Map("field");
        map->InitSceneInfo(&st, area);
        EXPECT_FLOAT_EQ(map->ZoomValue(), zoom) << area.width << " x " << area.height;
        // The picture is scaled as a whole, so a map of 40 x 20 at zoom 9 becomes 360 x 180: the
        // height just fills the window and the width can scroll.
        EXPECT_EQ(map->Background->BackgroundSize(), Vec2(area.width, area.height) * map->ZoomValue());
    }
    (void)TakeErrors();
}

TEST_F(SmallMapTest, ALateLoadNeverShowsThePreviousMapsPicture) {
    DefinePicture("town");
    DefinePicture("field");
    DefinePicture("7");
    ShipPictures({"town", "field", "7"});
    const SceneTmpl town = Map("town");
    const SceneTmpl field = Map("field");
    const SceneTmpl cave = Map("cave", 7);

    map->InitSceneInfo(&town, engine::Rect{0, 0, 40, 30});
    EXPECT_EQ(map->mapName->Text(), "Map town");
    ASSERT_TRUE(FramesUntilLoaded());
    EXPECT_EQ(Shown(), "town");

    // The town's picture goes at once, and the field's that was asked for first is too late once the cave came.
    map->InitSceneInfo(&field, engine::Rect{0, 0, 40, 30});
    EXPECT_EQ(Shown(), "");
    // The cave is asked for while the field's picture is still loading, so two loads are under way
    // and only the later one may set the picture.
    map->InitSceneInfo(&cave, engine::Rect{0, 0, 40, 30});
    ASSERT_TRUE(FramesUntilLoaded());
    EXPECT_EQ(Shown(), "7");

    // The same map again changes nothing, not even the picture.
    map->InitSceneInfo(&cave, engine::Rect{0, 0, 40, 30});
    EXPECT_EQ(Shown(), "7");
    // With no task running, the repeated call cannot have started another load of the same
    // picture.
    EXPECT_EQ(gamebase::ABManager::Instance().LoadingTaskCount(), 0);
}

TEST_F(SmallMapTest, PicturesLongerThan2048PixelsAreRefused) {
    const struct {
        std::string name;
        engine::IVec2 pixels;
        bool shown;
    } cases[] = {{"wide", {2048, 10}, true}, {"wider", {2049, 10}, false}, {"taller", {10, 2049}, false}};
    for (const auto& [name, pixels, shown] : cases) DefinePicture(name, pixels);
    ShipPictures({"wide", "wider", "taller"});
    std::vector<SceneTmpl> maps;
    for (const auto& [name, pixels, shown] : cases) maps.push_back(Map(name));
    // InitSceneInfo gets pointers into `maps`, so the vector is filled completely before this loop
    // and does not grow in it.
    for (std::size_t index = 0; index < maps.size(); ++index) {
        const auto& [name, pixels, shown] = cases[index];
        map->InitSceneInfo(&maps[index], engine::Rect{0, 0, 40, 30});
        ASSERT_TRUE(FramesUntilLoaded());
        // The limit holds for each side and includes 2048 itself. A refused picture leaves the
        // background empty and reports exactly one error.
        EXPECT_EQ(Shown(), shown ? name : "") << name;
        EXPECT_EQ(TakeErrors().size(), shown ? 0 : 1) << name;
    }
}

TEST_F(SmallMapTest, TheWindowFollowsThePlayerInsideThePictureAndANewMapPlacesItAgain) {
    const SceneTmpl field = Map("field");
    map->InitSceneInfo(&field, engine::Rect{0, 0, 40, 20});
    CEntity& player = Wolf(1, {20, 10});
    map->LookAt(player);
    // The zoom is 9, so the player at (20, 10) is at (180, 90) in the picture, and a window of 180
    // around it spans (90, 0) to (270, 180). Divided by the picture's 360 x 180, that gives 0.25
    // to 0.75 across.
    EXPECT_EQ(map->Background->ShowArea(), Vec4(90, 0, 270, 180));
    EXPECT_EQ(map->Background->ShowAreaUV(), Vec4(0.25F, 0, 0.75F, 1));
    EXPECT_EQ(map->coordinate->Text(), "20,10");
    player.SetPosition({1, 1});
    map->LookAt(player);
    // At (1, 1) the player is at (9, 9) in the picture. The window's centre is held at (90, 90),
    // so the window stops at the picture's corner.
    EXPECT_EQ(map->Background->ShowArea(), Vec4(0, 0, 180, 180));

    // A wider map puts the same player at the same clamped centre, but the window is another part of the picture.
    player.SetPosition({20, 10});
    map->LookAt(player);
    const SceneTmpl shore = Map("shore");
    map->InitSceneInfo(&shore, engine::Rect{0, 0, 60, 20});
    map->LookAt(player);
    EXPECT_EQ(map->Background->ShowArea(), Vec4(90, 0, 270, 180));
    // The picture is now 60 * 9 = 540 wide, so the same window covers 90/540 to 270/540. The
    // fractions must be worked out again even though the window's area has not changed.
    EXPECT_EQ(map->Background->ShowAreaUV(), Vec4(90.0F / 540, 0, 270.0F / 540, 1));
    (void)TakeErrors();
}

TEST_F(SmallMapTest, TheCoordinatesAreTheTruncatedPositionAndChangeOnlyWithIt) {
    const SceneTmpl field = Map("field");
    map->InitSceneInfo(&field, engine::Rect{0, 0, 40, 20});
    CEntity& player = Wolf(1, {0.4F, 0.9F});
    map->coordinate->SetText("as laid out");
    map->LookAt(player);
    // The position truncates to 0,0, which is where the map starts, so the label is left alone.
    EXPECT_EQ(map->coordinate->Text(), "as laid out");
    player.SetPosition({-0.5F, 3.2F});
    map->LookAt(player);
    // Truncation goes toward zero: -0.5 becomes 0, and below, -1.5 becomes -1 where rounding down
    // would give -2.
    EXPECT_EQ(map->coordinate->Text(), "0,3");
    player.SetPosition({-1.5F, 17.99F});
    map->LookAt(player);
    EXPECT_EQ(map->coordinate->Text(), "-1,17");
    (void)TakeErrors();
}

TEST_F(SmallMapTest, AMapOfNoSizeIsSkipped) {
    const SceneTmpl field = Map("field");
    map->InitSceneInfo(&field, engine::Rect{0, 0, 40, 20});
    const SceneTmpl empty = Map("empty");
    map->InitSceneInfo(&empty, engine::Rect{0, 0, 0, 0});
    // No zoom can be derived from a size of zero, so the value of 9 from the map before stays and
    // no picture is asked for.
    EXPECT_EQ(map->ZoomValue(), 9);
    EXPECT_FALSE(map->PendingPicture());
    EXPECT_EQ(Shown(), "");
    CEntity& player = Wolf(1, {3, 4});
    map->coordinate->SetText("as laid out");
    // Without a size there is no window to place, so following and drawing must both pass without
    // any effect.
    map->LookAt(player);
    map->BegainDraw();
    map->Draw(player);
    map->EndDraw();
    EXPECT_EQ(map->coordinate->Text(), "as laid out");
    EXPECT_TRUE(map->unitsDraw->Verts().empty());
    (void)TakeErrors();
}

TEST_F(SmallMapTest, UnitsStrictlyInsideTheWindowGetAMarkerTurnedToTheirFacing) {
    const SceneTmpl field = Map("field");
    map->InitSceneInfo(&field, engine::Rect{0, 0, 40, 20});
    CEntity& player = Wolf(1, {10, 10});
    map->LookAt(player);  // the window is (0, 0) to (180, 180) of the picture: 20 by 20 world units
    map->BegainDraw();
    map->Draw(player);
    map->Draw(Wolf(2, {20, 10}));         // on the right edge
    map->Draw(Wolf(3, {19.99F, 0.01F}));  // a hundredth inside both edges
    map->Draw(Wolf(4, {5, 5}, CDirection::Right));
    map->EndDraw();
    // The units at (10, 10), (19.99, 0.01) and (5, 5) remain. The one at x = 20 lands on 180, the
    // window's edge, and is left out.
    ASSERT_EQ(MarkerCentres().size(), 3);
    // The marker graphic covers the window from (-90, -90).
    EXPECT_EQ(MarkerCentres()[0], Vec2(0, 0));
    // 19.99 * 9 - 90 = 89.91, and 0.01 * 9 - 90 = -89.91.
    EXPECT_NEAR(MarkerCentres()[1].x, 89.91F, 1e-3F);
    EXPECT_NEAR(MarkerCentres()[1].y, -89.91F, 1e-3F);
    // Each of the three markers takes two triangles, or six indices.
    EXPECT_EQ(map->unitsDraw->Indices().size(), 18);

    // Facing right, the marker is turned a quarter clockwise: its first corner, bottom left when upright, is top left.
    const auto& verts = map->unitsDraw->Verts();
    const Vec2 centre = MarkerCentres()[2];
    EXPECT_EQ(centre, Vec2(-45, -45));
    // Vertex 8 is the first of the third marker, since each marker uses four.
    EXPECT_NEAR(verts[8].position.x, centre.x - kMarker / 2, 1e-4F);
    EXPECT_NEAR(verts[8].position.y, centre.y + kMarker / 2, 1e-4F);
    // The left edge of sprite 6 lies at pixel 60 of the 90 on the sheet.
    EXPECT_EQ(verts[8].uv, Vec2(6.0F / 9, 0));
    (void)TakeErrors();
}

TEST_F(SmallMapTest, TheFirstThreeSafeCirclesGoToTheMaskFromTheWindowsCorner) {
    const SceneTmpl field = Map("field");
    map->InitSceneInfo(&field, engine::Rect{0, 0, 40, 20});
    map->LookAt(Wolf(1, {20, 10}));  // the window starts at (90, 0) of the picture
    std::vector<RedSafeArea> areas(4);
    areas[0].pos = {20, 10};
    areas[0].radius = 2;
    areas[1].pos = {12, 4};
    areas[1].radius = 1;
    map->UpdateRedSafeAreas(&areas);
    // Four circles are given, and those after the third are dropped.
    ASSERT_EQ(mask->AreaListCount(), 3);
    // The window's bottom-left corner lies at (1040, 460) of the screen, whose middle is the canvas's origin.
    ExpectNear(mask->AreaList()[0], Vec4(1040 + 180 - 90 - 640, 460 + 90 - 360, 0, 18));
    // World (12, 4) is (108, 36) in the picture, and the window starts at (90, 0). That makes x =
    // 1040 + 18 - 640 = 418 and y = 460 + 36 - 360 = 136, with a radius of 1 * 9 = 9.
    ExpectNear(mask->AreaList()[1], Vec4(1040 + 108 - 90 - 640, 460 + 36 - 360, 0, 9));
    EXPECT_TRUE(mask->GetNode().IsShown());

    map->UpdateRedSafeAreas(nullptr);
    EXPECT_FALSE(mask->GetNode().IsShown());
    map->UpdateRedSafeAreas(&areas);
    // The same template with another area counts as a new map, so the circles of the old one are
    // cleared and the mask hides.
    map->InitSceneInfo(&field, engine::Rect{0, 0, 40, 30});
    EXPECT_EQ(mask->AreaListCount(), 0);
    EXPECT_FALSE(mask->GetNode().IsShown());
    (void)TakeErrors();
}

TEST_F(SmallMapTest, TheWorldReachesTheOneLiveMinimap) {
    GameUIWorldLink link;
    EXPECT_TRUE(link.HasSmallMap());
    auto& second = Rect(root, "another", {0, 0, 10, 10});
    second.AddComponent<SmallMap>();
    RunFrames();
    // The first minimap keeps its place: the second one reports an error and does not replace it.
    EXPECT_EQ(SmallMap::Instance(), map);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("SmallMap is Singleton!"));

    const SceneTmpl field = Map("field");
    link.InitSceneInfo(&field, scene);  // a scene without a grid has no size
    // The template is kept even when the map has no size and the rest of the setup is skipped.
    EXPECT_EQ(map->SceneTmplInfo(), &field);
    map->GetNode().Destroy();
    // Destroying the node takes effect over the following frames, after which the link must report
    // that the minimap is gone.
    RunFrames();
    EXPECT_FALSE(link.HasSmallMap());
}

/// A minimap in the interface root, which shows the tips and opens the views.
class SmallMapTapTest : public test::GameUIFixture {
protected:
    // This minimap has none of its labels, picture or markers set, so InitSceneInfo has to cope
    // with their absence here.
    SmallMapTapTest() {
        auto& node = root.GetNode().AddChild<engine::RectNode>("smallMap");
        map = &node.AddComponent<SmallMap>();
    }

    SmallMap* map = nullptr;
};

TEST_F(SmallMapTapTest, AMapTooSmallForTheWorldMapSaysSoAndALargerOneOpensIt) {
    const SceneTmpl narrow = Map("narrow");
    map->InitSceneInfo(&narrow, engine::Rect{0, 0, 15, 40});
    (void)TakeErrors();
    map->OnSmallMapClicked();
    // The tip is queued by the tap and comes up when the tips are updated.
    root.floatingTips->UpdateByGameUI(0.25F);
    ASSERT_EQ(root.floatingTips->Showing().size(), 1);
    EXPECT_EQ(root.floatingTips->Showing()[0]->GetNode().GetComponentInChildren<engine::Label>()->Text(),
              "此地图无法打开小地图");
    Frames(2);
    // After two frames without an error, the refused tap cannot have asked for the world map's
    // bundle.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    // The interface has no world map here, so it asks for its bundle, which the manifest lacks.
    const SceneTmpl wide = Map("wide");
    map->InitSceneInfo(&wide, engine::Rect{0, 0, 16, 11});
    (void)TakeErrors();
    // The refusal does not go by the area covered: 15 x 40 is 600 square units and was refused,
    // while 16 x 11 is only 176 and opens.
    map->OnSmallMapClicked();
    Frames(2);
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("ui/scenemapview")));
    // The one tip is still the one from the first tap; the second tap adds none.
    EXPECT_EQ(root.floatingTips->Showing().size(), 1);
}

}  // namespace
}  // namespace game
