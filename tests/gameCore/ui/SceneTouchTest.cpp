/*
 * Presses and clicks on the touch layer of a small map, and checks whether the player walks or the
 * touch goes to a unit. The fixture builds the whole chain that a touch needs: configs, cached
 * role data, camera, tile grid, scene, player and a wolf. A test gives a point in the world, which
 * the scene's camera turns into a screen position for the event. Pointer down and click are
 * separate events: the first starts a walk on open ground, the second picks a target.
 */
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RectNode.h"
#include "gameConfigs/MonsterTmpl.h"
#include "gameConfigs/SceneTmpl.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/actors/states/PlayerMoveTo.h"
#include "gameCore/app/Constants.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/PlayerSetting.h"
#include "gameCore/support/GameChannelTest.h"
#include "gameCore/ui/SceneTouch.h"
#include "gameCore/world/GameScene.h"
#include "gameCore/world/SVR2DCamera.h"
#include "gameCore/world/Tilemap/GameTilemap.h"
#include "gameProtocal/role/Attributes.h"
#include "gameProtocal/world/MapChange.h"
#include "gameProtocal/world/RemoteUnits.h"

namespace game {
namespace {

using data::config::MonsterTmpl;
using data::config::SceneTmpl;
using engine::Vec2;

constexpr std::int32_t kPlayerId = 5000;
// Given to the wolf when it is added, and used later to find it again in the scene.
constexpr std::int32_t kWolfId = 1;

/// The player on an open town of free cells, under the map's own camera, with a wolf near by and the touch layer.
class SceneTouchTest : public test::GameChannelTest {
protected:
    SceneTouchTest() {
        for (const char* layer : {"Ground", "Unit", "Player", "OtherPlayer"}) engine::Layer::Define(layer);
        // The config tables are static, so whatever an earlier test left is removed before the one
        // row is added. Its id 3 is the map id used further down, and the monster's id 10 is the
        // wolf's data id.
        SceneTmpl::ClearConfigs();
        SceneTmpl::AddConfigsByJson(R"({"data": [{"id": 3, "sceneAsset": "town"}]})");
        MonsterTmpl::ClearConfigs();
        MonsterTmpl::AddConfigsByJson(R"({"data": [{"id": 10, "name": "Wolf", "type": 1, "type2": 1}]})");
        DataCache::ClearInstance();
        // Walking by a press on the ground depends on this setting, so the tests switch it on
        // themselves.
        PlayerSetting::Instance().isOpenClickMove = true;
        ConnectChannel();

        // The camera and the grid have to stand in the scene before InitSceneScript sets up the
        // map on it.
        AddRoot("MainCamera").AddComponent<engine::Camera>().GetNode().SetTag(std::string(engine::Camera::kMainTag));
        auto& grid = AddRoot("map").AddComponent<GameTilemap>();
        grid.colsCount = 40;
        grid.rowsCount = 80;
        grid.tileWidth = 64;
        grid.tileHeight = 32;
        // One entry per cell, 40 × 80 = 3200, all free, so no obstacle can bend or shorten a walk.
        grid.blockData.assign(40 * 80, kGridFree);

        nolt::NET_SIS_goto_new_map map;
        map.dwMapID = 3;
        // pos0 and pos2 are the two ground coordinates, so the player starts at (10, 6). The wolf
        // at (12, 6) stands two units to the side, clear of the point (9, 8) that is pressed in
        // the first test.
        map.pos0 = 10;
        map.pos2 = 6;
        DataCache::Instance().SetGoToNewMapData(map);
        nolt::NET_SIS_get_role_init_state_att att;
        att.dwRoleId = kPlayerId;
        att.nAtt.assign(120, 0);
        // All other attributes stay 0. The index must lie below the 120 entries made above.
        att.nAtt[Constants::ERA_Speed_XZ] = 50000;
        DataCache::Instance().InitPlayerRoleAttData(att);
        GameScene::InitSceneScript(&world.CurrentScene(), map);
        scene = GameScene::Current();
        player = scene->playerActor();

        nolt::NET_SIS_get_remote_creature_state wolf;
        wolf.CreatureData.dwID = kWolfId;
        wolf.CreatureData.dw_data_id = 10;
        // The destination equals the position, so the wolf stays where the tests aim.
        wolf.CreatureData.fPos0 = wolf.CreatureData.fDestPos0 = 12;
        wolf.CreatureData.fPos2 = wolf.CreatureData.fDestPos2 = 6;
        wolf.CreatureData.fScale = 1;
        scene->AddUnit(wolf);
        RunFrames();
        // There are no unit assets to load here, so errors starting with "load units/" are
        // expected. Any other error marks the test as failed.
        for (const std::string& error : TakeErrors()) {
            if (!error.starts_with("load units/")) ADD_FAILURE() << error;
        }
    }

    ~SceneTouchTest() override {
        SceneTmpl::ClearConfigs();
        MonsterTmpl::ClearConfigs();
        DataCache::ClearInstance();
    }

    /// A finger at the screen point that shows that world point.
    engine::PointerEvent FingerAt(Vec2 worldPoint) const {
        engine::PointerEvent event;
        event.position = scene->mSceneCamera()->GetCamera()->WorldToScreen({worldPoint, 0});
        return event;
    }

    const PlayerMoveTo* Walk() const {
        // The player may own a walking state that is not the running one, so the state counts only
        // if it is current. Null means that the player is not walking.
        bool isCurrent = false;
        const auto* walk = player->TryGetState<PlayerMoveTo>(CPlayerEntity::StateCode::moveTo, isCurrent);
        return isCurrent ? walk : nullptr;
    }

    // Members are set up before the constructor's body runs, so screen, physics and touch layer
    // exist, in this order, before the camera and the map are added.
    engine::Screen screen{engine::IVec2(1280, 720)};
    engine::Physics physics;
    SceneTouch& touch = AddRoot<engine::RectNode>("touch").AddComponent<SceneTouch>();
    // Neither pointer owns its object. Both are filled in once InitSceneScript has run, and the
    // tests check the player for null before using it.
    GameScene* scene = nullptr;
    CPlayerEntity* player = nullptr;
};

TEST_F(SceneTouchTest, APressOnTheGroundWalksThePlayerThere) {
    ASSERT_NE(player, nullptr);
    touch.OnPointerDown(FingerAt({9, 8}));
    ASSERT_NE(Walk(), nullptr);
    // The target may lie up to half a unit from the pressed point on each axis.
    EXPECT_NEAR(Walk()->dstPos().x, 9, 0.5F);
    EXPECT_NEAR(Walk()->dstPos().y, 8, 0.5F);
    // A click on the ground is nobody's.
    touch.OnClick(FingerAt({9, 8}));
    EXPECT_EQ(player->currentTarget(), nullptr);
}

TEST_F(SceneTouchTest, APressOnAUnitLeavesThePlayerStandingAndTheClickGoesToTheUnit) {
    ASSERT_NE(player, nullptr);
    CEntity* wolf = scene->GetUnit(kWolfId);
    ASSERT_NE(wolf, nullptr);
    // Aims at the middle of the wolf's body, half its height above its position.
    const Vec2 body = wolf->Position() + Vec2(0, wolf->bodyHeight / 2);
    touch.OnPointerDown(FingerAt(body));
    // The press hit a unit, so no walk begins. The target is set only by the click that follows.
    EXPECT_EQ(Walk(), nullptr);
    touch.OnClick(FingerAt(body));
    EXPECT_EQ(player->currentTarget(), wolf);
}

}  // namespace
}  // namespace game
