#pragma once

#include <optional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/input/Handlers.h"
#include "engine/scene/Fields.h"
#include "engine/ui/RectComponent.h"
#include "gameCore/actors/CEntity.h"

namespace engine {
class Label;
}

namespace game {

class SceneStallInfoPanel;

/// The plate over a stalling role with its stall's title. Its panel lends it to a unit and takes it back; while lent it
/// follows the unit over the world, and a tap on it opens that unit's stall.
class SceneStallInfo : public engine::RectComponent, public CEntity::IStallInfo, public engine::PressHandler {
public:
    /// The room beside the title, so that the text never touches the plate's rim.
    static constexpr float kTextMargin = 30;

    /// Attaches the plate to the unit and shows it; null frees and hides it.
    void Show(CEntity* ga);
    /// The title as it stands, never as markup; null empties the label. The plate takes the title's width.
    void SetStallName(const std::optional<std::string>& stallName) override;
    /// Moves the plate over its unit's stall anchor; nothing while free.
    void UpdatePosition() override;

    /// Opens the stall of the unit it belongs to.
    void OnClick(const engine::PointerEvent& event) override;

    bool IsFree() const { return !attach; }
    CEntity* Attached() const { return attach.Get(); }

    engine::Ref<engine::Label> mText;

protected:
    void OnCreated() override;

private:
    engine::Ref<CEntity> attach;
    engine::Ref<SceneStallInfoPanel> mPanel;

    DAVO_FIELDS(SceneStallInfo, mText);
};

}  // namespace game
