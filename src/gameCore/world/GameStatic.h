#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class Template;
}

namespace game {

/// The persistent root of the world's overlays: the head-text pool, the health bars, the blob shadows and the
/// after-images. It is made once, before the first map, and kept for good.
class GameStatic : public engine::Component {
public:
    /// Null until it is made.
    static GameStatic* Instance() { return sInstance.Get(); }

    /// Makes the root from its template, unless there is one already; a template without this component makes none.
    static void CreateInstance(const engine::Template& gamestatic);
    /// Hides every label; a new map comes.
    static void RefreshAll();

private:
    void OnCreated() override;
    void OnDestroyed() override;

    static inline engine::Ref<GameStatic> sInstance;

    DAVO_FIELDS(GameStatic);
};

}  // namespace game
