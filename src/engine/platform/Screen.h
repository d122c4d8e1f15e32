#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Service.h"

namespace engine {

/// The surface that the game draws on and points at, in pixels from the bottom-left corner. The window shows it,
/// stretched if it has fewer pixels; it also works without one.
class Screen : public Service<Screen> {
public:
    static constexpr IVec2 kDefaultSize{1280, 720};
    static constexpr int kBestQualityLevel = 5;

    /// What a quality level stands for.
    struct Quality {
        /// Nothing means as many as the monitor shows.
        std::optional<int> framesPerSecond;
        /// A render target gets its width and height divided by this.
        int targetDivisor = 1;
    };

    explicit Screen(IVec2 displaySize = kDefaultSize);

    IVec2 Size() const { return mSize; }
    Event<>& OnSizeChanged() { return mSizeChanged; }

    /// All the pixels that the window has.
    IVec2 DisplaySize() const { return mDisplaySize; }
    /// For the window, or a test. On a dense monitor a point of the window is more than one pixel.
    void SetDisplaySize(IVec2 size, float pixelsPerPoint = 1);

    /// Draws at this size, which is cut to the display's. When a display that was larger changes, the screen takes its
    /// shape and keeps at most this height.
    void SetResolution(IVec2 size);

    /// A window's points count from its top-left corner.
    Vec2 WindowToScreen(Vec2 point) const;
    Vec2 ScreenToWindow(Vec2 point) const;

    int QualityLevel() const { return mQualityLevel; }
    /// From 0 to kBestQualityLevel; any other counts as the nearest.
    void SetQualityLevel(int level);
    const Quality& GetQuality() const;

    /// Whether the screen saver is held off.
    bool KeepsAwake() const { return mKeepsAwake; }
    void SetKeepsAwake(bool keeps) { mKeepsAwake = keeps; }

private:
    void SetSize(IVec2 size);
    Vec2 PixelsPerPoint() const { return Vec2(mSize) / Vec2(mDisplaySize) * mDisplayPixelsPerPoint; }

    IVec2 mDisplaySize;
    float mDisplayPixelsPerPoint = 1;
    IVec2 mSize;
    std::optional<int> mHeightLimit;
    Event<> mSizeChanged;
    int mQualityLevel = kBestQualityLevel;
    bool mKeepsAwake = false;
};

}  // namespace engine
