#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>

#include "engine/platform/Window.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "gameBase/ABUpdater.h"
#include "gameCore/views/updater/GameUpdater.h"
#include "journeys/support/World.h"

/// The figures of the whole client that davo-bench takes from this program, one journey a run: each prints lines
/// `figure NAME VALUE` on its standard output.
namespace journey {
namespace {

using Clock = std::chrono::steady_clock;

/// A display's refresh, which paces a player's frames.
constexpr int kDisplayRate = 60;
constexpr auto kDisplayFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / kDisplayRate;

void Report(std::string_view name, double value) {
    std::printf("figure %s %.6f\n", std::string(name).c_str(), value);
    std::fflush(stdout);
}

/// A line of /proc/self/status, in megabytes.
double StatusMegabytes(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (!line.starts_with(key) || line.size() <= key.size() || line[key.size()] != ':') continue;
        constexpr double kKilobytesPerMegabyte = 1024;
        return std::stod(line.substr(key.size() + 1)) / kKilobytesPerMegabyte;
    }
    throw JourneyFailure("/proc/self/status has no " + std::string(key));
}

/// Where the first scene's counters stand: its stage, the two step counters and the bundle updater's step.
using UpdaterSteps = std::tuple<game::GameUpdater::Status, std::int32_t, std::int32_t, int>;

std::optional<UpdaterSteps> CurrentUpdaterSteps() {
    for (const auto& root : engine::World::Instance().CurrentScene().Roots()) {
        auto* updater = root->GetComponentInChildren<game::GameUpdater>();
        if (!updater) continue;
        auto* bundles = updater->GetNode().GetComponent<gamebase::ABUpdater>();
        return UpdaterSteps{updater->CurrentStatus(), updater->CurrentUpdateConfigProgress(),
                            updater->CurrentInitGameProgress(), bundles ? static_cast<int>(bundles->Step()) : -1};
    }
    return std::nullopt;
}

class ClientFigures : public WorldJourney {};

/// From the launch of a game whose content is current to its login screen, with the frames paced as a display paces
/// them, over the least time that the updater's step counters take: one frame for each step that they move on.
TEST_F(ClientFigures, StartToTheLoginScreen) {
    EarlierStart([&] {
        WaitToSee("Download it now?");
        Tap("OK");
        CloseNotices();
        WaitForLoginScreen();
    });

    int frames = 0;
    int stepFrames = 0;
    std::optional<UpdaterSteps> lastSteps;
    Clock::time_point nextFrame = Clock::now();
    AfterEachFrame([&] {
        ++frames;
        if (const auto steps = CurrentUpdaterSteps()) {
            if (steps != lastSteps) ++stepFrames;
            lastSteps = steps;
        }
        nextFrame = std::max(nextFrame + kDisplayFrame, Clock::now());
        std::this_thread::sleep_until(nextFrame);
    });
    const auto launch = Clock::now();
    StartGame({.isClockStepped = false});
    WaitUntil(
        [&] {
            return GetPlayer().ReachableNode("loginPanel") != nullptr ||
                   GetPlayer().ReachableNode("noticeWindow") != nullptr;
        },
        "the login screen");
    const double seconds = std::chrono::duration<double>(Clock::now() - launch).count();
    const double floor = static_cast<double>(stepFrames) / kDisplayRate;
    ASSERT_GT(stepFrames, 0);
    Report("start_frames", frames);
    Report("start_step_frames", stepFrames);
    Report("start_seconds", seconds);
    Report("start_floor_seconds", floor);
    Report("start_vs_floor", seconds / floor);
}

/// The memory of the client standing in the town of Ashford, drawing in software.
TEST_F(ClientFigures, StandInTheTown) {
    EnterWorldAs("resident", "Resident");
    engine::Window::Instance().SetDrawsFrames(true);
    LetThePlaceSettle();
    Report("town_rss_mb", StatusMegabytes("VmRSS"));
    Report("town_peak_rss_mb", StatusMegabytes("VmHWM"));
}

}  // namespace
}  // namespace journey
