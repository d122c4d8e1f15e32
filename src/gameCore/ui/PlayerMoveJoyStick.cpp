/*
 * Turns drags into a unit direction and a flag for whether the drag point lies within the walk
 * area. OnDrag converts the screen point to local units and passes it to SetRockerPosition, which
 * sets both and turns the arrow; OnEndDrag passes zero, which clears the direction and hides the
 * arrow.
 */
#include "gameCore/ui/PlayerMoveJoyStick.h"

#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectNode.h"
#include "engine/ui/RectComponent.h"

namespace game {

DAVO_COMPONENT(PlayerMoveJoyStick, engine::Component);

namespace {

constexpr float kDegreesPerRadian = 57.29578F;

}  // namespace

void PlayerMoveJoyStick::OnCreated() {
    mTrans = engine::RectNode::From(&GetNode());
    // Worked out once at creation, so a later change of areaSize has no effect on the comparison.
    sqrAreaSize = areaSize * areaSize;
}

void PlayerMoveJoyStick::OnStart() {
    HideRocker();
}

void PlayerMoveJoyStick::SetRockerPosition(engine::Vec2 p) {
    if (!rocker) return;
    // Zero has no direction, and normalizing it would divide by zero. The area flag keeps its last
    // value.
    if (p == engine::Vec2(0)) {
        mRockerDirection = engine::Vec2(0);
        HideRocker();
        return;
    }
    mRockerDirection = glm::normalize(p);
    // Comparing squares saves a root: with a radius of 100, (60, 80) gives 10000, which is not
    // below 10000 and so lies outside.
    mRockerInArea = glm::dot(p, p) < sqrAreaSize;
    const float degrees = std::atan2(p.y, p.x) * kDegreesPerRadian;
    rocker->SetLocalRotation(engine::EulerRotation({0, 0, degrees}));
    ShowRocker();
}

void PlayerMoveJoyStick::ShowRocker() {
    if (rocker) rocker->SetShown(true);
}

void PlayerMoveJoyStick::HideRocker() {
    if (rocker) rocker->SetShown(false);
}

void PlayerMoveJoyStick::OnDrag(const engine::PointerEvent& event) {
    if (!mTrans) return;
    const auto point = engine::ScreenToLocal(*mTrans, event.position);
    if (point) SetRockerPosition(*point);
}

void PlayerMoveJoyStick::OnEndDrag(const engine::PointerEvent& /*event*/) {
    SetRockerPosition(engine::Vec2(0));
}

}  // namespace game
