#pragma once

#include <functional>

#include "engine/base/Math.h"
#include "engine/base/Rect.h"

namespace engine {
class Camera;
class RectNode;
}  // namespace engine

namespace game {

/// Where a popup panel goes: the screen point that its pivot is put on.
struct PopupPlace {
    engine::Vec2 screenPoint{0};
    /// Each coordinate is 0 or 1: the corner of the panel that lies on the point.
    engine::Vec2 pivot{0};

    bool operator==(const PopupPlace&) const = default;
};

/// Beside a control, on the side that faces the interface's middle: a control right of the middle gets the panel on
/// its left, one above the middle gets it hanging down from its top. Without a camera world points are screen points.
PopupPlace PopupPlaceAt(const engine::RectNode& src, const engine::Camera* uiCamera);
/// At a screen point, growing towards the screen's middle.
PopupPlace PopupPlaceAt(engine::Vec2 screenPoint, engine::Vec2 screenSize);
/// The interface root's camera, or null.
const engine::Camera* PopupCamera();
/// The size of the screen, or the default size without one.
engine::Vec2 PopupScreenSize();

/// Puts the panel's pivot on the screen point, measured in the rectangle of the area that the panel is anchored in.
void PlacePopupPanel(engine::RectNode& panel, const engine::RectNode& area, const PopupPlace& place);
/// The anchored height that keeps a panel of that height and pivot inside the area, moving it only as far as needed;
/// a panel taller than the area keeps its top inside.
float FitPopupVertically(float anchoredY, float height, float pivotY, const engine::Rect& area);

/// Whether a finger, or the left or right mouse button, went down in this frame at a point that the test accepts; the
/// latest press is tried first. False without input.
bool AnyNewPress(const std::function<bool(engine::Vec2)>& test);
/// Runs a pending hide (seconds left, -1 for none) down by the frame's time; true in the frame it runs out, when it
/// becomes -1 again.
bool RunDownDelayedHide(float& hideDelayTime);

}  // namespace game
