/*
 * Builds in code the scene that the benchmarks draw: persistent overlays, a main camera with its
 * map, and creatures made of sprite layers. OpenCrowdMap has to run before AddCreature, which
 * needs the scene it returns as well as the sprites from MakeLooks. The overlays hang on the
 * persistent scene and the camera on the current one, so a benchmark can do without the overlays.
 */
#include "gameCore/Crowd.h"

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "gameCore/actors/CEntity.h"
#include "gameCore/world/GameScene.h"
#include "gameCore/world/HeadTextPool.h"
#include "gameCore/world/HpBarDrawer.h"
#include "gameCore/world/SVR2DCamera.h"
#include "gameCore/world/SimpleShadowDrawer.h"
#include "gameProtocal/world/MapChange.h"
#include "gameProtocal/world/RemoteUnits.h"

namespace bench {

using engine::Picture;
using engine::Sprite;
using engine::Texture;

void AddSceneOverlays(engine::World& world) {
    auto& overlays = world.PersistentScene().AddRoot("gamestatic");
    overlays.AddChild("headTexts").AddComponent<game::HeadTextPool>();
    const auto barSheet = std::make_shared<Texture>("bars", Picture({64, 48}));
    std::vector<std::shared_ptr<Sprite>> bars;
    // Cuts the 64 by 48 sheet into four strips 12 high: bar 3 starts at 36 and ends at 48, the
    // sheet's edge.
    for (int bar = 0; bar < 4; ++bar) {
        const Sprite::Shape shape{.region = {0, 12.0F * static_cast<float>(bar), 64, 12}};
        bars.push_back(std::make_shared<Sprite>("bar", barSheet, shape));
    }
    overlays.AddChild("hpBars").AddComponent<game::HpBarDrawer>().SetSprites(std::move(bars));
    const auto blob = std::make_shared<Texture>("blob", Picture({32, 32}));
    overlays.AddChild("blobShadows")
        .AddComponent<game::SimpleShadowDrawer>()
        .SetSprite(std::make_shared<Sprite>("blob", blob, Sprite::Shape{}));
}

game::GameScene& OpenCrowdMap(engine::World& world, engine::Camera*& camera) {
    auto& cameraNode = world.CurrentScene().AddRoot("MainCamera");
    cameraNode.SetTag(std::string(engine::Camera::kMainTag));
    cameraNode.SetLocalPosition({0, 0, -100});
    camera = &cameraNode.AddComponent<engine::Camera>();

    nolt::NET_SIS_goto_new_map map;
    map.dwMapID = 1;
    game::GameScene::InitSceneScript(&world.CurrentScene(), map);
    // Current() is dereferenced at once, so InitSceneScript must have made the scene by now.
    game::GameScene& scene = *game::GameScene::Current();
    // A map without a grid leaves the camera its default area, which the crowd around the origin is not in.
    scene.mSceneCamera()->SetArea({-50, -50, 100, 100});
    return scene;
}

std::vector<std::shared_ptr<Sprite>> MakeLooks() {
    std::vector<std::shared_ptr<Sprite>> looks;
    // One texture per sprite, 4 * 3 = 12 in all, so creatures share a texture only where they
    // share a look.
    for (int sheet = 0; sheet < kSheets * kLayers; ++sheet) {
        const auto texture = std::make_shared<Texture>("sheet", Picture(kLayerPixels));
        looks.push_back(std::make_shared<Sprite>("look", texture, Sprite::Shape{.pixelsPerUnit = 100}));
    }
    return looks;
}

game::CEntity& AddCreature(game::GameScene& scene, std::int32_t id, engine::Vec2 at,
                           const std::vector<std::shared_ptr<Sprite>>& looks) {
    nolt::NET_SIS_get_remote_creature_state data;
    data.CreatureData.dwID = id;
    data.CreatureData.dw_data_id = 1;
    data.CreatureData.fPos0 = at.x;
    data.CreatureData.fPos2 = at.y;
    // The destination equals the position, so a new creature has no way to go until it gets a
    // move.
    data.CreatureData.fDestPos0 = at.x;
    data.CreatureData.fDestPos2 = at.y;
    data.CreatureData.fScale = 1;
    data.CreatureData.nAtt = {100, 60};
    scene.AddUnit(data);
    game::CEntity& entity = *scene.GetUnit(id);
    entity.ShowHpBar();
    for (int layer = 0; layer < kLayers; ++layer) {
        auto& sprite = entity.GetNode().AddChild("layer").AddComponent<engine::SpriteRenderer>();
        // Creature 1 takes looks 0, 4 and 8, creature 2 takes 1, 5 and 9, and creature 13 repeats
        // creature 1. The remainder is by the list's size, so the list must not be empty.
        sprite.SetSprite(looks[static_cast<std::size_t>((id - 1 + layer * kSheets) % looks.size())]);
    }
    return entity;
}

}  // namespace bench
