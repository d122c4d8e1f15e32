#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class CEntity;

/// The ring under the player's target, coloured by what the target is to the player. One for the whole run, made on
/// first use from the built-in template.
class TargetSelectShow : public engine::Component {
public:
    static constexpr std::string_view kResourceName = "game/targetSelectShow";

    /// Null when the template is missing.
    static TargetSelectShow* Instance();
    /// Null before the first use.
    static TargetSelectShow* Existing() { return sInstance.Get(); }

    /// Puts the ring under the unit; null hides it.
    void Select(CEntity* a);
    /// After the unit's standing towards the player changed, as when the player's fight mode does.
    void RefreshColor();

    CEntity* showActor() const { return mShowActor.Get(); }
    engine::SpriteRenderer* SpriteRenderer() const { return mSpriteRenderer.Get(); }

    engine::Color EnemyColor{1, 0, 0, 1};
    engine::Color NeutralColor{1, 0.78F, 0, 1};
    engine::Color FriendColor{0, 1, 0, 1};
    engine::Color DeadColor{0.3F, 0.3F, 0.3F, 1};

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnUpdate() override;
    void TakeSprite();

    static inline engine::Ref<TargetSelectShow> sInstance;

    engine::Ref<engine::SpriteRenderer> mSpriteRenderer;
    engine::Ref<CEntity> mShowActor;

    DAVO_FIELDS(TargetSelectShow, EnemyColor, NeutralColor, FriendColor, DeadColor);
};

}  // namespace game
