#pragma once

#include <optional>
#include <utility>

#include "engine/base/Math.h"
#include "engine/input/Handlers.h"
#include "gameBase/UIKit/TouchIntercept.h"

namespace game {

class CEntity;
class GameScene;

/// The touch layer under every other element of the HUD: a press on the world's ground sends the local player there,
/// and a tap on a unit is that unit's click. Any press on it hides the tooltips. It draws nothing.
class SceneTouch : public gamebase::TouchIntercept, public engine::PressHandler {
public:
    /// How far into the scene a touch is looked for, in world units.
    static constexpr float kRayLength = 100;

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnClick(const engine::PointerEvent& event) override;

    /// The point of the ground that a press at the screen point sends the local player to; nothing when a unit takes
    /// the press first, when no ground lies there, or when no local player is in the world.
    static std::optional<engine::Vec2> GroundAt(engine::Vec2 screenPoint);
    /// The unit whose click a tap at the screen point is, with the point where it touches the unit; nothing when the
    /// tap touches no unit or no local player is in the world.
    static std::optional<std::pair<CEntity*, engine::Vec2>> UnitAt(engine::Vec2 screenPoint);

private:
    DAVO_FIELDS(SceneTouch);
};

}  // namespace game
