#include "journeys/support/Journey.h"

namespace journey {
namespace {

TEST_F(Journey, TheFirstStartDownloadsTheGameAndLeadsToAChosenRole) {
    StartGame();
    // The bundles are many megabytes, so the player is asked before they come.
    WaitToSee("Download it now?");
    Screenshot("updater");
    Tap("OK");

    WaitToSee("Welcome to the Ember Coast!");
    CloseNotices();
    WaitForLoginScreen();
    Screenshot("login");

    Register("ayla", "amber-gate");
    Screenshot("servers");
    EnterServer("Ember Coast", "Ashford");

    // No role yet, so the creation page comes first, with the preview of the chosen class.
    WaitForRoleScreen();
    Screenshot("role-create");
    TypeInto("nameInput", "Ayla");
    Tap("Start");
    WaitUntil([&] { return Sees("Ayla"); }, "the new role");
}

}  // namespace
}  // namespace journey
