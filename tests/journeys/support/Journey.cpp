/*
 * Runs the game inside the test's process against a sandbox of servers, and moves it on frame by
 * frame through the player's waits. The servers come first, since the game's configuration holds
 * their address; then the game starts, and the steps tap and type their way through sign-in,
 * server list and role screen. Other players' games run in forked children, which have to be made
 * before this process has a game of its own. Children share the servers and the journey's folder,
 * and report back through their exit status. TearDown ends the game, waits for the second player,
 * keeps the logs and then judges them.
 */
#include "journeys/support/Journey.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/Device.h"
#include "engine/platform/Window.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "gameCore/app/LoginDataCache.h"
#include "startup/Client.h"
#include "sulo.CoreModule/Unicode.h"

namespace journey {
namespace {

namespace fs = std::filesystem;

/// What the failures of the journeys point to: the game's and the servers' logs of the last run of each.
fs::path LogsFolder() {
    // GoogleTest has this while a test runs, the fixture's constructor included; outside of a test
    // it is null. A test "Roles/Bag.Opens/2" gets the folder "Roles-Bag.Opens-2", one level deep.
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + '.' + test->name();
    // A case of a table is named "Table/Case.Test/Row".
    std::ranges::replace(name, '/', '-');
    return fs::path(DAVO_PROJECT_DIR) / "build" / "journeys" / name;
}

// A line break comes before each entry, so the list follows a heading directly.
std::string Listed(const std::vector<std::string>& lines) {
    std::string list;
    for (const auto& line : lines) list += "\n  " + line;
    return list;
}

}  // namespace

Journey::Journey()
    : mDataFolder(mFolder / "game"), mConfigFile(mFolder / "appConfig.json"), mPlayer([this] {
          // The player's waits run frames through this function. It is made before there is a
          // game, so a wait without one fails here with a clear message instead of reaching
          // through null.
          if (!mGame) throw JourneyFailure("The game does not run.");
          mGame->RunFrame();
          // Runs after the game's frame, so a hook set here sees what that frame did.
          if (mAfterFrame) mAfterFrame();
      }) {
    // SDL reads this when audio opens, so it has to be set before a game starts. With the dummy
    // driver no sound device is needed.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::error_code ignored;
    // Logs of an earlier run would otherwise lie beside this one's. A folder that cannot be
    // removed is no reason to fail.
    fs::remove_all(LogsFolder(), ignored);
    // The configuration carries no script module yet, and every start that gets as far as the module says so.
    mLog.Tolerate("LoadHotFixAssembly dll failed!");
    // The stepped clock runs many times faster than the loads, which take real time on a busy machine, so a load
    // that reads as slow in game time says nothing about the game.
    mLog.Tolerate("Load And CallBack Time = ");
}

Journey::~Journey() = default;

void Journey::SetUp() {
    // The game keeps some of what it learns for the life of its process, as every game does, so a second journey
    // in one process would not start as a player's game starts.
    static int journeysInThisProcess = 0;
    // FAIL leaves this function alone. GoogleTest then skips the test's body but still calls
    // TearDown, which therefore has to manage without a game or a sandbox.
    if (++journeysInThisProcess > 1) {
        FAIL() << "A journey runs in a process of its own: run one at a time, as ctest does.";
    }
}

void Journey::TearDown() {
    // What the screen showed when the journey failed, beside its logs.
    if (HasFailure() && mGame) {
        // Comes before EndGame, because a picture needs the game still running.
        try {
            mPlayer.Screenshot(LogsFolder(), "last-screen");
        } catch (const std::exception&) {
            // A screen that cannot be drawn must not hide the failure that the journey reports.
        }
    }
    // The game ends before its log is copied, so the copy also has what it writes while closing.
    // The second player is awaited next, as it may still be using the servers.
    EndGame();
    WaitForSecondPlayer();
    KeepLogs("");
    CheckLog();
    // The exit status is read just in the case where the process has ended, since there is none to
    // read before that.
    if (mSandbox && !mSandbox->Process().IsRunning()) {
        ADD_FAILURE() << "The sandbox ended on its own, with status " << *mSandbox->Process().ExitStatus()
                      << ". It said:\n"
                      << mSandbox->Process().Output();
    }
}

fs::path Journey::ProgramFolder() {
    return DAVO_BIN_DIR;
}

fs::path Journey::ContentFolder() {
    return fs::path(DAVO_PROJECT_DIR) / "content";
}

fs::path Journey::ScreensFolder() {
    return fs::path(DAVO_PROJECT_DIR) / "build" / "screens";
}

void Journey::StartSandbox(std::vector<std::string> options) {
    if (mSandbox) {
        // The same Sandbox goes on with the new options, and its folder is not cleared here;
        // StartFreshSandbox is the way to empty servers.
        mSandbox->Restart(std::move(options));
        return;
    }
    mSandbox = std::make_unique<Sandbox>(fs::path(DAVO_SANDBOX_PROGRAM), mFolder / "servers", mServedFiles,
                                         std::move(options));
}

// Builds a folder of served files that looks like the packed tree but has its own copies of the
// config files, so a journey can change those without touching the tree that others use.
fs::path Journey::ServeOwnFiles() {
    // The sandbox is given the folder when it is made, so a later change would not reach it.
    if (mSandbox) throw JourneyFailure("The servers serve their files already.");
    const fs::path configuration = fs::path("davo_reks") / "1.0.1";
    mServedFiles = mFolder / "files";
    fs::create_directories(mServedFiles / configuration);
    // The way down to the archive is made of folders; everything beside it links to the packed tree.
    for (fs::path folder; const fs::path& step : configuration) {
        // The first pass links the top of the tree except "davo_reks", the second links what is in
        // that folder except "1.0.1". Those two have to be real folders: through a link, a file
        // put inside would land in the packed tree.
        for (const auto& entry : fs::directory_iterator(FilesFolder() / folder)) {
            const fs::path name = folder / entry.path().filename();
            if (name != folder / step) fs::create_symlink(entry.path(), mServedFiles / name);
        }
        folder /= step;
    }
    for (const auto& entry : fs::directory_iterator(FilesFolder() / configuration)) {
        const fs::path name = configuration / entry.path().filename();
        // Copied and not linked, because writing through a link would change the packed file.
        if (entry.path().filename().string().starts_with("config.")) {
            fs::copy_file(entry.path(), mServedFiles / name);
        } else {
            fs::create_symlink(entry.path(), mServedFiles / name);
        }
    }
    return mServedFiles;
}

void Journey::StartFreshSandbox(std::vector<std::string> options) {
    // The old servers have to go before their folder does. With no sandbox left, StartSandbox
    // makes a new one instead of restarting.
    mSandbox.reset();
    fs::remove_all(mFolder / "servers");
    StartSandbox(std::move(options));
}

// Needs a sandbox, whose address goes into the file. The paths are joined to it as they are, so it
// has to end with a slash. The stream closes at the end of the statement, which puts the whole
// file on disk before the game reads it.
void Journey::WriteConfiguration() {
    const std::string server = mSandbox->HttpAddress();
    std::ofstream(mConfigFile) << R"({"LoginAddr": ")" << server << R"(account", "UpdateConfigURL": ")" << server
                               << R"(files/", "UpdateABURL": ")" << server << R"(files/"})";
}

void Journey::StartGame(StartSetup setup) {
    // One game at a time in a process; a journey that starts it again calls EndGame first.
    if (mGame) throw JourneyFailure("The game runs already.");
    if (!mSandbox) StartSandbox();
    WriteConfiguration();
    if (!setup.workingFolder.empty()) {
        // Remembered for EndGame, which goes back there. The change comes before the game is made,
        // so that it starts out in that folder.
        mFormerWorkingFolder = fs::current_path();
        fs::create_directories(setup.workingFolder);
        fs::current_path(setup.workingFolder);
    }

    startup::ClientOptions options;
    options.platform = setup.platform;
    options.dataFolder = mDataFolder;
    options.configFile = mConfigFile;
    options.programFile = ProgramFolder() / "davo";
    options.windowMode = engine::Window::Mode::Offscreen;
    // Each frame then counts as kFrame of game time however long it really took. Without it the
    // option stays as it is by default.
    if (setup.isClockStepped) options.frameStep = kFrame;
    options.alsoLogTo = [this](engine::Log::Level level, std::string_view line) { mLog.Hear(level, line); };
    mGame = std::make_unique<startup::Client>(std::move(options));
    // A player would see every frame, but only the screenshots need drawing, and drawing in software is slow.
    engine::Window::Instance().SetDrawsFrames(false);
    // Ends on a failure too, so that its reason is reported at once instead of a wait that runs
    // out.
    mPlayer.WaitUntil([this] { return mGame->IsStarted() || mGame->StartFailure(); }, "the first scene");
    if (mGame->StartFailure()) throw JourneyFailure("The game did not start: " + *mGame->StartFailure());
}

void Journey::EndGame() {
    // The game goes while its working folder is still the current one, so relative paths hold
    // until its end. The remembered folder is emptied as it is used, which makes a second call
    // harmless.
    mGame.reset();
    if (!mFormerWorkingFolder.empty()) fs::current_path(std::exchange(mFormerWorkingFolder, {}));
}

void Journey::EarlierStart(const std::function<void()>& steps, StartSetup setup) {
    // A fork copies just the calling thread, so a running game would be left in the child without
    // its other threads.
    if (mGame) throw JourneyFailure("An earlier start must come before the game runs in the journey itself.");
    // Started before the fork, so that child and journey use the same servers and the journey
    // keeps them afterwards.
    if (!mSandbox) StartSandbox();
    // Output still in the buffers would be copied by the fork and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw JourneyFailure("Cannot fork for the earlier start.");
    // The child does not come back from this call, so what follows runs in the journey alone.
    if (child == 0) PlayInChild(steps, setup, "earlier-");
    // The journey stands still until the child has ended, so its own game finds whatever the
    // earlier one left.
    Reap(child, "The earlier start");
}

void Journey::StartSecondPlayer(const std::function<void()>& steps) {
    if (mGame) throw JourneyFailure("The second player must start before the game runs in the journey itself.");
    if (mSecondPlayer > 0) throw JourneyFailure("There is a second player already.");
    if (!mSandbox) StartSandbox();
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw JourneyFailure("Cannot fork for the second player.");
    if (child == 0) {
        // Changes the child's copy of this object; the journey's own folder stays as it was. With
        // a data folder of its own, the second game does not write over the first one's files.
        mDataFolder = mFolder / "second";
        // Each game writes its configuration as it starts: one file for both would be emptied under the other's read.
        mConfigFile = mFolder / "second-appConfig.json";
        // No setup is passed, so the steps have to start the game themselves, at the moment that
        // suits them.
        PlayInChild(steps, std::nullopt, "second-");
    }
    // The child goes on beside the journey. Its number is kept so that it is waited for, at the
    // latest in TearDown.
    mSecondPlayer = child;
}

void Journey::WaitForSecondPlayer() {
    if (mSecondPlayer <= 0) return;
    // Cleared before the wait, so a journey may wait for the second player itself and TearDown
    // does not do so again.
    Reap(std::exchange(mSecondPlayer, -1), "The second player");
}

// A signal is a file in the journey's folder, which both processes share. It stays there once
// given, so a wait that starts later ends at once, and a second signal needs another name.
void Journey::Signal(std::string_view name) {
    fs::create_directories(mFolder / "signals");
    std::ofstream(mFolder / "signals" / std::string(name)) << name;
}

void Journey::WaitForSignal(std::string_view name, Patience patience) {
    const fs::path mark = mFolder / "signals" / std::string(name);
    // Frames go on running during the wait, so the game keeps its connection served while the
    // other player catches up.
    mPlayer.WaitUntil([&] { return fs::exists(mark); }, "the other player's \"" + std::string(name) + '"', patience);
}

void Journey::PlayInChild(const std::function<void()>& steps, std::optional<StartSetup> setup,
                          std::string_view logPrefix) {
    // Only what the game leaves on disk and on the servers may reach the journey, so nothing here returns.
    int status = EXIT_SUCCESS;
    try {
        // Inside the try, so that a game that fails to start is reported like a step that fails.
        if (setup) StartGame(*setup);
        steps();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "The %sstart failed: %s\n", std::string(logPrefix).c_str(), failure.what());
        status = EXIT_FAILURE;
        // What this game's screen showed, beside its logs.
        if (mGame) {
            try {
                mPlayer.Screenshot(LogsFolder(), std::string(logPrefix) + "last-screen");
            } catch (const std::exception&) {
                // The failure above is what counts.
            }
        }
    }
    // As in TearDown, the game closes before its log is copied.
    EndGame();
    KeepLogs(logPrefix);
    // The child judges its own log, because the journey's copy of mLog hears nothing of it. It
    // prints what it found and passes on just the exit status.
    if (const auto unexpected = mLog.Unexpected(); !unexpected.empty()) {
        std::fprintf(stderr, "Unexpected errors in the %slog:%s\n", std::string(logPrefix).c_str(),
                     Listed(unexpected).c_str());
        status = EXIT_FAILURE;
    }
    if (const auto unmet = mLog.Unmet(); !unmet.empty()) {
        std::fprintf(stderr, "Expected errors that never came in the %slog:%s\n", std::string(logPrefix).c_str(),
                     Listed(unmet).c_str());
        status = EXIT_FAILURE;
    }
    // A failed EXPECT or ADD_FAILURE in the steps is recorded in the child's copy of the test
    // alone and does not throw, so it has to be turned into a status here.
    if (HasFailure()) status = EXIT_FAILURE;
    std::fflush(nullptr);
    // Leaves without running destructors, so the child's copies of the sandbox and of the folder
    // are not cleaned up while the journey still uses the real ones. Buffers are not flushed on
    // this way out either, hence the flush before it.
    _exit(status);
}

void Journey::Reap(pid_t child, std::string_view what) {
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal has no exit code and counts as failed too. The failure is added
    // without stopping the journey, so the rest of TearDown still runs.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS) {
        ADD_FAILURE() << what << " failed; what it said is above.";
    }
}

bool Journey::HasQuit() const {
    // After EndGame there is no game to ask, and the answer is false.
    return mGame && engine::Device::Instance().IsQuitRequested();
}

void Journey::WaitToSee(std::string_view text) {
    mPlayer.WaitUntil([&] { return mPlayer.Sees(text); }, "the text \"" + std::string(text) + '"');
}

void Journey::Screenshot(std::string_view name) {
    mPlayer.Screenshot(ScreensFolder(), name);
}

void Journey::ExpectError(std::string text) {
    // An expected error has to come: CheckLog fails the journey when it does not. A tolerated one
    // may come or stay away.
    mLog.Expect(std::move(text));
}

void Journey::TolerateError(std::string text) {
    mLog.Tolerate(std::move(text));
}

void Journey::WaitForLoginScreen() {
    WaitUntil([&] { return mPlayer.ReachableNode("loginPanel") != nullptr; }, "the sign-in panel");
}

void Journey::CloseNotices() {
    WaitUntil([&] { return mPlayer.ReachableNode("noticeWindow") != nullptr; }, "the notices");
    TapNode("close");
    WaitUntil([&] { return mPlayer.ReachableNode("noticeWindow") == nullptr; }, "the notices to close");
}

void Journey::Register(std::string_view account, std::string_view password) {
    // The first tap opens the form and the second, on a control with the same text, sends it. This
    // ends at the server list, whereas SignIn ends at the main panel.
    Tap("Register");
    TypeInto("registerName", account);
    TypeInto("registerPassword", password);
    Tap("Register");
    WaitUntil([&] { return mPlayer.ReachableNode("serverWindow") != nullptr; }, "the server list");
}

void Journey::SignIn(std::string_view account, std::string_view password) {
    TypeInto("loginName", account);
    TypeInto("loginPassword", password);
    Tap("Sign in");
    WaitUntil([&] { return mPlayer.ReachableNode("enterGame") != nullptr; }, "the main panel");
}

void Journey::ChooseServer(std::string_view zone, std::string_view server) {
    // After Register the list is open already; from the main panel it has to be opened with
    // "Change".
    if (!mPlayer.ReachableNode("serverWindow")) Tap("Change");
    Tap(zone);
    Tap(server);
    WaitUntil([&] { return mPlayer.ReachableNode("enterGame") != nullptr; }, "the main panel");
}

void Journey::EnterServer(std::string_view zone, std::string_view server) {
    ChooseServer(zone, server);
    Tap("Enter");
    WaitForRoleScreen();
}

void Journey::WaitForRoleScreen() {
    // Either control will do, so the caller need not know which of the two the role screen offers
    // for the account.
    WaitUntil([&] { return mPlayer.ReachableControl("Enter the world") || mPlayer.ReachableControl("Create"); },
              "the role screen");
}

void Journey::CreateRole(std::string_view name, std::string_view profession, std::string_view sex) {
    Tap(sex);
    Tap(profession);
    TypeInto("roleName", name);
    Tap("Create");
    // The name appears in the login data once the role is there, so going on earlier could enter
    // the world without it.
    WaitUntil([&] { return ChosenRole() == name; }, "the server to make the role " + std::string(name));
}

engine::Node* Journey::FindShown(std::string_view name) {
    // Goes through the roots in order and returns the first shown match. Shown does not mean
    // reachable: a window may still cover the node.
    for (const auto& root : engine::World::Instance().CurrentScene().Roots()) {
        if (auto* node = root->FindInSubtree(engine::Hidden::Skip, [&](engine::Node& n) { return n.Name() == name; })) {
            return node;
        }
    }
    return nullptr;
}

// Gives the names of the nodes whose sprite layers are drawn, so two looks can be compared as
// sets. A preview that is not shown gives an empty set.
std::set<std::string> Journey::ShownLook(std::string_view preview) {
    engine::Node* node = FindShown(preview);
    std::vector<engine::SpriteRenderer*> layers;
    if (node) node->GetComponentsInChildren(layers, engine::Hidden::Skip);
    std::set<std::string> look;
    for (const engine::SpriteRenderer* layer : layers) {
        // A layer without a sprite draws nothing and is left out. The name comes from the layer's
        // parent, and layers under equally named parents count once.
        if (layer->IsActive() && layer->GetSprite()) look.insert(layer->GetNode().Parent()->Name());
    }
    return look;
}

std::optional<std::string> Journey::ChosenRole() {
    const auto& role = game::LoginDataCache::Instance().PlayerSimRoleData();
    if (!role) return std::nullopt;
    const std::u16string_view name(role->szRoleName.data(), role->szRoleName.size());
    // The name lies in an array of fixed size and ends at the first zero. Without the cut, "Ann"
    // would carry the zeros behind it and match no typed name. A name that fills the array has no
    // zero and is taken whole.
    return sulo::ToUtf8(name.substr(0, name.find(u'\0')));
}

void Journey::CheckLog() {
    // Both checks add their failures and go on, so one run tells of unexpected and of missing
    // errors together.
    if (const auto unexpected = mLog.Unexpected(); !unexpected.empty()) {
        ADD_FAILURE() << "Unexpected errors in the game's log (kept in " << LogsFolder() << "):" << Listed(unexpected);
    }
    if (const auto unmet = mLog.Unmet(); !unmet.empty()) {
        ADD_FAILURE() << "Expected errors that never came:" << Listed(unmet);
    }
}

// The prefix keeps the logs of several games apart in one folder: with "second-" the servers' log
// becomes "second-servers.log".
void Journey::KeepLogs(std::string_view prefix) {
    const fs::path folder = LogsFolder();
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    for (const fs::path& log : {mDataFolder / startup::Client::kLogFileName, mFolder / "servers" / "servers.log",
                                mFolder / "servers" / "sandbox.out"}) {
        // A log that does not exist, as when no sandbox was started, is passed over, and the
        // others are still copied.
        fs::copy_file(log, folder / (std::string(prefix) + log.filename().string()),
                      fs::copy_options::overwrite_existing, ignored);
    }
}

}  // namespace journey
