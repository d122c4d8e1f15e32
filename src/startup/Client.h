#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Log.h"

namespace startup {

/// What a command line, or a test that plays the game, chooses about one run of the client.
struct ClientOptions {
    engine::Platform platform = engine::Platform::Android;
    /// Empty for the user's own data folder.
    std::filesystem::path dataFolder;
    /// An application configuration whose members replace those of the built-in one, as for other servers.
    std::optional<std::filesystem::path> configFile;
    /// The program beside which builtin.bundle and the package lie; empty for the running one.
    std::filesystem::path programFile;
    /// Those of this run, without the program's name; a restart gets them again.
    std::vector<std::string> arguments;
    engine::Window::Mode windowMode = engine::Window::Mode::Visible;
    engine::IVec2 windowSize = engine::Screen::kDefaultSize;
    /// Every frame then lasts exactly this long, and all clocks move only with the frames.
    std::optional<double> frameStep;
    /// Also gets every line of the log, which goes to the log file in any case: one line at a time, from any thread.
    engine::Log::Sink alsoLogTo;
    /// The scene NAME of the shipped bundle "scenes/NAME" that the client opens with.
    std::string firstScene = "updater";
};

/// One run of the game: the engine with the options' settings, the two start-up hooks at their moments, and the first
/// scene from the shipped package. The log goes to a file in the data folder, and nothing to the terminal. The
/// engine's services are reached through their Instance() while the client lives.
class Client {
public:
    static constexpr std::string_view kLogFileName = "davo.log";
    /// The log of the run before, so that a start after a failure keeps what the failure wrote.
    static constexpr std::string_view kPreviousLogFileName = "davo.previous.log";
    static constexpr std::string_view kTitle = "Davo";

    /// Throws when the game cannot start, with one line that tells the player what is wrong.
    explicit Client(ClientOptions options);
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    void RunFrame();
    /// Until the window is closed or the game quits.
    void Run();

    const ClientOptions& Options() const { return mOptions; }
    std::filesystem::path LogFile() const;
    /// The first scene is in place and the second hook has run.
    bool IsStarted() const;
    /// What made the start fail after the window opened (a damaged first scene, a faulty built-in configuration);
    /// the game then quits.
    const std::optional<std::string>& StartFailure() const;

private:
    class LogWriter;
    /// Sends the log to the file for as long as it lives.
    struct LogRoute {
        explicit LogRoute(std::shared_ptr<LogWriter> file);
        ~LogRoute();
        LogRoute(const LogRoute&) = delete;
        LogRoute& operator=(const LogRoute&) = delete;

        engine::Log::Sink previous;
    };
    struct StartState;

    void OpenFirstScene();

    ClientOptions mOptions;
    std::shared_ptr<LogWriter> mLog;
    LogRoute mLogRoute;
    std::optional<std::string> mOverridingConfig;
    std::unique_ptr<engine::Engine> mEngine;
    /// The first scene's bundle and those that it needs, while the game's bundle manager does not run yet.
    std::vector<std::unique_ptr<engine::Bundle>> mFirstSceneBundles;
    std::shared_ptr<StartState> mStart;
};

}  // namespace startup
