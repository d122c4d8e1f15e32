/*
 * Works out where a popup panel goes and when it closes. PopupPlaceAt picks a screen point and the
 * panel corner to put on it, PlacePopupPanel applies both, and FitPopupVertically corrects a
 * height that would leave the area. AnyNewPress and RunDownDelayedHide are the tests for closing,
 * by a press or after a delay.
 */
#include "gameCore/ui/PopupPlacement.h"

#include <ranges>

#include "engine/base/Clock.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/RectNode.h"
#include "engine/ui/RectComponent.h"
#include "gameCore/ui/GameUI.h"

namespace game {

PopupPlace PopupPlaceAt(const engine::RectNode& src, const engine::Camera* uiCamera) {
    const engine::Rect area = src.GetRect();
    const engine::Vec3 lowerLeft = src.LocalToWorld({area.x, area.y, 0});
    const engine::Vec3 upperRight = src.LocalToWorld({area.x + area.width, area.y + area.height, 0});
    const engine::Vec3 centre = (lowerLeft + upperRight) * 0.5F;
    // The middle is the world's origin here, and a centre exactly on it counts as left and lower.
    // A control from (100, 50) to (200, 80) is right and upper, so the panel's upper right corner
    // goes to (100, 80), the control's upper left.
    const bool right = centre.x > 0;
    const bool upper = centre.y > 0;
    const engine::Vec3 anchor(right ? lowerLeft.x : upperRight.x, upper ? upperRight.y : lowerLeft.y, centre.z);
    const engine::Vec2 screenPoint = uiCamera ? uiCamera->WorldToScreen(anchor) : engine::Vec2(anchor);
    return {screenPoint, engine::Vec2(right ? 1 : 0, upper ? 1 : 0)};
}

PopupPlace PopupPlaceAt(engine::Vec2 screenPoint, engine::Vec2 screenSize) {
    const engine::Vec2 half = screenSize * 0.5F;
    return {screenPoint, engine::Vec2(screenPoint.x > half.x ? 1 : 0, screenPoint.y > half.y ? 1 : 0)};
}

const engine::Camera* PopupCamera() {
    const GameUI* root = GameUI::Instance();
    return root && root->uiCamera ? root->uiCamera.Get() : nullptr;
}

engine::Vec2 PopupScreenSize() {
    const engine::Screen* screen = engine::Screen::TryInstance();
    return screen ? engine::Vec2(screen->Size()) : engine::Vec2(engine::Screen::kDefaultSize);
}

void PlacePopupPanel(engine::RectNode& panel, const engine::RectNode& area, const PopupPlace& place) {
    // The pivot is set even when the screen point has no local counterpart; the panel then keeps
    // its old position.
    panel.SetPivot(place.pivot);
    if (const auto local = engine::ScreenToLocal(area, place.screenPoint)) panel.SetAnchoredPosition(*local);
}

float FitPopupVertically(float anchoredY, float height, float pivotY, const engine::Rect& area) {
    const float bottom = anchoredY - height * pivotY;
    const float top = area.y + area.height;
    // The top is tested first, which decides for a panel too tall for the area. With a top of 300,
    // a panel of height 100 and pivot 0 at 280 would reach 380, so it moves down by 80 to 200.
    if (bottom + height > top) return anchoredY - (bottom + height - top);
    if (bottom < area.y) return anchoredY + (area.y - bottom);
    return anchoredY;
}

bool AnyNewPress(const std::function<bool(engine::Vec2)>& test) {
    const engine::Input* input = engine::Input::TryInstance();
    if (!input) return false;
    for (const engine::PointerDown& press : std::views::reverse(input->NewPresses())) {
        if (press.pointer == engine::kMouse && press.button == engine::MouseButton::Middle) continue;
        if (test(press.position)) return true;
    }
    return false;
}

bool RunDownDelayedHide(float& hideDelayTime) {
    if (hideDelayTime <= 0) return false;
    // With 0.2 left and frames of 0.15 seconds, the first leaves 0.05 and the second goes below
    // zero, which reports the hide once.
    hideDelayTime -= engine::Clock::DeltaTime();
    if (hideDelayTime > 0) return false;
    hideDelayTime = -1;
    return true;
}

}  // namespace game
