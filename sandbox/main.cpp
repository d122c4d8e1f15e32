/*
 * Starts the sandbox servers from command-line options and keeps them until SIGINT or SIGTERM
 * arrives. Some option values go straight into the SandboxOptions, others into local strings that
 * are converted after parsing. From there the order matters: the stop signals are blocked, the
 * data folder is made, the log opens inside it, and only then are the servers built. The main
 * thread then sleeps in sigwait, and leaving the try block destroys the servers. Refused options
 * end the program during parsing, a SandboxError ends it with exit code 1.
 */
#include <csignal>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>

#include <CLI/CLI.hpp>

#include "sandbox/AccountBody.h"
#include "sandbox/Sandbox.h"
#include "sulo.CoreModule/Logger.h"
#include "sulo.CoreModule/Utils.h"

namespace {

using sandbox::SandboxOptions;
namespace Utils = sulo::Utils;

/// The diagnostics go to a file in the data folder, so that the terminal stays quiet.
void LogTo(const std::filesystem::path& file) {
    // Both are static because the handlers run after this function has returned; the lambdas use
    // them without capturing them.
    static std::ofstream log;
    static std::mutex mutex;
    log.open(file, std::ios::app);
    const auto writer = [](const char* level) {
        // Copying the bare pointer is enough, as each level is a string literal and outlives the
        // handler.
        return [level](std::string_view line) {
            // Handlers may be called from several threads, so the lock keeps each line whole.
            const std::lock_guard lock(mutex);
            log << level << line << std::endl;
        };
    };
    sulo::Logger::SetDebugHandler(writer("[debug] "));
    sulo::Logger::SetWarnHandler(writer("[warn] "));
    sulo::Logger::SetErrorHandler(writer("[error] "));
}

// One set serves both the mask and the wait in main, so that exactly the blocked signals are the
// ones waited for.
sigset_t StopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

}  // namespace

int main(int argc, char** argv) {
    SandboxOptions options;
    // Defaults have to be set before the options are registered: capture_default_str() takes the
    // value of that moment for the help text.
    options.filesDir = sulo::Utils::CurrentDirectory() / ".." / "files";
    options.contentDir = DAVO_CONTENT_DIR;
    options.stallKeepers = 2;
    std::vector<std::string> gameMasters;
    std::optional<std::string> offerUpdate;

    CLI::App app("The account, download, login and game servers that the client plays against, on 127.0.0.1 only.",
                 "davo-sandbox");
    app.add_option("--port", options.httpPort, "HTTP port of the account and download servers (0: any free one)")
        ->required();
    app.add_option("--data-dir", options.dataDir, "Folder of the accounts, roles and settings; made when missing")
        ->required();
    app.add_option("--files", options.filesDir, "Download tree served under /files/")->capture_default_str();
    app.add_option("--content", options.contentDir, "Folder of the tables and maps that the game is packed from")
        ->capture_default_str();
    app.add_option(
           "--gm", gameMasters,
           "Roles whose game master's commands are carried out, each as SERVER:NAME (Ashford:Ayla) or by its id")
        ->delimiter(',')
        ->check([](const std::string& text) {
            // CLI11 reads an empty string as accepted and any other as the error text. The
            // delimiter splits first, so "Ashford:Ayla,Ashford:Ben" is checked as two roles.
            return sandbox::GameMasterRole::Parse(text) ? std::string()
                                                        : "a game master is SERVER:NAME, of a server that the "
                                                          "sandbox offers, or a role's id";
        });
    app.add_flag("--control", options.control, "Open PUT /control, where tests give any role a game master's command");
    app.add_flag("--stepped-clock", options.steppedClock,
                 "Move the world's clock only by the steps that PUT /control gives (needs --control)");
    app.add_option("--strollers", options.strollers, "How many simulated players stroll in the town")
        ->capture_default_str();
    app.add_option("--stall-keepers", options.stallKeepers,
                   "How many simulated players keep stalls in the town's market square")
        ->capture_default_str();
    app.add_option("--trading-buyers", options.tradingBuyers,
                   "Whether simulated players now and then buy a player's listing in the trading house")
        ->capture_default_str();
    app.add_option("--mall", options.mallFile,
                   "File of the mall's offers (absent: the one that comes with the sandbox)");
    app.add_option("--phone-code", options.phoneCode, "The code that every phone receives when a role binds one")
        ->capture_default_str();
    app.add_option("--login-port", options.loginPort, "Port of the login server (0 or absent: any free one)");
    app.add_option("--game-port", options.gamePort, "Port of the game server (0 or absent: any free one)");
    app.add_option("--cross-port", options.crossPort, "Port of the cross server (0 or absent: any free one)");
    // The keys are the words that --down accepts, and the values are what they become after
    // parsing, so a new part needs only its entry here and its mention in the help text.
    const std::map<std::string, SandboxOptions::Part> parts{{"account", SandboxOptions::Part::account},
                                                            {"files", SandboxOptions::Part::files},
                                                            {"login", SandboxOptions::Part::login},
                                                            {"game", SandboxOptions::Part::game},
                                                            {"cross", SandboxOptions::Part::cross}};
    std::vector<std::string> down;
    app.add_option("--down", down, "Servers to leave closed, of: account, files, login, game, cross")
        ->delimiter(',')
        ->check(CLI::IsMember(Utils::GetKeys(parts)));
    app.add_option("--offer-update", offerUpdate, "Answer older clients' version check with this version")
        ->check([](const std::string& text) {
            return sandbox::ParseVersion(text) ? std::string() : "a version has two to four dotted numbers";
        });
    app.add_option("--steps", options.stepsFile,
                   "Append each HTTP request and each message received to this file, a line each, as the client's "
                   "steps");
    app.add_option("--cut-at", options.cutAt,
                   "End the connection at the first step of this name, as --steps writes it, instead of answering");
    // The macro returns from main on a parse error and after --help, so the code below sees only
    // accepted options.
    CLI11_PARSE(app, argc, argv);
    options.offerUpdate = offerUpdate;
    // Parsing the same text again cannot come back empty, because the check on --gm has already
    // refused whatever does not parse. The lookup of each part below relies on the IsMember check
    // in the same way.
    for (const auto& master : gameMasters) options.gameMasters.push_back(*sandbox::GameMasterRole::Parse(master));
    for (const auto& part : down) options.down.insert(parts.at(part));

    // Blocked before any thread starts, so that only the wait below takes them.
    const sigset_t signals = StopSignals();
    // Threads inherit the mask of the thread that starts them. A signal that arrives while the
    // servers are starting stays pending until sigwait takes it.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    std::error_code ignored;
    // Comes before LogTo, since opening a file does not create its folder. A folder that is
    // already there is no error, and with the error_code a failure does not throw.
    std::filesystem::create_directories(options.dataDir, ignored);
    // Appended to, since whoever starts the program may send its output there too.
    LogTo(options.dataDir / "servers.log");
    try {
        const sandbox::Sandbox servers(options);
        // The ports are asked for after the start, because an option of 0 leaves the choice open
        // until then.
        const auto& ports = servers.Listening();
        std::cout << "davo-sandbox listens on http://127.0.0.1:" << ports.http << " (login server " << ports.login
                  << ", game server " << ports.game << ", cross server " << ports.cross << "), data in "
                  << options.dataDir.string() << std::endl;
        int signal = 0;
        // Blocks until one of the two signals comes; which one it was makes no difference to the
        // exit code.
        sigwait(&signals, &signal);
    } catch (const sandbox::SandboxError& e) {
        std::cerr << "davo-sandbox: " << e.what() << std::endl;
        return 1;
    }
    return 0;
}
