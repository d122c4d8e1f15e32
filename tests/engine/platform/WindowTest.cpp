/*
 * Checks how a screen settles its size, how window points map to its pixels, when a window draws
 * and how long it waits between frames. The windows that do open are offscreen, and the pacing is
 * computed from time points passed in, so no test waits for a real clock. The missing display is
 * tried in a child process, because that test changes the environment and ends the process.
 */
#include <cstdio>
#include <cstdlib>

#include "engine/render/SpriteRenderer.h"
#include "engine/support/ScreenTest.h"
#include "sulo.CoreModule/Error.h"

namespace engine {
namespace {

using Screens = test::WorldTest;
using Windows = test::WorldTest;

/// Counts how often it is drawn.
class DrawCounter : public Renderer {
public:
    void Draw(DrawList& /*list*/, const Camera& /*camera*/) override { ++count; }

    int count = 0;
};

TEST_F(Screens, ChosenResolutionFollowsTheDisplaysShapeAndNeverExceedsIt) {
    Screen screen({2340, 1080});
    std::vector<IVec2> sizes;
    screen.OnSizeChanged().Add(Bind(&screen, [&] { sizes.push_back(screen.Size()); }));

    // The display's shape sets the width and the chosen height is kept where it fits. With 720
    // chosen, a 1000x1000 display gives 720x720, 800x600 is too low and is used whole, and
    // 1920x1080 gives 1280x720, so the choice outlives the small display. Choosing the same size
    // twice reports one change.
    screen.SetResolution({1560, 720});
    screen.SetResolution({1560, 720});
    screen.SetDisplaySize({1000, 1000});
    screen.SetDisplaySize({800, 600});
    screen.SetDisplaySize({1920, 1080});
    screen.SetResolution({4000, 3000});
    screen.SetDisplaySize({2560, 1440});
    EXPECT_EQ(sizes,
              (std::vector<IVec2>{{1560, 720}, {720, 720}, {800, 600}, {1280, 720}, {1920, 1080}, {2560, 1440}}));
}

TEST_F(Screens, WindowPointsMapToTheScreensPixels) {
    Screen screen;
    screen.SetDisplaySize({2560, 1440}, 2);
    screen.SetResolution({640, 360});
    // The window is 1280x720 points for 640x360 pixels, so points are halved. Window y runs down
    // and screen y runs up: 360 - 20 / 2 = 350.
    EXPECT_EQ(screen.WindowToScreen({1000, 20}), Vec2(500, 350));
    EXPECT_EQ(screen.ScreenToWindow({500, 350}), Vec2(1000, 20));
}

TEST_F(Windows, FramesAreDrawnUnlessThatIsTurnedOff) {
    const Screen screen({64, 64});
    Window window("test", Window::Mode::Offscreen);
    AddRoot("camera").AddComponent<Camera>();
    const auto& counter = AddRoot("counter").AddComponent<DrawCounter>();
    RunFrames(2);
    window.SetDrawsFrames(false);
    RunFrames(5);
    EXPECT_EQ(counter.count, 2);
}

TEST_F(Windows, TexturesOutliveAWindowAndDrawInTheNext) {
    const Screen screen({64, 64});
    AddRoot("camera").AddComponent<Camera>();
    AddRoot("sprite").AddComponent<SpriteRenderer>().SetSprite(
        test::SpriteOf(test::SolidPicture({4, 4}, {9, 99, 199, 255})));
    // The sprite outlives the window of each round, so the second window meets a texture that was
    // already drawn in the first.
    for (int round = 0; round < 2; ++round) {
        Window window("test", Window::Mode::Offscreen);
        EXPECT_THAT(window.Screenshot().At(32, 32), test::IsColor({9, 99, 199, 255}));
    }
    // A frame must also run with no window left.
    RunFrames();
}

/// In a process of its own, since it changes the environment.
TEST(FramePacing, AFrameWaitsOutItsPeriodUnlessTheClockIsStepped) {
    using namespace std::chrono_literals;
    const Window::TimePoint due{1s};
    constexpr std::chrono::nanoseconds kSecond = 1s;
    struct Case {
        const char* what;
        std::chrono::nanoseconds late;
        int monitorRate;
        std::optional<int> limit;
        bool isStepped;
        std::optional<std::chrono::nanoseconds> wait;
    };
    for (const Case& each : {
             Case{"an early frame, at the monitor's rate and two more", 1ms, 60, std::nullopt, false, kSecond / 62},
             Case{"a limit below the monitor's rate", 1ms, 60, 30, false, kSecond / 30},
             Case{"a limit above it", 1ms, 60, 120, false, kSecond / 62},
             Case{"a late frame, which is not made up for", 100ms, 60, std::nullopt, false, 100ms},
             Case{"a stepped clock", 1ms, 60, 30, true, std::nullopt},
         }) {
        // The wait counts from `due`, so being 1ms late does not push the next frame back. At
        // 100ms the period of about 16ms has long passed, and the next frame is due at once.
        const auto next = Window::NextFrameAt(due, due + each.late, each.monitorRate, each.limit, each.isStepped);
        EXPECT_EQ(next ? std::optional(*next - due) : std::nullopt, each.wait) << each.what;
    }
}

TEST_F(Windows, WithoutADisplayTheErrorSaysWhatToDo) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto openWithoutDisplay = [] {
        for (const char* name : {"DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
        // Unsetting this one would let Wayland fall back to its default socket name.
        setenv("WAYLAND_DISPLAY", "/nonexistent", 1);
        const Screen screen;
        try {
            const Window window("test");
        } catch (const sulo::Error& error) {
            // EXPECT_EXIT matches its pattern against what the child writes to stderr.
            std::fputs(error.what(), stderr);
            std::_Exit(1);
        }
        std::_Exit(0);
    };
    EXPECT_EXIT(openWithoutDisplay(), testing::ExitedWithCode(1), "There is no display.*DISPLAY");
}

}  // namespace
}  // namespace engine
