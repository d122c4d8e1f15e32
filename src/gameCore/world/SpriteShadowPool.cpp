/*
 * Leaves fading copies of body sprites behind and reuses them. The pool registers itself with
 * GameAvatar as the after-image handler; each image takes a free shadow or a new one, and Init
 * copies the renderer's look and place onto it. OnUpdate fades the shadows in use by one step
 * each. currentAlpha alone decides whether a shadow is free, so whatever ends one must bring it to
 * 0 or below.
 */
#include "gameCore/world/SpriteShadowPool.h"

#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameCore/actors/GameAvatar.h"

namespace game {

DAVO_COMPONENT(SpriteShadow, engine::Component);
DAVO_COMPONENT(SpriteShadowPool, engine::Component);

SpriteShadow& SpriteShadow::CreateObject(engine::Node& parent) {
    auto& node = parent.AddChild("spriteShadow");
    // Hidden and with an alpha of 0, a new shadow counts as free until Init.
    node.SetShown(false);
    auto& renderer = node.AddComponent<engine::SpriteRenderer>();
    auto& shadow = node.AddComponent<SpriteShadow>();
    shadow.mSpriteRenderer = engine::Lasting(&renderer);
    return shadow;
}

void SpriteShadow::Init(const engine::SpriteRenderer& sr, float speed) {
    mSpriteRenderer->SetSprite(sr.GetSprite());
    mSpriteRenderer->SetMirrored(sr.IsMirrored());
    mSpriteRenderer->SetSortingLayer(sr.GetSortingLayer());
    mSpriteRenderer->SetOrderInLayer(sr.OrderInLayer());
    // A reused shadow still carries the faded colour of its last use.
    mSpriteRenderer->SetColor(engine::kWhite);
    GetNode().SetWorldPosition(sr.GetNode().WorldPosition());
    GetNode().SetWorldRotation(sr.GetNode().WorldRotation());
    dissipateSpeed = speed;
    currentAlpha = kStartAlpha;
    GetNode().SetShown(true);
}

void SpriteShadow::UpdateAlpha() {
    if (IsFree()) return;
    // The step is taken per update, not per second: from 0.9 at a speed of 0.1 the image lasts
    // about nine updates. The speed must be above 0, or the shadow never becomes free.
    currentAlpha -= dissipateSpeed;
    if (currentAlpha <= 0) {
        GetNode().SetShown(false);
        return;
    }
    mSpriteRenderer->SetColor(engine::kWhite.WithAlpha(currentAlpha));
}

void SpriteShadow::Clear() {
    currentAlpha = 0;
    GetNode().SetShown(false);
    // After an ordinary fade the sprite stays set until the next Init; here it is let go at once.
    mSpriteRenderer->SetSprite(nullptr);
}

void SpriteShadowPool::OnCreated() {
    if (sInstance && sInstance.Get() != this) engine::Log::Error("{0} is Singleton!", "SpriteShadowPool");
    sInstance = this;
    GameAvatar::SetAfterImageHandler(Bind(this, [this](const engine::SpriteRenderer& body, engine::Vec3 worldPosition) {
        PushShadow(&body, worldPosition);
    }));
}

void SpriteShadowPool::OnDestroyed() {
    if (sInstance.Get() == this) sInstance = nullptr;
}

void SpriteShadowPool::PushShadow(const engine::SpriteRenderer* sr, engine::Vec3 /*position*/) {
    if (!sr) return;
    Aquire().Init(*sr, spriteShadowDissipateSpeed);
}

SpriteShadow& SpriteShadowPool::Aquire() {
    for (auto shadow = shadowList.rbegin(); shadow != shadowList.rend(); ++shadow) {
        // The reference is tested first, as the shadow behind an entry may be gone.
        if (*shadow && (*shadow)->IsFree()) return **shadow;
    }
    SpriteShadow& made = SpriteShadow::CreateObject(GetNode());
    // Reached only when no shadow is free, so the list grows to the greatest number needed at
    // once.
    shadowList.emplace_back(engine::Lasting(&made));
    return made;
}

void SpriteShadowPool::Clear() {
    for (const auto& shadow : shadowList) {
        if (shadow) shadow->Clear();
    }
}

void SpriteShadowPool::OnUpdate() {
    for (auto shadow = shadowList.rbegin(); shadow != shadowList.rend(); ++shadow) {
        if (*shadow) (*shadow)->UpdateAlpha();
    }
}

}  // namespace game
