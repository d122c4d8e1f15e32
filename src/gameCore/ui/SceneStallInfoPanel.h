#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Fields.h"
#include "engine/ui/RectComponent.h"
#include "gameCore/actors/CEntity.h"

namespace game {

class SceneStallInfo;

/// The layer of the interface under the HUD that holds the stall plates of the units in view, and their pool. Its
/// layout holds at least one plate, the first of which is the model of every further plate. Made with the interface
/// root, it is what the units take their plates from; there is one at a time.
class SceneStallInfoPanel : public engine::RectComponent, public CEntity::IStallInfoPanel {
public:
    /// The registered panel, or null.
    static SceneStallInfoPanel* Instance() { return sInstance.Get(); }

    /// A free plate, the last free one of the pool; when none is free, a copy of the first is made. Null only when
    /// the layout has no plate.
    SceneStallInfo* Aquire();
    /// A free plate attached to the unit and shown.
    engine::Ref<CEntity::IStallInfo> Aquire(CEntity& unit) override;
    void Recycle(SceneStallInfo& shb);
    void Recycle(CEntity::IStallInfo& plate) override;
    /// Frees every plate, from the last to the first; the plates stay in the pool.
    void Clear();

    /// A screen point in pixels in the panel's own space; (0, 0) when it cannot be converted.
    engine::Vec2 ScreenPointToLocalPoint(engine::Vec2 scrPos) const;

    /// The pool, in the order of making.
    const std::vector<engine::Ref<SceneStallInfo>>& Plates() const { return stallList; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    static inline engine::Ref<SceneStallInfoPanel> sInstance;

    std::vector<engine::Ref<SceneStallInfo>> stallList;

    DAVO_FIELDS(SceneStallInfoPanel);
};

}  // namespace game
