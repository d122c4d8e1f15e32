#include <memory>

#include "engine/platform/Window.h"
#include "engine/ui/RectComponent.h"
#include "journeys/support/Journey.h"
#include "journeys/support/Replay.h"
#include "sulo.CoreModule/Files.h"

namespace journey {
namespace {

namespace fs = std::filesystem;

/// The two real programs, each in a process of its own, with the client's window on a virtual display and worked by
/// xdotool. Where to click is learnt from the same stretch played in this process first.
class Desktop : public Journey {
protected:
    /// Plays the stretch here and keeps each action with the screen before it.
    std::vector<Step> Record(const std::function<void()>& stretch) {
        std::vector<Step> steps;
        StartGame();
        GetPlayer().SetRecorder([&](const Action& action) {
            steps.push_back({action, engine::Window::Instance().Screenshot()});
        });
        stretch();
        GetPlayer().SetRecorder({});
        EndGame();
        return steps;
    }

    /// Where the role screen shows what does not move: the button that creates a role.
    engine::Rect RoleScreenArea() {
        engine::Node* create = GetPlayer().ReachableControl("Create");
        if (!create) throw JourneyFailure("The creation page does not show.");
        return engine::LocalToScreen(*create, engine::RectNode::From(create)->GetRect());
    }
};

TEST_F(Desktop, TheRealProgramsClickThroughToTheRoleScreen) {
    std::unique_ptr<VirtualDisplay> display;
    try {
        display = std::make_unique<VirtualDisplay>(Folder());
    } catch (const std::exception& error) {
        FAIL() << "No virtual display (Xvfb and xdotool come with ./check), so the real programs cannot be clicked: "
               << error.what();
    }

    engine::Rect roleScreenArea;
    engine::Picture roleScreen;
    const auto steps = Record([&] {
        Tap("OK");
        CloseNotices();
        WaitForLoginScreen();
        Register("deskhand", "tapped-2");
        EnterServer("Ember Coast", "Ashford");
        WaitUntil([&] { return GetPlayer().ReachableControl("Create") != nullptr; }, "the creation page");
        roleScreen = engine::Window::Instance().Screenshot();
        roleScreenArea = RoleScreenArea();
    });

    // The same start again, with the same account: the servers and the game start afresh.
    StartFreshSandbox();
    WriteConfiguration();
    ChildProcess client(
        {.program = ProgramFolder() / "davo",
         .arguments = {"--data-dir", (Folder() / "desktop").string(), "--config", ConfigFile().string()},
         .output = Folder() / "davo.out",
         .environment = {{"DISPLAY", display->Name()}, {"SDL_AUDIODRIVER", "dummy"}}});

    engine::Picture seen;
    try {
        Replay(*display, steps, seen);
        WaitToShow(*display, roleScreen, roleScreenArea, "the role screen", seen);
    } catch (const JourneyFailure&) {
        sulo::WriteFile(ScreensFolder() / "desktop-failed.png", seen.EncodePng());
        throw;
    }
    sulo::WriteFile(ScreensFolder() / "desktop-role-create.png", seen.EncodePng());
    EXPECT_TRUE(client.IsRunning()) << client.Output();
}

}  // namespace
}  // namespace journey
