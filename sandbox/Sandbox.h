#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sandbox/SandboxOptions.h"

namespace sandbox {

class AccountService;
class ClientSteps;
class CrossServer;
class ClosedPort;
class FrameServer;
class HttpServer;
class LoginBook;
class PasswordVault;
class Store;
class World;

/// The account, download, login and game servers over one data folder, all on the loopback address. They serve
/// from the constructor on, until the sandbox is destroyed.
class Sandbox {
public:
    struct Ports {
        std::uint16_t http = 0;
        std::uint16_t login = 0;
        std::uint16_t game = 0;
        std::uint16_t cross = 0;
    };

    /// Opens the store, listens, and writes the ports to "ports.json" in the data folder, which goes again with the
    /// sandbox. Throws a SandboxError that says in one line what is in the way.
    explicit Sandbox(SandboxOptions options);
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    const Ports& Listening() const { return mPorts; }

private:
    /// A port for a server that is down, kept from other programs while the sandbox runs.
    std::uint16_t HoldClosedPort(std::uint16_t wanted);

    void WritePorts() const;
    /// The answer to a test's command: {"role": NAME, "command": TEXT}.
    std::pair<int, std::string> Control(const std::string& body);
    /// Moves the stepped clock of the world on, and the world with it: {"advance": MILLISECONDS}.
    std::pair<int, std::string> Advance(std::int64_t milliseconds);

    const SandboxOptions mOptions;
    std::unique_ptr<Store> mStore;
    std::unique_ptr<PasswordVault> mVault;
    std::unique_ptr<LoginBook> mBook;
    // Ahead of the servers, which take their steps.
    std::unique_ptr<ClientSteps> mSteps;
    // Ahead of the game server, which stops before the world goes.
    std::unique_ptr<World> mWorld;
    std::unique_ptr<CrossServer> mCross;
    /// The world's time while its clock is stepped; on the game server's thread only.
    std::chrono::steady_clock::time_point mWorldNow = std::chrono::steady_clock::now();
    std::unique_ptr<FrameServer> mLoginServer;
    std::unique_ptr<FrameServer> mGameServer;
    std::unique_ptr<AccountService> mAccounts;
    std::unique_ptr<HttpServer> mHttp;
    Ports mPorts;
    /// The ports of the servers that are down, held so that they come back on them.
    std::vector<std::unique_ptr<ClosedPort>> mClosedPorts;
};

}  // namespace sandbox
