#pragma once

#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class Camera;
class Node;
}  // namespace engine

namespace game {

/// The follow camera of a map: it centres the followed node, plus an offset, but never shows anything outside the
/// map's area, so near an edge the view stops and the player walks off-centre. The zoom is the orthographic size,
/// picked from the view-distance setting between a least and a greatest size. It sits beside the camera it places.
class SVR2DCamera : public engine::Component {
public:
    /// The camera's distance from the world's plane, toward the viewer.
    static constexpr float kCameraZ = -100;

    /// Follows the node from now on, and is placed at once.
    void InitTarget(engine::Node* t);
    engine::Node* Target() const;
    /// Places the camera over its target; nothing without a target or a camera.
    void UpdateByTarget();

    void SetCameraSize(float cameraSize);
    /// A share from 0 to 1 of the way from the least to the greatest size.
    void ChangeDistanceByPercent(float per);
    /// Grows the size by that share of itself, within the range.
    void AdjustCameraDistance(float zoomValue);
    void SetFreeCamera(bool v) { freeCamera = v; }
    bool FreeCamera() const { return freeCamera; }

    float CurSize() const { return curSize; }
    float MinSize() const { return minSize; }
    float MaxSize() const { return maxSize; }
    void SetSizeRange(float least, float greatest) {
        minSize = least;
        maxSize = greatest;
    }
    /// What the view must stay inside, in world units.
    const engine::Rect& Area() const { return area; }
    void SetArea(const engine::Rect& a) { area = a; }
    void SetLookTargetOffset(engine::Vec2 offset) { lookTargetOffset = offset; }
    /// Null when its node has no camera.
    engine::Camera* GetCamera() const;

    /// Where the camera would stand for a wanted centre, with the view's half height `s` and aspect `a`.
    engine::Vec3 CalculateCameraPosition(engine::Vec2 wanted, float s, float a) const;

private:
    void OnCreated() override;
    void SetPositionRotationImmediately();

    engine::Ref<engine::Node> target;
    engine::Vec2 lookTargetOffset{0};
    float curSize = 15;
    float minSize = 9;
    float maxSize = 22;
    engine::Rect area{0, 0, 1024, 1024};
    engine::Ref<engine::Camera> mCamera;
    bool freeCamera = false;

    DAVO_FIELDS(SVR2DCamera, lookTargetOffset, curSize, minSize, maxSize, area);
};

}  // namespace game
