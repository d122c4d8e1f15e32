#pragma once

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

private:
    DAVO_FIELDS(SceneTouch);
};

}  // namespace game
