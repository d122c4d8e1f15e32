/*
 * Runs the sandbox program as a child process and checks its options, ports, output and exit
 * status. A test waits for ports.json in the data folder, reads from it the ports that were really
 * taken, and then talks to the program or starts a second one against it. Output is compared after
 * Wait, when the child has ended and its files are complete.
 */
#include <fstream>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "SandboxFixture.h"
#include "support/TempFolder.h"
#include "support/WaitUntil.h"

// POSIX leaves this declaration to the program. It is handed to posix_spawn so that the child gets
// the test's environment.
extern char** environ;

namespace test {
namespace {

using testing::HasSubstr;

/// The program in a process of its own, its output in files of the folder.
class Program {
public:
    // Keeps a reference to the folder, which must outlive this object. Two programs in one folder
    // share the output files, and the later one truncates them.
    Program(const TempFolder& folder, std::vector<std::string> arguments) : mFolder(folder) {
        // Serves both as argv[0] and as the path to run. posix_spawn does not search PATH.
        arguments.insert(arguments.begin(), DAVO_SANDBOX_PROGRAM);
        std::vector<char*> argv;
        // The pointers lead into the strings of `arguments`, so that vector must not change
        // between here and the spawn.
        for (auto& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (folder / "stdout").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (folder / "stderr").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        EXPECT_EQ(posix_spawn(&mPid, argv[0], &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
    }
    // Ends a child that the test did not wait for, for example after a failed ASSERT, and reaps it
    // so that no zombie stays.
    ~Program() {
        // Wait leaves -1 here, and kill would take -1 as every process it may signal.
        if (mPid > 0) {
            kill(mPid, SIGKILL);
            Wait();
        }
    }

    // Asks for an orderly end. Call it before Wait, which forgets the process id.
    void Stop() const { kill(mPid, SIGTERM); }
    // Returns the exit status, or -1 when a signal ended the child, so a crash cannot pass for
    // status 0. With WNOHANG, waitpid returns 0 while the child runs, which keeps the poll going.
    int Wait() {
        int status = 0;
        WaitUntil([&] { return waitpid(mPid, &status, WNOHANG) == mPid; });
        // Once reaped, the id may be given to another process, so it must not be signalled again.
        mPid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Output(const char* stream) const {
        std::ifstream file(mFolder / stream);
        // A file that cannot be opened reads as an empty string.
        return {std::istreambuf_iterator<char>(file), {}};
    }

private:
    const TempFolder& mFolder;
    pid_t mPid = -1;
};

TEST(SandboxProgram, ServesUntilItIsStoppedAndNamesItsPorts) {
    const TempFolder folder;
    Program program(folder, {"--port", "0", "--data-dir", (folder / "data").string()});
    const auto portsFile = folder / "data" / "ports.json";
    // The file appears only once the program runs, so its presence is the sign that the ports can
    // be read.
    WaitUntil([&] { return std::filesystem::exists(portsFile); });
    const auto ports = nlohmann::json::parse(std::ifstream(portsFile));
    const int http = ports["http"];

    const sulo::Bytes check = AccountBodies::Check();
    const auto reply =
        httplib::Client("127.0.0.1", http)
            .Put("/account", reinterpret_cast<const char*>(check.data()), check.size(), "application/octet-stream");
    ASSERT_TRUE(reply);
    EXPECT_THAT(reply->body, HasSubstr("127.0.0.1:" + std::to_string(ports["login"].get<int>())));

    program.Stop();
    // SIGTERM has to be handled as a normal end: a process killed by it would give -1 here.
    EXPECT_EQ(program.Wait(), 0);
    EXPECT_THAT(program.Output("stdout"), HasSubstr("http://127.0.0.1:" + std::to_string(http)));
    EXPECT_EQ(program.Output("stderr"), "");
    // The file goes with the program, so a later start in the same folder is not mistaken for
    // ready because of an old file.
    EXPECT_FALSE(std::filesystem::exists(portsFile));
}

TEST(SandboxProgram, ATakenPortEndsItWithOneClearLine) {
    const TempFolder folder;
    Program first(folder, {"--port", "0", "--data-dir", (folder / "first").string()});
    WaitUntil([&] { return std::filesystem::exists(folder / "first" / "ports.json"); });
    const auto ports = nlohmann::json::parse(std::ifstream(folder / "first" / "ports.json"));

    for (const char* option : {"--port", "--login-port", "--game-port"}) {
        const TempFolder other;
        // Maps the option to its key in ports.json. The std::string makes this compare text and
        // not pointers.
        const std::string key = option == std::string("--port")         ? "http"
                                : option == std::string("--login-port") ? "login"
                                                                        : "game";
        const std::string port = std::to_string(ports[key].get<int>());
        // Port 0 lets the system choose, so the second program collides only on the port under
        // test. For --port itself the 0 is replaced, which avoids giving the option twice.
        std::vector<std::string> arguments{"--port", "0", "--data-dir", (other / "data").string()};
        if (key == "http")
            arguments[1] = port;
        else
            arguments.insert(arguments.end(), {option, port});
        Program second(other, arguments);
        EXPECT_EQ(second.Wait(), 1) << option;
        const std::string error = second.Output("stderr");
        EXPECT_THAT(error, HasSubstr("127.0.0.1:" + port)) << option;
        EXPECT_THAT(error, HasSubstr("in use")) << option;
        EXPECT_EQ(std::ranges::count(error, '\n'), 1) << error;
    }
}

TEST(SandboxProgram, HoldsTheClosedPortOfAServerThatIsDownAndRefusesConnectionsThere) {
    const TempFolder folder;
    Program down(folder, {"--port", "0", "--data-dir", (folder / "data").string(), "--down", "login"});
    WaitUntil([&] { return std::filesystem::exists(folder / "data" / "ports.json"); });
    const int port = nlohmann::json::parse(std::ifstream(folder / "data" / "ports.json"))["login"].get<int>();
    // A server that is down still has a real port in ports.json.
    ASSERT_GT(port, 0);

    httplib::Client probe("127.0.0.1", port);
    probe.set_connection_timeout(2);
    EXPECT_FALSE(probe.Get("/")) << "nothing listens on the port of a server that is down";

    // Another program that picks the port cannot take it, so the server can come back on it.
    const TempFolder other;
    Program second(other,
                   {"--port", "0", "--data-dir", (other / "data").string(), "--login-port", std::to_string(port)});
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_THAT(second.Output("stderr"), HasSubstr("in use"));
}

TEST(SandboxProgram, RefusesWrongOptions) {
    const TempFolder folder;
    for (const auto& wrong : std::vector<std::vector<std::string>>{
             {"--data-dir", (folder / "data").string()},
             {"--port", "0", "--data-dir", (folder / "data").string(), "--down", "account,mall"},
             {"--port", "0", "--data-dir", (folder / "data").string(), "--offer-update", "next"},
             // A name alone would make a game master of that name's role on every server.
             {"--port", "0", "--data-dir", (folder / "data").string(), "--gm", "Ashford:Ayla,Bryn"}}) {
        Program program(folder, wrong);
        EXPECT_NE(program.Wait(), 0) << wrong.back();
    }
    // The earlier programs wrote to the same folder, but the output files are truncated at each
    // start, so stdout holds the help text alone.
    Program help(folder, {"--help"});
    EXPECT_EQ(help.Wait(), 0);
    EXPECT_THAT(help.Output("stdout"), HasSubstr("--offer-update"));
}

}  // namespace
}  // namespace test
