/*
 * Keeps a coloured ring under the selected unit. Select sets its place, size and colour, while
 * OnUpdate only follows the position. A death or a change of standing therefore shows only once
 * RefreshColor is called, and a change of body size only at the next Select.
 */
#include "gameCore/world/TargetSelectShow.h"

#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameCore/actors/CEntity.h"
#include "gameCore/world/BuiltInMarker.h"

namespace game {

DAVO_COMPONENT(TargetSelectShow, engine::Component);

TargetSelectShow* TargetSelectShow::Instance() {
    if (sInstance) return sInstance.Get();
    TargetSelectShow* made = MakeBuiltInMarker<TargetSelectShow>(kResourceName);
    if (made) made->GetNode().SetShown(false);
    return made;
}

void TargetSelectShow::OnCreated() {
    if (sInstance && sInstance.Get() != this) {
        engine::Log::Error("{0} is Singleton!", "TargetSelectShow");
        GetNode().Destroy();
        return;
    }
    sInstance = this;
    TakeSprite();
}

void TargetSelectShow::OnDestroyed() {
    // Also runs for a destroyed duplicate, which must leave the ring in use registered.
    if (sInstance.Get() == this) sInstance = nullptr;
}

void TargetSelectShow::TakeSprite() {
    if (!mSpriteRenderer) mSpriteRenderer = GetNode().GetComponentInChildren<engine::SpriteRenderer>();
}

void TargetSelectShow::Select(CEntity* a) {
    mShowActor = a;
    if (!a) {
        GetNode().SetShown(false);
        return;
    }
    GetNode().SetLocalPosition({a->Position(), 0});
    // A radius of 0.5 at a body scale of 2 gives a ring scale of 1.
    GetNode().SetLocalScale(engine::Vec3(a->bodyRadius * a->bodyScale));
    // Coloured before it is shown, so the last unit's colour does not appear under the new one.
    RefreshColor();
    GetNode().SetShown(true);
}

void TargetSelectShow::RefreshColor() {
    const CEntity* actor = mShowActor.Get();
    if (!actor) return;
    TakeSprite();
    engine::SpriteRenderer* ring = mSpriteRenderer.Get();
    if (!ring) return;
    // Death comes before standing: a dead friend gets DeadColor, not FriendColor.
    if (actor->Dead()) {
        ring->SetColor(DeadColor);
        return;
    }
    switch (actor->GetShowTypeHpBar()) {
        // None needs a colour too, or the ring would keep that of the unit before.
        case CEntity::ShowHpBarType::None:
        case CEntity::ShowHpBarType::Enemy: ring->SetColor(EnemyColor); break;
        case CEntity::ShowHpBarType::Friend: ring->SetColor(FriendColor); break;
        case CEntity::ShowHpBarType::Neutral: ring->SetColor(NeutralColor); break;
    }
}

void TargetSelectShow::OnUpdate() {
    const CEntity* actor = mShowActor.Get();
    if (!actor || actor->HadReleased()) {
        // This only hides the ring; mShowActor is not reset until the next Select.
        GetNode().SetShown(false);
        return;
    }
    GetNode().SetLocalPosition({actor->Position(), 0});
}

}  // namespace game
