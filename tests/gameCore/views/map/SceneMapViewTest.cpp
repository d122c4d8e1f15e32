/*
 * Runs the world map view inside a nearly complete client: config tables, a connected channel, a
 * scene with a free grid, the player and the interface built from a template. Server messages are
 * either put in the cache, given to the scene or passed through the packet handler, and the tests
 * then read positions, texts, sprites and drawn vertices from the view. One scale, picture pixels
 * per world unit, ties nearly everything together: markers, the path and taps all go through it.
 * Much of the state is global, so the fixture sets it up in a fixed order and clears it again for
 * the next test.
 */
#include <atomic>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/Template.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RectNode.h"
#include "engine/support/ScreenTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "gameBase/ABManager.h"
#include "gameBase/BundleShelf.h"
#include "gameBase/UIKit/CustomListView.h"
#include "gameConfigs/AutoUseItem.h"
#include "gameConfigs/MonsterTmpl.h"
#include "gameConfigs/SceneTmpl.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/actors/states/PlayerMoveTo.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/state/GameSceneManager.h"
#include "gameCore/state/PlayerSetting.h"
#include "gameCore/support/ServerEnd.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/GameUIWorldLink.h"
#include "gameCore/ui/ShellFixture.h"
#include "gameCore/views/map/SceneMapNpcListItem.h"
#include "gameCore/views/map/SceneMapPathDrawer.h"
#include "gameCore/views/map/SceneMapTeammatesItem.h"
#include "gameCore/views/map/SceneMapTransportListItem.h"
#include "gameCore/views/map/SceneMapView.h"
#include "gameCore/world/GameScene.h"
#include "gameCore/world/Tilemap/GameTilemap.h"
#include "gameProtocal/ClassList.h"
#include "gameProtocal/map/Triggers.h"
#include "gameProtocal/role/Attributes.h"
#include "gameProtocal/team/Members.h"
#include "gameProtocal/world/MapChange.h"
#include "gameProtocal/world/RemoteUnits.h"
#include "support/LoopbackPeer.h"

namespace game {
namespace {

using data::config::MonsterTmpl;
using data::config::SceneTmpl;
using engine::Vec2;
using testing::ElementsAre;

// The player's own role id, which also comes first in the team list of the teammates test.
constexpr std::int32_t kPlayerId = 5000;
// Both NPC ids must match the rows that the fixture adds to the monster templates, as the list
// takes its names from there.
constexpr std::int32_t kElder = 20;
constexpr std::int32_t kSmith = 21;
/// The view's own width beside its picture.
constexpr float kMargin = 160;
constexpr float kPictureHeight = 600;

/// The world map as the interface holds it: a picture 600 high in a view 160 wider, with seven teammate markers, the
/// NPC and exit lists and a path layer, over a town of 64 by 48 world units of free ground with the player in it.
constexpr std::string_view kRoot = R"({
  "components": [{ "component": "GameUI", "fields": { "uiCamera": "$camera", "viewManager": "$views" } }],
  "children": [
    { "id": "camera", "components": [{ "component": "Camera" }] },
    { "id": "canvas", "name": "Canvas", "rect": {}, "components": [{ "component": "Canvas", "fields": { "camera": "$camera" } }],
      "children": [
    { "id": "views", "name": "views", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
      "components": [{ "component": "GameViewManager", "fields": { "viewRoot": "$views" } }],
      "children": [
        { "name": "SceneMapView", "shown": false, "rect": { "sizeDelta": [760, 660] },
          "components": [{ "component": "SceneMapView", "fields": {
            "mapNameText": "$mapName", "mapBackground": "$picture", "playerShow": "$player", "pathDrawer": "$drawer",
            "teammatesItem": ["$mate0", "$mate1", "$mate2", "$mate3", "$mate4", "$mate5", "$mate6"] } }],
          "children": [
            { "id": "mapName", "name": "mapName", "rect": {}, "components": [{ "component": "Label" }] },
            { "id": "picture", "name": "picture",
              "rect": { "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0, 0], "sizeDelta": [-160, 600] },
              "components": [{ "component": "Image" }],
              "children": [
                { "id": "drawer", "name": "drawer", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
                  "components": [{ "component": "SceneMapPathDrawer", "fields": { "pathEndCoordinate": "$end" } }],
                  "children": [
                    { "id": "end", "name": "end", "rect": {},
                      "children": [{ "name": "text", "rect": {}, "components": [{ "component": "Label" }] }] }
                  ] },
                { "id": "mate0", "name": "mate0", "rect": { "anchorMin": [0, 0], "anchorMax": [0, 0] },
                  "components": [{ "component": "SceneMapTeammatesItem", "fields": { "text": "$name0" } }],
                  "children": [{ "id": "name0", "name": "name", "rect": {}, "components": [{ "component": "Label" }] }] },
                { "id": "mate1", "name": "mate1", "rect": { "anchorMin": [0, 0], "anchorMax": [0, 0] },
                  "components": [{ "component": "SceneMapTeammatesItem", "fields": { "text": "$name1" } }],
                  "children": [{ "id": "name1", "name": "name", "rect": {}, "components": [{ "component": "Label" }] }] },
                { "id": "mate2", "name": "mate2", "rect": { "anchorMin": [0, 0], "anchorMax": [0, 0] },
                  "components": [{ "component": "SceneMapTeammatesItem" }] },
                { "id": "mate3", "name": "mate3", "rect": { "anchorMin": [0, 0], "anchorMax": [0, 0] },
                  "components": [{ "component": "SceneMapTeammatesItem" }] },
                { "id": "mate4", "name": "mate4", "rect": { "anchorMin": [0, 0], "anchorMax": [0, 0] },
                  "components": [{ "component": "SceneMapTeammatesItem" }] },
                { "id": "mate5", "name": "mate5", "rect": { "anchorMin": [0, 0], "anchorMax": [0, 0] },
                  "components": [{ "component": "SceneMapTeammatesItem" }] },
                { "id": "mate6", "name": "mate6", "rect": { "anchorMin": [0, 0], "anchorMax": [0, 0] },
                  "components": [{ "component": "SceneMapTeammatesItem" }] },
                { "id": "player", "name": "player", "rect": { "anchorMin": [0, 0], "anchorMax": [0, 0] } }
              ] },
            { "name": "npcs", "rect": {},
              "components": [{ "component": "SceneMapNpcList", "fields": { "listView": "$npcRows" } }],
              "children": [
                { "id": "npcRows", "name": "rows", "rect": { "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1], "sizeDelta": [0, 0] },
                  "components": [{ "component": "CustomListView", "fields": { "autoResetPivot": false } }],
                  "children": [
                    { "name": "row", "rect": { "sizeDelta": [200, 48] },
                      "components": [{ "component": "Image" }, { "component": "SceneMapNpcListItem", "fields": { "itemName": "$npcName" } }],
                      "children": [{ "id": "npcName", "name": "name", "rect": {}, "components": [{ "component": "Label" }] }] }
                  ] }
              ] },
            { "name": "exits", "rect": {},
              "components": [{ "component": "SceneMapTransportList", "fields": { "listView": "$exitRows" } }],
              "children": [
                { "id": "exitRows", "name": "rows", "rect": { "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1], "sizeDelta": [0, 0] },
                  "components": [{ "component": "CustomListView", "fields": { "autoResetPivot": false } }],
                  "children": [
                    { "name": "row", "rect": { "sizeDelta": [200, 48] },
                      "components": [{ "component": "Image" }, { "component": "SceneMapTransportListItem", "fields": { "itemName": "$exitName" } }],
                      "children": [{ "id": "exitName", "name": "name", "rect": {}, "components": [{ "component": "Label" }] }] }
                  ] }
              ] }
          ] }
      ] }
    ] }
  ]
})";

// Holds the client that every test starts from: the player on the town map, the map view built but
// closed, and no errors pending.
class SceneMapViewTest : public gamebase::BundleShelf {
protected:
    // The order matters. Tables and strings come first, then the shell and the channel, then the
    // grid and the interface, and the scene last, because its set-up must find the grid and reach
    // the view that already exists.
    SceneMapViewTest() {
        // A static local is initialized once per process, so the message classes are registered
        // for the first test and kept for the others.
        static const bool registered = [] {
            nolt::ClassList::OnRuntimeInitialize();
            return true;
        }();
        (void)registered;
        for (const char* layer : {"Ground", "Unit", "Player", "OtherPlayer"}) engine::Layer::Define(layer);
        SceneTmpl::ClearConfigs();
        // The two rows differ in how the picture is named: the town has no smallMapId and uses its
        // scene asset, "town", while the field's number 7 is used in place of "field".
        SceneTmpl::AddConfigsByJson(R"({"data": [
            {"id": 3, "name": "Town", "sceneAsset": "town"},
            {"id": 4, "name": "Field", "sceneAsset": "field", "smallMapId": 7}]})");
        MonsterTmpl::ClearConfigs();
        MonsterTmpl::AddConfigsByJson(R"({"data": [
            {"id": 20, "name": "Elder Maren", "type": 3},
            {"id": 21, "name": "Smith Oswin", "type": 3}]})");
        data::config::AutoUseItem::ClearConfigs();
        // No test puts item 1005 in the bag, which is what lets the item button find nothing.
        data::config::AutoUseItem::AddConfigsByJson(R"({"data": [{"id": 5, "type": 3, "items": [1005]}]})");
        DataCache::ClearInstance();
        DataPool::ClearInstance();
        PlayerSetting::Instance() = PlayerSetting();
        // Changes a process-wide setting, which the destructor puts back from savedConfig.
        config.teamMemberMaxNum = 6;
        shell = &test::MakeShell().GetNode();
        // The tests compare the shown tip with these texts word for word.
        StringConfig::LoadFromFile("E_Client_409:Nothing to drink.\nE_Client_507:Nobody can stand there.\n");
        ConnectChannel();

        AddRoot("MainCamera").AddComponent<engine::Camera>().GetNode().SetTag(std::string(engine::Camera::kMainTag));
        // 100 columns of 0.64 give a width of 64 world units and 300 rows of 0.16 a height of 48,
        // the numbers behind the scales in the tests.
        AddGrid(AddRoot("map"), 100, 300);
        GameUI::CreateInstance(engine::Template("gameui", kRoot));
        root = GameUI::Instance();
        view = root->FindView<SceneMapView>(SceneMapView::kViewName);
        GameWorldUI::Install(std::make_shared<GameUIWorldLink>());

        // The same message goes to the cache and to the scene below. pos0 and pos2 are the two
        // axes of the ground, so the player starts at (10, 6).
        nolt::NET_SIS_goto_new_map map{.dwMapID = 3, .pos0 = 10, .pos2 = 6};
        DataCache::Instance().SetGoToNewMapData(map);
        nolt::NET_SIS_get_role_init_state_att att;
        att.dwRoleId = kPlayerId;
        // The list must be long enough for the speed's index before that is written. All other
        // attributes stay zero.
        att.nAtt.assign(120, 0);
        att.nAtt[Constants::ERA_Speed_XZ] = 50000;
        DataCache::Instance().InitPlayerRoleAttData(att);
        GameScene::InitSceneScript(&world.CurrentScene(), map);
        scene = GameScene::Current();
        player = scene->playerActor();
        RunFrames();
        // Takes away what the set-up has logged, so that a test which checks errors sees its own
        // alone.
        TakeErrors();
    }

    ~SceneMapViewTest() override {
        // The link is a global that leads to the interface, so it is taken out before the
        // interface is destroyed.
        GameWorldUI::Install(nullptr);
        GameUI::DestoryInstance();
        config = savedConfig;
        SceneTmpl::ClearConfigs();
        MonsterTmpl::ClearConfigs();
        data::config::AutoUseItem::ClearConfigs();
        StringConfig::Clear();
        DataCache::ClearInstance();
        DataPool::ClearInstance();
    }

    /// A grid of free cells 64 by 32 pixels: 0.64 world units a column and 0.16 a row.
    static GameTilemap& AddGrid(engine::Node& node, std::int32_t cols, std::int32_t rows) {
        // A row adds half a tile's height: a tile of 32 pixels is 0.32 units high at 100 pixels a
        // unit, but 300 rows make 48 units, not 96.
        auto& grid = node.AddComponent<GameTilemap>();
        grid.colsCount = cols;
        grid.rowsCount = rows;
        grid.tileWidth = 64;
        grid.tileHeight = 32;
        // One entry for each cell, 100 * 300 = 30000 for the town, all of them free, so that no
        // obstacle bends a path.
        grid.blockData.assign(static_cast<std::size_t>(cols * rows), kGridFree);
        return grid;
    }

    // Connects to the loopback peer and waits for the outcome. The check needs a function that
    // returns void, which a constructor is not, so it stands here.
    void ConnectChannel() {
        // Empty until the callback has run, which tells "no answer yet" from a failure. The
        // callback writes through a reference to this local, so the wait has to come before the
        // return.
        std::atomic<std::optional<sulo::ConnectResult>> result;
        manager.ConnectGameChannel(peer.Address(),
                                   [&result](sulo::ConnectResult cr, sulo::NetClient*) { result = cr; });
        peer.Accept();
        RunUntil([&] { return result.load().has_value(); });
        ASSERT_EQ(*result.load(), sulo::ConnectResult::success);
    }

    // Encodes the message as a packet and hands it to the scene manager as if it had come from the
    // network, without the socket. The result tells whether it was handled.
    template <sulo::DataObject T>
    static bool Receive(const T& message) {
        return GameSceneManager::Instance().OnNetRecived(*sulo::Packet::Creat(message, false));
    }

    /// A picture bundle as the packer makes one.
    void DefinePicture(const std::string& name) {
        const sulo::Bytes png = ::test::SolidPicture({4, 2}, {40, 80, 120, 255}).EncodePng();
        // The texture's data is two zero bytes followed by the PNG. They are built by length,
        // since a literal of zeros would be taken to end at the first one and would add nothing.
        // The sprite refers to its texture by the name they share.
        Define("smallmap/" + name, {},
               {{engine::AssetKind::Texture, name, std::string(2, '\0') + std::string(png.begin(), png.end())},
                {engine::AssetKind::Sprite, name, R"({"texture": ")" + name + R"("})"}});
    }

    void AddNpc(std::int32_t uid, std::int32_t tmplId, Vec2 at) const {
        nolt::NET_SIS_get_remote_creature_state npc;
        npc.CreatureData.dwID = uid;
        npc.CreatureData.dw_data_id = tmplId;
        // Position and destination are the same, so the NPC stands still.
        npc.CreatureData.fPos0 = npc.CreatureData.fDestPos0 = at.x;
        npc.CreatureData.fPos2 = npc.CreatureData.fDestPos2 = at.y;
        npc.CreatureData.fScale = 1;
        scene->AddUnit(npc);
    }

    // Opens the view and drops the errors that this logs, as most tests ship no picture for the
    // town.
    void OpenView() {
        root->OpenView(SceneMapView::kViewName);
        RunFrames();
        TakeErrors();
    }

    // The state object may exist without being the current one, so it is returned only while the
    // player is really walking, and null otherwise. The pointer belongs to the player.
    const PlayerMoveTo* Walk() const {
        bool isCurrent = false;
        const auto* walk = player->TryGetState<PlayerMoveTo>(CPlayerEntity::StateCode::moveTo, isCurrent);
        return isCurrent ? walk : nullptr;
    }

    /// The screen point over that world point of the map.
    engine::PointerEvent TapAt(Vec2 worldPoint) const {
        // Undoes the view's own mapping. World point (30, 20) at scale 12.5 is (375, 250) from the
        // picture's lower left corner; less half of 800 by 600 it is (-25, -50) from the drawer's
        // centre, which is then turned into a screen point.
        const engine::RectNode& drawer = Drawer().GetRectNode();
        const Vec2 local = worldPoint * view->CoordinateScale() - drawer.Size() * 0.5F;
        engine::PointerEvent event;
        event.position = *engine::LocalToScreen(drawer, local);
        return event;
    }

    SceneMapPathDrawer& Drawer() const { return *view->pathDrawer; }
    // Paths start below the view, and a path that leads nowhere is not caught here, so it must
    // match the template above.
    engine::RectNode& Node(std::string_view path) const { return *engine::RectNode::From(view->GetNode().Find(path)); }
    std::string TextOf(std::string_view path) const {
        return view->GetNode().Find(path)->GetComponent<engine::Label>()->Text();
    }
    // A hidden tip gives an empty string, so that the text left in it from earlier is not taken
    // for a new one.
    std::string TipText() const {
        const engine::Node* tip = shell->Find("tip");
        return tip->IsShown() ? shell->Find("tip/text")->GetComponent<engine::Label>()->Text() : std::string();
    }

    // Members are built in this order before the constructor's body runs and destroyed in reverse
    // after the destructor's, so the screen and the physics outlast everything the body creates.
    engine::Screen screen{engine::IVec2(1280, 720)};
    engine::Physics physics;
    GAMECFG& config = GAMECFG::Instance();
    // A copy by value, taken before the constructor's body changes the setting. It must stay below
    // config, from which it is made.
    const GAMECFG savedConfig = config;
    ::test::LoopbackPeer peer;
    NetManager& manager = NetManager::InitInstance();
    // These pointers are borrowed from the node tree and stay null until the constructor's body
    // sets them.
    engine::Node* shell = nullptr;
    GameUI* root = nullptr;
    SceneMapView* view = nullptr;
    GameScene* scene = nullptr;
    CPlayerEntity* player = nullptr;
};

TEST_F(SceneMapViewTest, TheMapKeepsItsProportionsAtThePicturesHeightAndOnlyANewMapIsSetUpAgain) {
    ASSERT_NE(view, nullptr);
    // The scene's set-up reached the hidden view: 64 by 48 world units under a picture 600 high.
    EXPECT_EQ(scene->SceneArea().Size(), Vec2(64, 48));
    // 600 pixels for 48 units make 12.5 a unit. The width follows as 64 * 12.5 = 800 for the
    // picture, and the view is 160 wider, 960.
    EXPECT_FLOAT_EQ(view->CoordinateScale(), 12.5F);
    EXPECT_FLOAT_EQ(view->Trans().Size().x, 800 + kMargin);
    EXPECT_FLOAT_EQ(view->mapBackground->GetRectNode().Size().x, 800);
    EXPECT_EQ(TextOf("mapName"), "Town");
    EXPECT_EQ(view->backgroundName(), "town");

    // The same map again changes nothing, not even a width that something else has set.
    view->Trans().SetWidth(500);
    // 500 is neither the town's 960 nor any other width worked out here, so a second set-up would
    // show.
    view->InitSceneInfo(scene->sceneTmpl(), *scene);
    EXPECT_FLOAT_EQ(view->Trans().Size().x, 500);

    // A new scene of the same template is another map: its own proportions.
    auto& again = AddRoot("again").AddComponent<GameScene>();
    // Half the columns and the same rows: 32 units wide and 48 high. The scale stays at 12.5, and
    // the picture becomes 32 * 12.5 = 400 wide.
    again.InitTileMap(&AddGrid(again.GetNode(), 50, 300));
    view->InitSceneInfo(scene->sceneTmpl(), again);
    EXPECT_FLOAT_EQ(view->CoordinateScale(), 12.5F);
    EXPECT_FLOAT_EQ(view->Trans().Size().x, 400 + kMargin);

    // Another template picks the picture by its number.
    view->InitSceneInfo(SceneTmpl::Find(4), again);
    EXPECT_EQ(TextOf("mapName"), "Field");
    EXPECT_EQ(view->backgroundName(), "7");

    // A scene without a grid has no size to scale by: no picture and no scale, and the view keeps its width.
    auto& flat = AddRoot("flat").AddComponent<GameScene>();
    view->InitSceneInfo(SceneTmpl::Find(3), flat);
    EXPECT_EQ(view->CoordinateScale(), 0);
    EXPECT_EQ(view->backgroundName(), "");
    // Still the 560 of the scene before. Only the scale and the picture are dropped, while the
    // name below is set as usual.
    EXPECT_FLOAT_EQ(view->Trans().Size().x, 400 + kMargin);
    EXPECT_EQ(TextOf("mapName"), "Town");
    TakeErrors();
}

TEST_F(SceneMapViewTest, APictureThatArrivesAfterTheNextMapWasSetUpIsNotShown) {
    DefinePicture("town");
    // Only the town's picture is shipped; number 7, the field's, is left out on purpose.
    ShipToGame({"smallmap/town"});
    auto& next = AddRoot("next").AddComponent<GameScene>();
    next.InitTileMap(&AddGrid(next.GetNode(), 50, 300));
    TakeErrors();

    // The template is the one already shown, but the scene is new, so this counts as a new map and
    // loads its picture.
    view->InitSceneInfo(SceneTmpl::Find(3), next);
    ASSERT_TRUE(FramesUntilLoaded());
    ASSERT_NE(view->mapBackground->GetSprite(), nullptr);
    EXPECT_TRUE(view->mapBackground->IsEnabled());

    // The field's picture is missing, and the town's comes while the field is shown.
    view->InitSceneInfo(SceneTmpl::Find(3), *scene);
    // Handing over the other scene made the town a new map again in the call above. No frame runs
    // between that call and this one.
    view->InitSceneInfo(SceneTmpl::Find(4), next);
    ASSERT_TRUE(FramesUntilLoaded());
    EXPECT_EQ(view->mapBackground->GetSprite(), nullptr);
    EXPECT_FALSE(view->mapBackground->IsEnabled());
    // Just one error, for the field's picture. The town's late one is dropped without a word.
    EXPECT_THAT(TakeErrors(), ElementsAre("load smallmap/7 failed!"));
}

// Each of the five ids stands for one case: a unit in view, a report on this map, a report from
// another map, a member who went offline, and a member whose state was never sent.
TEST_F(SceneMapViewTest, TeammatesShowFromTheirUnitsOrFromTheLastReportOnThisMapWhileOnline) {
    constexpr std::int32_t kNear = 6001;
    constexpr std::int32_t kReported = 6002;
    constexpr std::int32_t kElsewhere = 6003;
    constexpr std::int32_t kOffline = 6004;
    constexpr std::int32_t kUnrecorded = 6005;
    Receive(nolt::team::NET_SIS_team_leader_set{
        .dwTeamID = 77, .dwRoleID = {kPlayerId, kNear, kReported, kElsewhere, kOffline, kUnrecorded}});
    EXPECT_EQ(DataCache::Instance().playerTeamId(), 77);
    // kUnrecorded is left out: it is in the team list and later sends a place on this map, but has
    // no state record and so gets no marker.
    for (std::int32_t id : {kNear, kReported, kElsewhere, kOffline}) {
        Receive(nolt::team::NET_SIS_role_state_to_team{.dw_role_id = id, .b_online = true});
    }
    // The loop above had this member online. This message ends that, so its report on map 3 shows
    // nothing.
    Receive(nolt::team::NET_SIS_leave_team{.bLeaveLine = true, .dw_role_id = kOffline});
    nolt::NET_SIS_get_remote_role_state near;
    near.RoleData.dwID = kNear;
    near.RoleData.fPos0 = near.RoleData.destfPos0 = 3;
    near.RoleData.fPos2 = near.RoleData.destfPos2 = 4;
    scene->AddUnit(near);
    // The report of the unit in view is older and elsewhere; the unit counts.
    Receive(nolt::team::NET_SIS_role_position_to_team{.sInfo = {{kNear, 9, 40, 40},
                                                                {kReported, 3, 12.349F, 7.5F},
                                                                {kElsewhere, 9, 5, 5},
                                                                {kOffline, 3, 5, 5},
                                                                {kUnrecorded, 3, 5, 5}}});
    // Places are kept as whole hundredths, with the rest cut off: 12.349 becomes 1234, not 1235,
    // and 7.5 becomes 750.
    EXPECT_EQ(view->teammatesPosition().at(kReported).x, 1234);
    EXPECT_EQ(view->teammatesPosition().at(kReported).y, 750);
    // A place out of range is held at the edge; one that is no number leaves the last report.
    Receive(nolt::team::NET_SIS_role_position_to_team{
        .sInfo = {{kReported, 3, std::nanf(""), 1}, {kElsewhere, 9, 3e9F, -3e9F}}});
    // The report that is not a number came with a valid second value, yet the whole place stays as
    // it was.
    EXPECT_EQ(view->teammatesPosition().at(kReported).x, 1234);
    // 3e9 is beyond a 32-bit integer even before it is turned into hundredths, so it is held at
    // the largest value, and its negative at the smallest.
    EXPECT_EQ(view->teammatesPosition().at(kElsewhere).x, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(view->teammatesPosition().at(kElsewhere).y, std::numeric_limits<std::int32_t>::min());

    OpenView();
    const float s = view->CoordinateScale();
    std::vector<std::int32_t> shown;
    for (const auto& marker : view->teammatesItem)
        shown.push_back(marker->GetNode().IsShown() ? marker->shownRoleId() : 0);
    // A marker's index is the member's index in the team list. The player's own stays hidden at 0,
    // the next two show, the three other members do not, and the seventh has nobody.
    EXPECT_THAT(shown, ElementsAre(0, kNear, kReported, 0, 0, 0, 0));
    // The unit stands at (3, 4), which gives (37.5, 50). The report's (40, 40) would lie
    // elsewhere.
    EXPECT_EQ(Node("picture/mate1").AnchoredPosition(), Vec2(3 * s, 4 * s));
    // The stored hundredths need a hundredth of the scale: 0.125 * 1234 is 154.25 and 0.125 * 750
    // is 93.75.
    const float k = s * 0.01F;
    EXPECT_EQ(Node("picture/mate2").AnchoredPosition(), Vec2(k * 1234, k * 750));
    TakeErrors();
}

TEST_F(SceneMapViewTest, PositionsAreAskedForAtMostOnceASecondWhileTheViewShowsAndThePlayerIsInATeam) {
    // Counted up to a message that nothing else sends.
    const auto asks = [this] {
        // The end mark: packets arrive in the order sent, so every request made before this call
        // is read ahead of it.
        NetManager::Send(nolt::team::NET_SIC_leave_team{});
        for (int count = 0;;) {
            const auto packet = ::test::ReadPacket(peer);
            // Also stops when no packet can be read, so a lost end mark does not hang the test.
            // What is read is used up, so the next call counts from zero.
            if (!packet || packet->msgDataTypeCode == sulo::kTypeCode<nolt::team::NET_SIC_leave_team>) return count;
            if (packet->msgDataTypeCode == sulo::kTypeCode<nolt::team::NET_SIC_role_position_to_team>) ++count;
        }
    };
    RunSeconds(1.5);
    // Before this line the player has no team and the view is hidden; after it only the view is
    // missing. Neither stretch may ask.
    player->teamId = 77;
    RunSeconds(1.5);
    EXPECT_EQ(asks(), 0);
    OpenView();
    RunSeconds(2.1);
    // One request on opening and one after each full second: at 0, 1 and 2 of the 2.1 seconds.
    EXPECT_EQ(asks(), 3);
    view->Close();
    RunSeconds(2);
    EXPECT_EQ(asks(), 0);
}

TEST_F(SceneMapViewTest, ATapOnTheMapWalksThePlayerThereByTheDrawnPath) {
    const auto sheet = std::make_shared<engine::Texture>("sheet", engine::Picture({40, 20}));
    // The template gives the drawer no sprites, so both are cut from one sheet here: a band of 20
    // by 10 and an end mark of 20 by 20.
    Drawer().pathPointSprite =
        std::make_shared<engine::Sprite>("band", sheet, engine::Sprite::Shape{.region = {0, 0, 20, 10}});
    Drawer().pathEndSprite =
        std::make_shared<engine::Sprite>("end", sheet, engine::Sprite::Shape{.region = {20, 0, 20, 20}});
    OpenView();
    // The marker is anchored at the picture's lower left corner, so its place is the world
    // position times the scale with no offset.
    EXPECT_EQ(Node("picture/player").AnchoredPosition(), player->Position() * view->CoordinateScale());

    Drawer().OnClick(TapAt({30, 20}));
    ASSERT_NE(Walk(), nullptr);
    // The tolerance allows for a destination that is not exactly the tapped point, and is still
    // less than a column of 0.64 units.
    EXPECT_NEAR(Walk()->dstPos().x, 30, 0.5F);
    EXPECT_NEAR(Walk()->dstPos().y, 20, 0.5F);
    RunFrames();
    // One band a way point, the first from the nearest way point to the player, and the marker at the end.
    const auto n = Walk()->wayPoints().size();
    ASSERT_GT(n, 0);
    // A band takes 6 vertices and 12 indices and the end mark 4 and 6, so three way points would
    // make 22 and 42.
    EXPECT_EQ(Drawer().verts().size(), 6 * n + 4);
    EXPECT_EQ(Drawer().indices().size(), 12 * n + 6);
    const Vec2 dst = Walk()->dstPos();
    // The label shows the world coordinates with their fractions cut off.
    EXPECT_EQ(TextOf("picture/drawer/end/text"),
              fmt::format("({0},{1})", static_cast<int>(dst.x), static_cast<int>(dst.y)));
    // The end mark is placed from the drawer's centre, hence the half size taken away, as in
    // TapAt.
    EXPECT_EQ(Node("picture/drawer/end").AnchoredPosition(),
              dst * view->CoordinateScale() - Node("picture/drawer").Size() * 0.5F);

    // The coordinates stand over the mark, and under it where the top edge would cut them.
    EXPECT_GT(Node("picture/drawer/end/text").AnchoredPosition().y, 0);
    // 47.8 * 12.5 is 597.5 of the picture's 600 pixels, which leaves no room for a text above the
    // mark.
    Drawer().OnClick(TapAt({30, 47.8F}));
    RunFrames();
    EXPECT_LT(Node("picture/drawer/end/text").AnchoredPosition().y, 0);

    // Nowhere to stand near the tap: the player goes on.
    Drawer().OnClick(TapAt({-20, -20}));
    // The tap lies outside the map on both axes. It is answered with a tip, and the walk under way
    // is not broken off.
    EXPECT_EQ(TipText(), "Nobody can stand there.");
    EXPECT_NE(Walk(), nullptr);

    // The path is drawn from the walking state, so the next frame after leaving it clears the
    // bands and the text.
    player->SetState(CPlayerEntity::StateCode::idle);
    RunFrames();
    EXPECT_TRUE(Drawer().verts().empty());
    EXPECT_EQ(TextOf("picture/drawer/end/text"), "");
}

TEST_F(SceneMapViewTest, BandsAndDotsOfThePathLayer) {
    const auto sheet = std::make_shared<engine::Texture>("sheet", engine::Picture({40, 20}));
    const auto band = std::make_shared<engine::Sprite>("band", sheet, engine::Sprite::Shape{.region = {0, 0, 20, 10}});
    SceneMapPathDrawer& drawer = Drawer();
    drawer.pathPointSprite = band;

    // Empties the vertices and indices. The calls to DrawPath after it add to them, which is why
    // the counts below grow.
    drawer.BegainDraw();
    drawer.DrawPath(*band, {0, 0}, {0, 30}, {255, 255, 255, 255}, false);
    // Without an end cap a band is two quads, cap and middle, that share an edge: 6 vertices and 4
    // triangles.
    EXPECT_EQ(drawer.verts().size(), 6);
    EXPECT_EQ(drawer.indices().size(), 12);
    // Upwards, the band's start cap lies below its start and its middle reaches the end.
    const Vec2 origin = drawer.GetRectNode().GetRect().Center();
    EXPECT_NEAR(drawer.verts()[0].position.x - origin.x, 5, 1e-4);
    EXPECT_NEAR(drawer.verts()[0].position.y - origin.y, -10, 1e-4);
    EXPECT_NEAR(drawer.verts()[4].position.y - origin.y, 30, 1e-4);
    // A band of no length has no direction, yet it is drawn whole. The end cap makes it three
    // quads, 8 vertices and 18 indices, which bring the totals from 6 to 14 and from 12 to 30.
    drawer.DrawPath(*band, {5, 5}, {5, 5}, {255, 255, 255, 255}, true);
    EXPECT_EQ(drawer.verts().size(), 14);
    EXPECT_EQ(drawer.indices().size(), 30);

    drawer.BegainDraw();
    drawer.DrawPathPoints({0, 0, 0}, {40, 0, 0}, 0.25F);
    // The step is a fraction of the way: 0, 0.25, 0.5, 0.75 and 1 make five dots with both ends
    // included, each a quad of 4 vertices.
    EXPECT_EQ(drawer.verts().size(), 5 * 4);
    // None of these steps would ever reach the end of the way, so nothing is drawn for them.
    for (float step : {0.0F, -0.5F, std::nanf("")}) {
        drawer.BegainDraw();
        drawer.DrawPathPoints({0, 0, 0}, {40, 0, 0}, step);
        EXPECT_TRUE(drawer.verts().empty()) << step;
    }
    // A positive angle turns counterclockwise: a quarter turn takes the x axis to the y axis.
    const Vec2 turned = SceneMapPathDrawer::RotateVector2({1, 0}, std::numbers::pi_v<float> / 2);
    EXPECT_NEAR(turned.x, 0, 1e-6);
    EXPECT_NEAR(turned.y, 1, 1e-6);
}

TEST_F(SceneMapViewTest, TheListsShowTheMapsNpcsAndExitsAndATapWalksThere) {
    // The smith is added first although his template id is the higher one and his name sorts
    // later, so the order of the list below cannot come from either.
    AddNpc(1, kSmith, {20, 10});
    AddNpc(2, kElder, {40, 30});
    // Beside the exit to the field, one to a map that the table lacks.
    nolt::map::NET_S2C_sync_map_trigger triggers;
    triggers.sInfo.push_back({.dw_att_id = 1, .boxPos = {50, 0, 20}, .boxSize = {2, 0, 2}, .dw_map_id = 4});
    triggers.sInfo.push_back({.dw_att_id = 2, .boxPos = {5, 0, 5}, .boxSize = {2, 0, 2}, .dw_map_id = 99});
    scene->AddMapConnect(triggers);
    OpenView();

    const auto names = [this](std::string_view list) {
        std::vector<std::string> shown;
        auto& rows = *view->GetNode().Find(list)->GetComponent<gamebase::CustomListView>();
        // Makes the row controls at once, so that the names can be read without waiting for a
        // frame.
        rows.LayOutNow();
        for (int i = 0; i < rows.ItemCount(); ++i) {
            shown.push_back(rows.GetItemControl(i)->Find("name")->GetComponent<engine::Label>()->Text());
        }
        return shown;
    };
    EXPECT_THAT(names("npcs/rows"), ElementsAre("Smith Oswin", "Elder Maren"));
    // The exit to the unknown map 99 is still listed, with an empty name, and stands before the
    // field though it was added after it.
    EXPECT_THAT(names("exits/rows"), ElementsAre("", "Field"));

    auto& npcRows = *view->GetNode().Find("npcs/rows")->GetComponent<gamebase::CustomListView>();
    npcRows.GetItemControl(1)->GetComponent<SceneMapNpcListItem>()->OnClick({});
    // Walking up to an NPC runs as a logic state of the player, so that is looked at here and not
    // the move state.
    EXPECT_NE(player->CurrentLogicState(), nullptr);

    // Ends the way to the elder, so that the walk found below comes from the exit alone.
    player->StopLogicState();
    auto& exitRows = *view->GetNode().Find("exits/rows")->GetComponent<gamebase::CustomListView>();
    exitRows.GetItemControl(1)->GetComponent<SceneMapTransportListItem>()->OnClick({});
    ASSERT_NE(Walk(), nullptr);
    // Row 1 is the exit to the field, and the walk leads to its box at (50, 20).
    EXPECT_NEAR(Walk()->dstPos().x, 50, 0.5F);
    EXPECT_NEAR(Walk()->dstPos().y, 20, 0.5F);
    TakeErrors();
}

TEST_F(SceneMapViewTest, TheItemButtonSaysSoWhenTheBagHoldsNothingOfItsRule) {
    OpenView();
    // The fixture's rule asks for item 1005 and the bag was never filled, so the button answers
    // with a tip.
    view->OnBtnRpClicked();
    EXPECT_EQ(TipText(), "Nothing to drink.");
}

TEST_F(SceneMapViewTest, WithoutAMapTheViewHidesItself) {
    OpenView();
    ASSERT_TRUE(view->IsOpened());
    // From here on the fixture's scene pointer leads to a destroyed scene and must not be used.
    // The view has to notice the loss by itself in the frames that follow, as nothing here closes
    // it.
    scene->GetNode().Destroy();
    RunFrames(2);
    EXPECT_FALSE(view->IsOpened());
    TakeErrors();
}

}  // namespace
}  // namespace game
