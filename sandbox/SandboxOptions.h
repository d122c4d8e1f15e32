#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "sandbox/GameMasterRole.h"

namespace sandbox {

/// What the sandbox serves and where. A port of 0 lets the system pick one.
struct SandboxOptions {
    /// The servers that `down` may name.
    enum class Part { account, files, login, game, cross };

    std::uint16_t httpPort = 0;
    std::uint16_t loginPort = 0;
    std::uint16_t gamePort = 0;
    /// The cross server, where roles of every realm meet; it shares the game server's world.
    std::uint16_t crossPort = 0;
    std::filesystem::path dataDir;
    /// The download tree, as the packer writes it.
    std::filesystem::path filesDir;
    /// The tables and maps, as a person edits them: the same that the packer packs for the game.
    std::filesystem::path contentDir;
    /// The roles whose game master's commands are carried out.
    std::vector<GameMasterRole> gameMasters;
    /// Opens PUT /control, where a test gives a game master's command for any role in the world.
    bool control = false;
    /// How many simulated players stroll in the town.
    std::size_t strollers = 6;
    /// The world's clock stands still but for the steps that a test gives through the control, so that the world
    /// keeps pace with a client whose clock a test steps.
    bool steppedClock = false;
    /// These stay closed, so that a client can meet a server that is down.
    std::set<Part> down;
    /// Each HTTP request and each message received is written here as a step of the client's, a line each; empty
    /// for none.
    std::filesystem::path stepsFile;
    /// The connection ends at the first step of this name, instead of its answer.
    std::optional<std::string> cutAt;
    /// Older clients are told to update to this version instead of getting the server list.
    std::optional<std::string> offerUpdate;
    /// How long a login ticket and a verify code stay good.
    std::chrono::seconds ticketLifetime{30 * 60};
    std::chrono::seconds verifyCodeLifetime{10 * 60};
    /// Whether simulated buyers now and then take a player's listing in the trading house.
    bool tradingBuyers = true;
    // Stalls, the mall and phone binding.

    /// How many simulated players keep stalls in the town's market square.
    std::size_t stallKeepers = 0;
    /// The mall's offers; empty for the file that comes with the sandbox.
    std::filesystem::path mallFile;
    /// The code that every phone "receives" when a role binds one.
    std::int32_t phoneCode = 246'810;

    bool IsUp(Part part) const { return !down.contains(part); }
};

/// A failure to start, in one line that tells the user what is wrong.
class SandboxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace sandbox
