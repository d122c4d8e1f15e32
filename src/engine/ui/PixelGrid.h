#pragma once

#include "engine/base/Rect.h"

namespace engine {

/// How the screen's pixels lie over the world's x and y, as a canvas is seen.
struct PixelGrid {
    Vec2 ToScreen(Vec2 world) const { return (world - center) * pixelsPerUnit + screenSize * 0.5F; }
    Vec2 ToWorld(Vec2 screen) const { return (screen - screenSize * 0.5F) / pixelsPerUnit + center; }
    Rect WorldView() const { return Rect::FromCorners(ToWorld(Vec2(0)), ToWorld(screenSize)); }

    Vec2 screenSize{1};
    /// The world point in the middle of the screen.
    Vec2 center{0};
    float pixelsPerUnit = 1;
};

}  // namespace engine
