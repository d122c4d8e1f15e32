/*
 * Keeps the drawing size in step with the display size and converts points between window and
 * screen. Both setters end in SetSize, which raises the event only when the size really changes.
 */
#include "engine/platform/Screen.h"

#include <algorithm>
#include <array>

#include <glm/common.hpp>

namespace engine {
namespace {

// The index is the quality level, from the lowest to the best.
constexpr std::array<Screen::Quality, Screen::kBestQualityLevel + 1> kQualities{{
    {30, 4},
    {30, 2},
    {45, 2},
    {60, 2},
    {60, 1},
    {std::nullopt, 1},
}};

}  // namespace

Screen::Screen(IVec2 displaySize) : mDisplaySize(glm::max(displaySize, 1)), mSize(mDisplaySize) {}

void Screen::SetDisplaySize(IVec2 size, float pixelsPerPoint) {
    // Stored before the early return, as the density can change while the size does not.
    mDisplayPixelsPerPoint = pixelsPerPoint;
    size = glm::max(size, 1);
    if (std::exchange(mDisplaySize, size) == size) return;

    // With a limit of 720, a display of 1600x1200 gives 1600 * 720 / 1200 = 960, so the screen
    // becomes 960x720.
    const int height = std::min(size.y, mHeightLimit.value_or(size.y));
    SetSize({std::max(size.x * height / size.y, 1), height});
}

void Screen::SetResolution(IVec2 size) {
    size = glm::clamp(size, IVec2(1), mDisplaySize);
    // At full size no limit is kept, so the screen fills a display that grows later.
    mHeightLimit = size == mDisplaySize ? std::nullopt : std::optional(size.y);
    SetSize(size);
}

Vec2 Screen::WindowToScreen(Vec2 point) const {
    const Vec2 fromTop = point * PixelsPerPoint();
    return {fromTop.x, static_cast<float>(mSize.y) - fromTop.y};
}

Vec2 Screen::ScreenToWindow(Vec2 point) const {
    return Vec2(point.x, static_cast<float>(mSize.y) - point.y) / PixelsPerPoint();
}

void Screen::SetQualityLevel(int level) {
    // Keeps the level a valid index into kQualities.
    mQualityLevel = std::clamp(level, 0, kBestQualityLevel);
}

const Screen::Quality& Screen::GetQuality() const {
    return kQualities[mQualityLevel];
}

void Screen::SetSize(IVec2 size) {
    if (std::exchange(mSize, size) != size) mSizeChanged.Raise();
}

}  // namespace engine
