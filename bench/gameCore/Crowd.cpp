#include "gameCore/SceneOverlays.h"

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "gameCore/world/HeadTextPool.h"
#include "gameCore/world/HpBarDrawer.h"
#include "gameCore/world/SimpleShadowDrawer.h"

namespace bench {

void AddSceneOverlays(engine::World& world) {
    using engine::Picture;
    using engine::Sprite;
    using engine::Texture;
    auto& overlays = world.PersistentScene().AddRoot("gamestatic");
    overlays.AddChild("headTexts").AddComponent<game::HeadTextPool>();
    const auto barSheet = std::make_shared<Texture>("bars", Picture({64, 48}));
    std::vector<std::shared_ptr<Sprite>> bars;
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

}  // namespace bench
