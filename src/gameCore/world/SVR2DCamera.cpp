/*
 * Places a camera over a followed node while keeping the view inside the area. A size change goes
 * to the camera before the placement, because the allowed centre depends on the size. The setters
 * for area, range and offset only store their values, which count from the next call that uses
 * them.
 */
#include "gameCore/world/SVR2DCamera.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

namespace game {

DAVO_COMPONENT(SVR2DCamera, engine::Component);

void SVR2DCamera::OnCreated() {
    mCamera = GetNode().GetComponent<engine::Camera>();
}

engine::Camera* SVR2DCamera::GetCamera() const {
    // The lookup serves calls made while mCamera is unset, such as before OnCreated.
    return mCamera ? mCamera.Get() : GetNode().GetComponent<engine::Camera>();
}

void SVR2DCamera::InitTarget(engine::Node* t) {
    target = t;
    SetPositionRotationImmediately();
}

engine::Node* SVR2DCamera::Target() const {
    return target.Get();
}

void SVR2DCamera::UpdateByTarget() {
    SetPositionRotationImmediately();
}

void SVR2DCamera::SetCameraSize(float cameraSize) {
    curSize = cameraSize;
    if (engine::Camera* camera = GetCamera()) camera->SetSize(curSize);
    SetPositionRotationImmediately();
}

void SVR2DCamera::ChangeDistanceByPercent(float per) {
    SetCameraSize(minSize + (maxSize - minSize) * std::clamp(per, 0.0F, 1.0F));
}

void SVR2DCamera::AdjustCameraDistance(float zoomValue) {
    // With a size of 15, a zoomValue of 0.1 gives 16.5.
    SetCameraSize(std::clamp((zoomValue + 1) * curSize, minSize, maxSize));
}

engine::Vec3 SVR2DCamera::CalculateCameraPosition(engine::Vec2 wanted, float s, float a) const {
    const auto fit = [](float value, float lo, float hi) {
        // An area smaller than the view leaves lo above hi, which std::clamp does not allow, so
        // the view is centred on it.
        return lo < hi ? std::clamp(value, lo, hi) : (lo + hi) / 2;
    };
    const engine::Vec2 min = area.Min();
    const engine::Vec2 max = area.Max();
    return {fit(wanted.x, min.x + s * a, max.x - s * a), fit(wanted.y, min.y + s, max.y - s), kCameraZ};
}

void SVR2DCamera::SetPositionRotationImmediately() {
    engine::Camera* camera = GetCamera();
    if (!target || !camera) return;
    const engine::Vec2 wanted = engine::Vec2(target->LocalPosition()) + lookTargetOffset;
    GetNode().SetWorldPosition(CalculateCameraPosition(wanted, camera->Size(), camera->Aspect()));
}

}  // namespace game
