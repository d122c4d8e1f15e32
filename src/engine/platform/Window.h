#pragma once

#include <chrono>
#include <memory>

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
    std::chrono::steady_clock::time_point mNextFrame;
};

}  // namespace engine
