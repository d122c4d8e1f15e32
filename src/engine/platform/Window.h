#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "engine/platform/Screen.h"
#include "engine/render/Picture.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

class Painter;

/// Shows what the cameras see at the end of every frame, and brings in the desktop's events.
/// It needs the World and the Screen, and opens at the screen's display size.
class Window : public Service<Window> {
public:
    enum class Mode {
        /// On the desktop. Frames wait for the monitor, and for the quality level's frame rate.
        Visible,
        /// Needs no display, and never waits.
        Offscreen,
    };

    /// Without a display or without OpenGL ES 3.0 it raises an Error whose one line says what to do.
    explicit Window(const std::string& title, Mode mode = Mode::Visible);
    ~Window() override;

    void SetTitle(const std::string& title);

    /// To be called before each frame. Follows the window's size, and raises OnEvent for all that has happened.
    void PumpEvents();
    Event<const SDL_Event&>& OnEvent() { return mEvent; }
    /// The player has asked to close it.
    bool IsCloseRequested() const { return mIsCloseRequested; }

    /// While this is off, frames run without drawing anything.
    void SetDrawsFrames(bool draws) { mDrawsFrames = draws; }
    /// Draws the world as it stands, whether or not frames are drawn, at the display's size.
    Picture Screenshot();

    using TimePoint = std::chrono::steady_clock::time_point;
    /// When the next frame may begin, after one that ended at `now` and was due at `due`; none to begin at once. The
    /// frame rate is the lower of `limit` and the monitor's, which counts two more, to keep out of the way of a driver
    /// that waits for the monitor itself. A late frame is not made up for. On a stepped clock frames never wait.
    static std::optional<TimePoint> NextFrameAt(TimePoint due, TimePoint now, int monitorRate, std::optional<int> limit,
                                                bool isClockStepped);

private:
    /// Holds SDL's video subsystem open.
    struct Video {
        explicit Video(Mode mode);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    void ReportSize();
    void EndFrame();
    void WaitForNextFrame();

    Mode mMode;
    Video mVideo;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> mWindow;
    std::unique_ptr<void, void (*)(void*)> mContext;
    std::unique_ptr<Painter> mPainter;

    Event<const SDL_Event&> mEvent;
    bool mIsCloseRequested = false;
    bool mDrawsFrames = true;
    TimePoint mNextFrame;
};

}  // namespace engine
