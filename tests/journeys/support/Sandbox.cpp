/*
 * Runs the servers as a child process and talks to it over loopback. The constructor and Restart
 * both go through Start, which launches the program and polls ports.json in the data folder until
 * all three ports can be read. Command and Advance then send JSON to /control on the HTTP port
 * kept in mPorts, so they need a sandbox that has started and not been stopped.
 */
#include "journeys/support/Sandbox.h"

#include <fstream>
#include <stdexcept>
#include <thread>

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace journey {
namespace {

constexpr auto kStartPatience = std::chrono::seconds(30);
constexpr auto kPollInterval = std::chrono::milliseconds(10);
constexpr int kHighestPort = 65535;

// Gives 0 for a port that is missing, not an integer or out of range. The number is read as long
// long because a narrower type could wrap: 4294967376 cut to 32 bits would pass as port 80.
int PortIn(const nlohmann::json& ports, const char* name) {
    const auto found = ports.find(name);
    if (found == ports.end() || !found->is_number_integer()) return 0;
    const auto port = found->get<long long>();
    return port > 0 && port <= kHighestPort ? static_cast<int>(port) : 0;
}

}  // namespace

std::optional<SandboxPorts> ReadSandboxPorts(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) return std::nullopt;
    // With exceptions off, a half-written file parses to a discarded value, which is no object, so
    // the caller simply polls again.
    const auto ports = nlohmann::json::parse(stream, nullptr, false);
    if (!ports.is_object()) return std::nullopt;
    SandboxPorts read{PortIn(ports, "http"), PortIn(ports, "login"), PortIn(ports, "game")};
    if (read.http == 0 || read.login == 0 || read.game == 0) return std::nullopt;
    return read;
}

Sandbox::Sandbox(std::filesystem::path program, std::filesystem::path dataFolder, std::filesystem::path files,
                 std::vector<std::string> options)
    : mProgram(std::move(program)), mDataFolder(std::move(dataFolder)), mFiles(std::move(files)) {
    Start(std::move(options), 0);
}

std::string Sandbox::HttpAddress() const {
    return "http://127.0.0.1:" + std::to_string(mPorts.http) + "/";
}

void Sandbox::Restart(std::vector<std::string> options) {
    // The old process has to let go of its ports before the new one asks for the same numbers.
    Stop();
    const std::vector<std::string> samePorts{"--login-port", std::to_string(mPorts.login), "--game-port",
                                             std::to_string(mPorts.game)};
    options.insert(options.begin(), samePorts.begin(), samePorts.end());
    // The HTTP port goes in as a parameter because Start always writes --port itself.
    Start(std::move(options), mPorts.http);
}

std::string Sandbox::Command(std::string_view role, std::string_view command) const {
    httplib::Client client("127.0.0.1", mPorts.http);
    const std::string body = nlohmann::json{{"role", role}, {"command", command}}.dump();
    const auto reply = client.Put("/control", body, "application/json");
    if (!reply) throw std::runtime_error("The sandbox's control did not answer: " + httplib::to_string(reply.error()));
    // A reply that is not JSON ends in the exception below, with its raw text, instead of a parse
    // error.
    const auto answer = nlohmann::json::parse(reply->body, nullptr, false);
    if (reply->status != 200 || !answer.is_object()) {
        throw std::runtime_error("The sandbox refused \"" + std::string(command) + "\" for " + std::string(role) +
                                 ": " + reply->body);
    }
    // A reply without a result gives an empty string.
    return answer.value("result", "");
}

void Sandbox::Advance(std::chrono::milliseconds step) const {
    httplib::Client client("127.0.0.1", mPorts.http);
    const auto reply = client.Put("/control", nlohmann::json{{"advance", step.count()}}.dump(), "application/json");
    if (!reply || reply->status != 200) throw std::runtime_error("The sandbox's clock did not move on.");
}

void Sandbox::Stop() {
    // The stopped process stays in mProcess, so Process() remains valid until Start replaces it.
    if (mProcess) mProcess->Stop();
}

void Sandbox::Start(std::vector<std::string> options, int httpPort) {
    const auto portsFile = mDataFolder / "ports.json";
    std::filesystem::create_directories(mDataFolder);
    // A file of the last run would name ports that are closed now.
    std::filesystem::remove(portsFile);

    // The control lets a journey give game master's commands.
    std::vector<std::string> arguments{"--port",  std::to_string(httpPort), "--data-dir", mDataFolder.string(),
                                       "--files", mFiles.string(),          "--control"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    // The new process is launched before the assignment destroys the old ChildProcess, which is
    // why Restart calls Stop first.
    mProcess = std::make_unique<ChildProcess>(ChildProcess::Options{
        .program = mProgram, .arguments = std::move(arguments), .output = mDataFolder / "sandbox.out"});

    const auto deadline = std::chrono::steady_clock::now() + kStartPatience;
    while (true) {
        if (auto ports = ReadSandboxPorts(portsFile)) {
            mPorts = *ports;
            return;
        }
        // Reports an early end at once, with its output, rather than after the full patience.
        if (!mProcess->IsRunning()) {
            throw std::runtime_error("The sandbox ended with status " + std::to_string(*mProcess->ExitStatus()) +
                                     " before it listened. It said:\n" + mProcess->Output());
        }
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("The sandbox wrote no ports.json in time. It said:\n" + mProcess->Output());
        }
        std::this_thread::sleep_for(kPollInterval);
    }
}

}  // namespace journey
