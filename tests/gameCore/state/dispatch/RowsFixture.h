/*
 * Sets up a small world for tests that hand server messages straight to the dispatcher. The
 * constructor loads one map config, empties the shared caches, connects the channel, starts the
 * scene and only then delivers the player's first attributes, so a derived test begins with a
 * player in place. Receive is the way in for messages, and Role uses it to bring in further units.
 * The destructor reports unexpected errors and empties the shared state again.
 */
#pragma once

#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "gameConfigs/SceneTmpl.h"
#include "gameCore/actors/CEntity.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/state/GameSceneManager.h"
#include "gameCore/support/GameChannelTest.h"
#include "gameCore/world/GameScene.h"
#include "gameCore/world/HeadTextPool.h"
#include "gameProtocal/role/Attributes.h"
#include "gameProtocal/world/MapChange.h"
#include "gameProtocal/world/RemoteUnits.h"

namespace game::test {

/// Messages handed to the rows as the channel hands them, on map 3 with the player standing at (4, 5).
class RowsFixture : public ::test::GameChannelTest {
protected:
    static constexpr std::int32_t kPlayerId = 5000;

    RowsFixture() {
        data::config::SceneTmpl::ClearConfigs();
        data::config::SceneTmpl::AddConfigsByJson(R"({"data": [{"id": 3, "sceneAsset": "town"}]})");
        DataCache::ClearInstance();
        DataPool::ClearInstance();
        ConnectChannel();
        world.PersistentScene().AddRoot("gamestatic").AddChild("headTexts").AddComponent<HeadTextPool>();
        auto& camera = AddRoot("MainCamera").AddComponent<engine::Camera>();
        camera.GetNode().SetTag(std::string(engine::Camera::kMainTag));

        nolt::NET_SIS_goto_new_map map{.dwMapID = 3, .pos0 = 4, .pos2 = 5};
        DataCache::Instance().SetGoToNewMapData(map);
        GameScene::InitSceneScript(&world.CurrentScene(), map);
        nolt::NET_SIS_get_role_init_state_att att{};
        att.dwRoleId = kPlayerId;
        att.nAtt.assign(120, 0);
        Receive(att);
        RunFrames();
    }

    ~RowsFixture() override {
        // No figure is shipped here.
        for (const std::string& error : TakeErrors()) {
            // Failed loads under units/ are expected; any other collected error fails the test
            // that raised it.
            if (!error.starts_with("load units/")) ADD_FAILURE() << error;
        }
        data::config::SceneTmpl::ClearConfigs();
        DataCache::ClearInstance();
        DataPool::ClearInstance();
    }

    template <sulo::DataObject T>
    static bool Receive(const T& message) {
        // The result is the dispatcher's own answer. The temporary that Creat returns lives to the
        // end of this statement, so the packet outlasts the dispatch.
        return GameSceneManager::Instance().OnNetRecived(*sulo::Packet::Creat(message, false));
    }

    /// Another role enters the view at the point.
    static CEntity& Role(std::int32_t id, engine::Vec2 at) {
        nolt::NET_SIS_get_remote_role_state data{};
        data.RoleData.dwID = id;
        data.RoleData.fPos0 = at.x;
        data.RoleData.fPos2 = at.y;
        // The destination equals the position, so the role has nowhere to walk.
        data.RoleData.destfPos0 = at.x;
        data.RoleData.destfPos2 = at.y;
        Receive(data);
        // No frame runs in between: the unit has to exist as soon as the message is handled.
        return *Scene().GetUnit(id);
    }

    static GameScene& Scene() { return *GameScene::Current(); }
    static CPlayerEntity& Player() { return *Scene().playerActor(); }
};

}  // namespace game::test
