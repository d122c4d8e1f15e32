#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include <sys/types.h>

#include "journeys/support/World.h"

namespace fuzz::game {

/// Where a start of the game ended.
enum class StartEnd {
    /// The role stands in the town.
    world,
    /// The sign-in panel showed, which was as far as the start was to go.
    login,
    /// A box's button quit the game, as a box that ends the start does.
    quit,
    /// The program update was put in place, and the game asks to be started again.
    installed,
    /// The time ran out, with the player still able to act.
    waitsOnThePlayer,
    /// For longer than the game's own timeouts, nothing showed that the player could act on.
    stuck,
    /// The game did not start, or the driver failed.
    failed,
    /// The process ended by a signal, or by the sanitizers' exit.
    crashed,
};

std::string_view NameOf(StartEnd end);
void PrintTo(StartEnd end, std::ostream* stream);

/// Starts of the game in processes of their own, on the journey's data folder, each played by a player who does
/// whatever the screen asks on the way to the world: the download, the notices, a box, registering or signing in, the
/// server, a role. Nothing of a start lives on in this process but what the game left on disk and on the servers, so a
/// start may be cut off or killed at any moment.
class StartsFuzzer : public journey::WorldJourney {
public:
    struct Way {
        /// Names the screenshot of a start that ended stuck, game-fuzzers/NAME.png in the build's folder.
        std::string name;
        std::string account;
        std::string role;
        /// Stop at the sign-in panel instead of going on into the world.
        bool toLoginOnly = false;
        /// The desktop's, which may update its own program there, in place of the phone's.
        std::optional<journey::StartSetup> setup;
        /// How long in real time the start may take.
        std::chrono::seconds patience{90};
    };

protected:
    /// Starts the game in a child process that plays the way; its id.
    pid_t Launch(const Way& way);
    /// Waits for the start to end and tells where it ended.
    static StartEnd Finish(pid_t start);
    /// Both in one.
    StartEnd PlayStart(const Way& way) { return Finish(Launch(way)); }
    /// Ends a start at once, as a pulled plug or a killed task does.
    static void Kill(pid_t start);

    /// Empties the journey's data folder, for a first start.
    void ForgetTheGame();
    /// Copies the game's log of the last start to game-fuzzers/NAME.log in the build's folder, for a failure to point
    /// to.
    std::filesystem::path KeepGameLog(std::string_view name) const;

private:
    [[noreturn]] void PlayInThisProcess(const Way& way);
    StartEnd WalkTheWay(const Way& way);
    /// Does what the screen asks next; false when it asks nothing.
    bool ActOnTheScreen(const Way& way);
    bool PlayerMayAct();

    bool mRegistered = false;
    bool mServerChosen = false;
};

}  // namespace fuzz::game
