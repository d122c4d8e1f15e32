#pragma once

#include "engine/base/Math.h"
#include "engine/input/Handlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class RectNode;
}

namespace game {

/// The move joystick: a drag on it gives a walking direction, and the arrow turns to show it. Inside the walk area
/// the player walks, beyond it runs. There is no dead zone, and a press alone gives nothing.
class PlayerMoveJoyStick : public engine::Component, public engine::DragHandler {
public:
    /// The radius of the walk area, in the joystick's own units.
    float areaSize = 100;

    /// A unit vector, or zero while idle.
    engine::Vec2 rockerDircetion() const { return mRockerDirection; }
    /// Whether the last drag point lay strictly inside the walk area.
    bool rockerInArea() const { return mRockerInArea; }

    /// p in the joystick's own rectangle, from its pivot; zero makes it idle.
    void SetRockerPosition(engine::Vec2 p);
    void ShowRocker();
    void HideRocker();

    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

protected:
    void OnCreated() override;
    void OnStart() override;

private:
    engine::Ref<engine::RectNode> rocker;
    engine::Ref<engine::RectNode> mTrans;
    float sqrAreaSize = 0;
    engine::Vec2 mRockerDirection{0};
    bool mRockerInArea = false;

    DAVO_FIELDS(PlayerMoveJoyStick, rocker, areaSize);
};

}  // namespace game
