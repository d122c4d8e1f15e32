/*
 * Opens an SDL window with an OpenGL ES context, feeds its size to Screen, and paints and paces
 * the frames. Video starts SDL's video system, which the window and the context need. PumpEvents
 * takes in size changes and close requests, while EndFrame runs in the world's Draw phase: it
 * paints, swaps and then waits until the next frame is due.
 */
#include "engine/platform/Window.h"

#include <algorithm>
#include <thread>

#include <SDL.h>

#include "engine/base/Clock.h"
#include "engine/render/gl/Painter.h"
#include "engine/scene/World.h"
#include "sulo.CoreModule/Error.h"

namespace engine {
namespace {

constexpr IVec2 kSmallestSize{480, 270};
constexpr int kUsualRefreshRate = 60;

[[noreturn]] void FailForDisplay() {
    throw sulo::Error(sulo::ErrorKind::NotSupported,
                      "There is no display to open a window on: start the game from a desktop session, "
                      "or set DISPLAY or WAYLAND_DISPLAY to one.");
}

[[noreturn]] void FailForGl() {
    throw sulo::Error(sulo::ErrorKind::NotSupported,
                      sulo::Format("OpenGL ES 3.0 is not available ({0}): install your graphics card's driver, "
                                   "or the packages libegl-mesa0 and libgl1-mesa-dri.",
                                   SDL_GetError()));
}

SDL_Window* OpenWindow(const std::string& title, IVec2 size) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) FailForGl();
    return window;
}

int RefreshRate(SDL_Window* window) {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    // When the query fails, the mode stays zeroed and the usual rate is taken.
    return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

}  // namespace

Window::Video::Video(Mode mode) {
    if (mode == Mode::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Otherwise an interrupt would become a close request, which a test never looks at.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Through GLX a missing driver would end the process with an X error, and not with our advice.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Read before the start, to tell a driver that was asked for from one that SDL fell back on.
    // In offscreen mode the hint above counts as asked for.
    const char* wish = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool isDriverChosen = wish && *wish;
    const bool isStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Done whether or not the start worked, so that the offscreen override does not outlast it.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!isStarted) FailForDisplay();

    // Finding no display, SDL takes a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!isDriverChosen && (driver == "offscreen" || driver == "dummy")) {
        // The destructor does not run when a constructor throws, so the video system must be ended
        // here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        FailForDisplay();
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const std::string& title, Mode mode)
    : mMode(mode),
      mVideo(mode),
      mWindow(OpenWindow(title, Screen::Instance().DisplaySize()), SDL_DestroyWindow),
      mContext(SDL_GL_CreateContext(mWindow.get()), SDL_GL_DeleteContext) {
    if (!mContext) FailForGl();
    mPainter = std::make_unique<Painter>();
    if (mode == Mode::Visible) {
        SDL_SetWindowMinimumSize(mWindow.get(), kSmallestSize.x, kSmallestSize.y);
        SDL_GL_SetSwapInterval(1);
    }
    // The window was asked for in points and may have got another size. On a monitor with two
    // pixels to a point, 1280x720 points are 2560x1440 pixels.
    ReportSize();
    World::Instance().On(Phase::Draw).Add(Bind(this, &Window::EndFrame));
}

Window::~Window() = default;

void Window::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(mWindow.get(), title.c_str());
}

void Window::PumpEvents() {
    const bool keepsAwake = Screen::Instance().KeepsAwake();
    // Equal means that the saver is in the wrong state: enabled though the game holds it off, or
    // disabled though it does not. SDL is called only then.
    if (keepsAwake == (SDL_IsScreenSaverEnabled() == SDL_TRUE)) {
        keepsAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }

    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) mIsCloseRequested = true;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) ReportSize();
        // Raised after the window's own handling, so listeners already see the new size on Screen.
        mEvent.Raise(event);
    }
}

Picture Window::Screenshot() {
    return mPainter->Capture();
}

void Window::ReportSize() {
    IVec2 pixels(0);
    IVec2 points(0);
    SDL_GL_GetDrawableSize(mWindow.get(), &pixels.x, &pixels.y);
    SDL_GetWindowSize(mWindow.get(), &points.x, &points.y);
    // Keeps the last usable size when either height is 0, which would also spoil the division
    // below.
    if (pixels.y < 1 || points.y < 1) return;
    Screen::Instance().SetDisplaySize(pixels, static_cast<float>(pixels.y) / static_cast<float>(points.y));
}

void Window::EndFrame() {
    const bool isMinimized = (SDL_GetWindowFlags(mWindow.get()) & SDL_WINDOW_MINIMIZED) != 0;
    if (mDrawsFrames && !isMinimized) {
        mPainter->Paint();
        SDL_GL_SwapWindow(mWindow.get());
    }
    // The wait also runs when nothing was painted; a minimized window would otherwise loop without
    // a pause.
    if (mMode == Mode::Visible) WaitForNextFrame();
}

std::optional<Window::TimePoint> Window::NextFrameAt(TimePoint due, TimePoint now, int monitorRate,
                                                     std::optional<int> limit, bool isClockStepped) {
    // A stepped clock does not follow real time, so there is nothing to wait for.
    if (isClockStepped) return std::nullopt;
    const int monitor = std::max(monitorRate, 1);
    // A limit counts only below the monitor's rate. At 60 Hz a limit of 30 gives 30, while 60 or
    // none gives 62: slightly too fast, so that the sleep ends before vsync and does not make
    // frames miss it.
    const int rate = limit && *limit > 0 && *limit < monitor ? *limit : monitor + 2;
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / rate;
    // A late frame moves the schedule on instead of being caught up. If one was due at 100 ms with
    // a period of 33 ms and it is now 200 ms, the next is due at 200 and not at 133.
    return std::max(due + period, now);
}

void Window::WaitForNextFrame() {
    // Not every driver waits for the monitor, whatever it says: without a display's vsync the sleep paces the frames.
    const auto next = NextFrameAt(mNextFrame, std::chrono::steady_clock::now(), RefreshRate(mWindow.get()),
                                  Screen::Instance().GetQuality().framesPerSecond, Clock::IsStepped());
    if (!next) return;
    // Keeps the planned time and not the time of waking, so that small oversleeps do not add up.
    mNextFrame = *next;
    std::this_thread::sleep_until(mNextFrame);
}

}  // namespace engine
