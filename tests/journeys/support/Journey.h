#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <sys/types.h>

#include "engine/platform/Platform.h"
#include "journeys/support/LogWatch.h"
#include "journeys/support/Player.h"
#include "journeys/support/Sandbox.h"
#include "support/TempFolder.h"

namespace startup {
class Client;
}

namespace journey {

/// How the game is started.
struct StartSetup {
    engine::Platform platform = engine::Platform::Android;
    /// The folder that the game runs in; empty for this process's own.
    std::filesystem::path workingFolder;
    /// False runs the game on the real clock, as a player's game runs.
    bool isClockStepped = true;
};

/// A journey: the real client, with the packed content, against the real sandbox over loopback sockets, on a stepped
/// clock, worked only as a player works it. Each journey starts with a fresh data folder for the game and one for
/// the servers, and fails on every error in the game's log that it did not say it expects.
class Journey : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 64;

    Journey();
    ~Journey() override;
    void SetUp() override;
    void TearDown() override;

    // The servers

    /// Starts the sandbox with these options, such as {"--down", "login"}. The first start of the game starts it
    /// with none when it does not run yet.
    void StartSandbox(std::vector<std::string> options = {});
    /// Ends the sandbox and starts it again on an empty data folder: every account and role is gone.
    void StartFreshSandbox(std::vector<std::string> options = {});
    Sandbox& Servers() { return *mSandbox; }
    /// Lets the servers, once started, serve a download tree of the journey's own, in which the configuration archive
    /// and its checksum are copies that the journey may write and all else is the packed tree's; gives its path.
    std::filesystem::path ServeOwnFiles();

    // The game

    /// Starts the game on the journey's data folder with an application configuration that names the sandbox, and
    /// runs it until its first scene is up.
    void StartGame(StartSetup setup = {});
    /// Ends the game as a player closes it: what it keeps on disk is written.
    void EndGame();
    bool IsGameRunning() const { return mGame != nullptr; }
    /// Plays a start of the game that comes before the journey's own, in a process of its own, so that nothing of it
    /// lives on but what the game left on disk and on the servers. Its failures fail the journey.
    void EarlierStart(const std::function<void()>& steps, StartSetup setup = {});
    /// Plays a second player on a game of their own, in a process of its own with its own data folder, at the same
    /// time as the journey goes on; the steps start that game. Start it before the journey's own game; its failures
    /// fail the journey.
    void StartSecondPlayer(const std::function<void()>& steps);
    /// Until the second player's process has ended.
    void WaitForSecondPlayer();
    /// Leaves a mark that the other player's process can wait for.
    void Signal(std::string_view name);
    /// Runs frames until the other player's process has left the mark.
    void WaitForSignal(std::string_view name, Patience patience = {});
    /// The player asked to quit, or a dialog's button did.
    bool HasQuit() const;
    const std::filesystem::path& DataFolder() const { return mDataFolder; }
    /// The journey's own folder, removed at its end.
    const std::filesystem::path& Folder() const { return mFolder.Path(); }
    /// Names the sandbox, for the client's --config.
    const std::filesystem::path& ConfigFile() const { return mConfigFile; }

    // What a player does

    void Tap(std::string_view text) { mPlayer.Tap(text); }
    void TapNode(std::string_view name) { mPlayer.TapNode(name); }
    void Type(std::string_view text) { mPlayer.Type(text); }
    void TypeInto(std::string_view fieldName, std::string_view text) { mPlayer.TypeInto(fieldName, text); }
    bool Sees(std::string_view text) const { return mPlayer.Sees(text); }
    void WaitUntil(const std::function<bool()>& condition, std::string_view what) {
        mPlayer.WaitUntil(condition, what);
    }
    /// Until a shown label holds the text.
    void WaitToSee(std::string_view text);
    void RunFrames(int count) { mPlayer.RunFrames(count); }
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds / kFrame)); }
    /// Into build/screens/NAME.png.
    void Screenshot(std::string_view name);
    Player& GetPlayer() { return mPlayer; }

    /// Errors that hold the text belong to this journey; one must come.
    void ExpectError(std::string text);
    /// Errors that hold the text may come, or not.
    void TolerateError(std::string text);

    // Stretches that many journeys share

    /// From the start, through the updater, to the login scene's account panel, behind the notices when there are
    /// some.
    void WaitForLoginScreen();
    void CloseNotices();
    /// On the account panel: registers, which leads on to the server list.
    void Register(std::string_view account, std::string_view password);
    /// On the account panel: signs in, which leads back to the main panel.
    void SignIn(std::string_view account, std::string_view password);
    /// From the main panel or the server list, back to the main panel with that server chosen.
    void ChooseServer(std::string_view zone, std::string_view server);
    /// From the main panel or the server list into the role screen.
    void EnterServer(std::string_view zone, std::string_view server);
    void WaitForRoleScreen();
    /// On the creation page: makes a role of that class and sex, and waits until the server has made it.
    void CreateRole(std::string_view name, std::string_view profession, std::string_view sex);
    /// The name of the role that the game takes as the player's, or nothing.
    static std::optional<std::string> ChosenRole();
    /// The first shown node of that name in the current scene, or null.
    static engine::Node* FindShown(std::string_view name);
    /// The layers that the preview of that name shows in whole, by the resource ids that name them.
    static std::set<std::string> ShownLook(std::string_view preview);

public:
    /// This build's programs, beside the packed content.
    static std::filesystem::path ProgramFolder();
    /// The download servers' tree that the sandbox serves.
    static std::filesystem::path FilesFolder() { return ProgramFolder().parent_path() / "files"; }
    static std::filesystem::path ScreensFolder();
    /// What the content was packed from.
    static std::filesystem::path ContentFolder();

protected:
    /// Writes the application configuration that names the running sandbox into ConfigFile().
    void WriteConfiguration();
    /// Runs after each frame of the game, for as long as the journey lasts.
    void AfterEachFrame(std::function<void()> hook) { mAfterFrame = std::move(hook); }

private:
    /// Runs the steps in the forked process and ends it with their outcome; never returns.
    /// Starts the game first when a setup is given.
    [[noreturn]] void PlayInChild(const std::function<void()>& steps, std::optional<StartSetup> setup,
                                  std::string_view logPrefix);
    /// Fails the journey when the process did not end well.
    static void Reap(pid_t child, std::string_view what);
    void CheckLog();
    /// Copies the game's and the servers' logs, under names that begin with the prefix.
    void KeepLogs(std::string_view prefix);

    test::TempFolder mFolder;
    std::filesystem::path mDataFolder;
    std::filesystem::path mConfigFile;
    std::unique_ptr<Sandbox> mSandbox;
    std::filesystem::path mServedFiles = FilesFolder();
    LogWatch mLog;
    std::unique_ptr<startup::Client> mGame;
    std::filesystem::path mFormerWorkingFolder;
    std::function<void()> mAfterFrame;
    Player mPlayer;
    pid_t mSecondPlayer = -1;
};

}  // namespace journey
