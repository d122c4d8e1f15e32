#include "fuzz/game/Starts.h"

#include <csignal>
#include <cstdio>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "startup/Client.h"

namespace fuzz::game {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPassword = "cut-and-kill";
constexpr std::string_view kInstalled = "The new version is installed.";
constexpr std::string_view kZone = "Ember Coast";
constexpr std::string_view kServer = "Ashford";
// A start's exit status tells where it ended; the sanitizers' own exit and a signal are neither.
constexpr int kFirstStatus = 40;
// The game answers a tap within a few frames; the same tap again before this is only the player's impatience.
constexpr int kSameActionFrames = 192;
constexpr auto kBetweenFrames = std::chrono::milliseconds(1);
// A wait that the player cannot end may last until the game channel's heartbeat runs out, a minute of the game's
// clock; longer than that and nothing will come.
constexpr int kMostFramesWithoutAChance = 64 * 90;

}  // namespace

void PrintTo(StartEnd end, std::ostream* stream) {
    *stream << NameOf(end);
}

std::string_view NameOf(StartEnd end) {
    switch (end) {
        case StartEnd::world: return "in the world";
        case StartEnd::login: return "at the sign-in panel";
        case StartEnd::quit: return "quit from a box";
        case StartEnd::installed: return "with the program update installed";
        case StartEnd::waitsOnThePlayer: return "waiting on the player";
        case StartEnd::stuck: return "stuck with nothing to act on";
        case StartEnd::failed: return "failed to start or to be played";
        case StartEnd::crashed: return "crashed";
    }
    return "?";
}

pid_t StartsFuzzer::Launch(const Way& way) {
    if (IsGameRunning()) throw journey::JourneyFailure("A start is played in a process of its own.");
    if (!Servers().Process().IsRunning()) throw journey::JourneyFailure("The servers have ended.");
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw journey::JourneyFailure("Cannot fork for a start.");
    if (child == 0) PlayInThisProcess(way);
    return child;
}

StartEnd StartsFuzzer::Finish(pid_t start) {
    int status = 0;
    if (waitpid(start, &status, 0) != start || !WIFEXITED(status)) return StartEnd::crashed;
    const int code = WEXITSTATUS(status) - kFirstStatus;
    if (code < 0 || code > static_cast<int>(StartEnd::crashed)) return StartEnd::crashed;
    return static_cast<StartEnd>(code);
}

void StartsFuzzer::Kill(pid_t start) {
    kill(start, SIGKILL);
    int status = 0;
    waitpid(start, &status, 0);
}

void StartsFuzzer::ForgetTheGame() {
    fs::remove_all(DataFolder());
}

fs::path StartsFuzzer::KeepGameLog(std::string_view name) const {
    const fs::path kept = ProgramFolder().parent_path() / "game-fuzzers" / (std::string(name) + ".log");
    std::error_code ignored;
    fs::create_directories(kept.parent_path(), ignored);
    fs::copy_file(DataFolder() / startup::Client::kLogFileName, kept, fs::copy_options::overwrite_existing, ignored);
    return kept;
}

void StartsFuzzer::PlayInThisProcess(const Way& way) {
    StartEnd end = StartEnd::failed;
    try {
        StartGame(way.setup.value_or(journey::StartSetup{}));
        end = WalkTheWay(way);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "The start failed: %s\n", failure.what());
    }
    // What the game does as it closes counts too: a crash there is a crash of the start.
    EndGame();
    std::fflush(nullptr);
    _exit(kFirstStatus + static_cast<int>(end));
}

StartEnd StartsFuzzer::WalkTheWay(const Way& way) {
    const auto deadline = std::chrono::steady_clock::now() + way.patience;
    int framesWithoutAChance = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        if (HasQuit()) return StartEnd::quit;
        if (way.toLoginOnly && GetPlayer().ReachableNode("loginPanel")) return StartEnd::login;
        if (Sees(kInstalled)) return StartEnd::installed;
        try {
            if (Scene() && Me()) {
                WaitForMap(kTown);
                return StartEnd::world;
            }
            if (ActOnTheScreen(way)) continue;
        } catch (const journey::JourneyFailure&) {
            // The screen changed under the player's hand, as a cut connection changes it; look at it again.
        }
        framesWithoutAChance = PlayerMayAct() ? 0 : framesWithoutAChance + 1;
        if (framesWithoutAChance > kMostFramesWithoutAChance) {
            std::fprintf(stderr, "Stuck, with these texts shown:\n");
            for (const auto& text : GetPlayer().ShownTexts()) std::fprintf(stderr, "  %s\n", text.c_str());
            GetPlayer().Screenshot(ProgramFolder().parent_path() / "game-fuzzers", way.name);
            return StartEnd::stuck;
        }
        RunFrames(1);
        std::this_thread::sleep_for(kBetweenFrames);
    }
    return StartEnd::waitsOnThePlayer;
}

bool StartsFuzzer::ActOnTheScreen(const Way& way) {
    journey::Player& player = GetPlayer();
    const auto control = [&](std::string_view text) {
        try {
            return player.ReachableControl(text) != nullptr;
        } catch (const journey::JourneyFailure&) {
            return true;
        }
    };
    std::string action;
    if (Sees("Download it now?") && control("OK")) {
        action = "download";
    } else if (player.ReachableNode("noticeWindow")) {
        action = "notices";
    } else if (control("OK")) {
        action = "box";
    } else if (player.ReachableNode("serverWindow")) {
        action = "server";
    } else if (player.ReachableNode("registerPanel")) {
        action = mRegistered ? "back" : "register";
    } else if (player.ReachableNode("loginPanel")) {
        action = mRegistered ? "sign in" : "open register";
    } else if (player.ReachableNode("enterGame")) {
        action = mServerChosen ? "enter" : "change";
    } else if (control("Create")) {
        action = "create";
    } else if (control("Enter the world")) {
        action = "choose";
    } else {
        return false;
    }
    // A tap that the game has not answered yet is not made again at once.
    static std::string lastAction;
    static int framesSince = 0;
    if (action == lastAction && ++framesSince < kSameActionFrames) return false;
    lastAction = action;
    framesSince = 0;
    // What the player did, for a start that ends badly to be read.
    std::fprintf(stderr, "  the player: %s\n", action.c_str());

    if (action == "box") {
        std::string texts;
        for (const auto& text : player.ShownTexts()) texts += " | " + text;
        std::fprintf(stderr, "  the box: %s\n", texts.c_str());
        // A registration that a cut lost leaves no account; one that was made before the cut leaves it taken.
        if (Sees("Wrong account name or password")) mRegistered = false;
        if (Sees("That account name is taken")) mRegistered = true;
        Tap("OK");
    } else if (action == "download") {
        Tap("OK");
    } else if (action == "notices") {
        TapNode("close");
    } else if (action == "server") {
        Tap(kZone);
        Tap(kServer);
        mServerChosen = true;
    } else if (action == "register") {
        // Once tried, the account may be there, so the way back from a box leads to the sign-in.
        mRegistered = true;
        TypeInto("registerName", way.account);
        TypeInto("registerPassword", kPassword);
        Tap("Register");
    } else if (action == "back") {
        TapNode("registerBack");
    } else if (action == "open register") {
        Tap("Register");
    } else if (action == "sign in") {
        TypeInto("loginName", way.account);
        TypeInto("loginPassword", kPassword);
        Tap("Sign in");
    } else if (action == "change") {
        Tap("Change");
    } else if (action == "enter") {
        Tap("Enter");
    } else if (action == "create") {
        Tap("Male");
        Tap("Warrior");
        TypeInto("roleName", way.role);
        Tap("Create");
    } else if (action == "choose") {
        if (Sees(way.role)) Tap(way.role);
        Tap("Enter the world");
    }
    return true;
}

bool StartsFuzzer::PlayerMayAct() {
    journey::Player& player = GetPlayer();
    try {
        return player.ReachableControl("OK") || player.ReachableNode("loginPanel") ||
               player.ReachableNode("enterGame") || player.ReachableNode("registerPanel") ||
               player.ReachableNode("serverWindow");
    } catch (const journey::JourneyFailure&) {
        // Several boxes at once: still something to act on.
        return true;
    }
}

}  // namespace fuzz::game
