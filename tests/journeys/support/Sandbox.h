#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "journeys/support/ChildProcess.h"

namespace journey {

/// Where a running sandbox listens, as it writes it into its data folder.
struct SandboxPorts {
    int http = 0;
    int login = 0;
    int game = 0;
};

/// Nothing while the file is missing or not complete yet; a port out of range counts as not written.
std::optional<SandboxPorts> ReadSandboxPorts(const std::filesystem::path& file);

/// The game's servers in a process of their own, on loopback.
class Sandbox {
public:
    /// Starts it on free ports and waits until it says where it listens; throws with what it printed when it does
    /// not. `options` go on its command line, such as {"--down", "login"}.
    Sandbox(std::filesystem::path program, std::filesystem::path dataFolder, std::filesystem::path files,
            std::vector<std::string> options = {});

    const SandboxPorts& Ports() const { return mPorts; }
    /// "http://127.0.0.1:PORT/", to which the application configuration adds its paths.
    std::string HttpAddress() const;
    const std::filesystem::path& DataFolder() const { return mDataFolder; }

    /// Ends it, and starts it again on the same data folder and the same ports with other options, so that what the
    /// game was told about the servers still holds.
    void Restart(std::vector<std::string> options = {});
    void Stop();
    ChildProcess& Process() { return *mProcess; }

    /// A game master's command for a role in the world, by name, given through the sandbox's control: "goto MAP [X Y]",
    /// "move UNIT X Y", "drop [ROLE]", "where". Its result; throws when the sandbox refuses it.
    std::string Command(std::string_view role, std::string_view command) const;
    /// Moves the world's clock on, when the sandbox runs with "--stepped-clock"; throws when it refuses.
    void Advance(std::chrono::milliseconds step) const;

private:
    /// On a free HTTP port when given 0.
    void Start(std::vector<std::string> options, int httpPort);

    std::filesystem::path mProgram;
    std::filesystem::path mDataFolder;
    std::filesystem::path mFiles;
    std::unique_ptr<ChildProcess> mProcess;
    SandboxPorts mPorts;
};

}  // namespace journey
