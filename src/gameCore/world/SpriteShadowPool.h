#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// One fading after-image of a body sprite.
class SpriteShadow : public engine::Component {
public:
    static constexpr float kStartAlpha = 0.9F;

    /// A hidden after-image under the node.
    static SpriteShadow& CreateObject(engine::Node& parent);

    bool IsFree() const { return currentAlpha <= 0; }
    /// Shows the source's sprite where the source stands, white and nearly opaque.
    void Init(const engine::SpriteRenderer& sr, float dissipateSpeed);
    /// Fades by one step; hides at the end.
    void UpdateAlpha();
    void Clear();

private:
    engine::Ref<engine::SpriteRenderer> mSpriteRenderer;
    float dissipateSpeed = 0.15F;
    float currentAlpha = 0;

    DAVO_FIELDS(SpriteShadow);
};

/// The after-images that casting, channelling and dashing units leave; they are reused and never destroyed.
class SpriteShadowPool : public engine::Component {
public:
    /// Null while there is none.
    static SpriteShadowPool* Instance() { return sInstance.Get(); }

    /// An after-image of the renderer's sprite where the renderer stands; the position is not used.
    void PushShadow(const engine::SpriteRenderer* sr, engine::Vec3 position);
    SpriteShadow& Aquire();
    void Clear();
    std::size_t Size() const { return shadowList.size(); }

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnUpdate() override;

    static inline engine::Ref<SpriteShadowPool> sInstance;

    float spriteShadowDissipateSpeed = 0.1F;
    std::vector<engine::Ref<SpriteShadow>> shadowList;

    DAVO_FIELDS(SpriteShadowPool, spriteShadowDissipateSpeed);
};

}  // namespace game
