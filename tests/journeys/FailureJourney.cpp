/*
 * Plays starts of the game that meet trouble or take another way in: a wrong password, each server
 * down in turn, and an account that comes from a channel. Every journey still ends by entering the
 * game server, which shows that the client recovers. Where two starts are played, the earlier one
 * leaves its state behind for the later one.
 */
#include <fstream>

#include "journeys/support/Journey.h"

namespace journey {
namespace {

TEST_F(Journey, AWrongPasswordIsToldInTheServersWords) {
    // Registers the account that the second start signs in with. The OK tapped first here is not
    // needed again there.
    EarlierStart([&] {
        Tap("OK");
        CloseNotices();
        WaitForLoginScreen();
        Register("cora", "right-pass");
    });
    StartGame();
    CloseNotices();
    WaitForLoginScreen();
    // Only the password is typed; the account name is left as the field holds it.
    TypeInto("loginPassword", "wrong-pass");
    Tap("Sign in");
    WaitToSee("Wrong account name or password.");
    Screenshot("wrong-password");
    Tap("OK");
    // The box must be gone before signing in again, since it lies over the controls below.
    WaitUntil([&] { return !Sees("Wrong account name or password."); }, "the box to close");

    SignIn("cora", "right-pass");
    EnterServer("Ember Coast", "Ashford");
}

/// A server that does not answer, and what the player is told then.
struct Outage {
    // Passed to the sandbox's --down option, and also used in the names of the screenshot and the
    // test.
    const char* server;
    const char* told;
    /// It stops the start before the login scene, in a box whose button quits.
    bool endsTheStart;
};

// GoogleTest finds this by the argument's namespace and prints the server's name instead of the
// raw bytes.
void PrintTo(const Outage& outage, std::ostream* stream) {
    *stream << outage.server;
}

class ServerDown : public Journey, public testing::WithParamInterface<Outage> {};

TEST_P(ServerDown, IsToldAndTheNextStartWorks) {
    const Outage& outage = GetParam();
    StartSandbox({"--down", outage.server});
    EarlierStart([&] {
        if (outage.endsTheStart) {
            WaitToSee(outage.told);
            Screenshot(std::string("down-") + outage.server);
            Tap("OK");
            WaitUntil([&] { return HasQuit(); }, "the game to quit");
            // Leaves only the earlier start; the restart below still follows.
            return;
        }
        Tap("OK");
        CloseNotices();
        WaitForLoginScreen();
        Register("dale", "up-again");
        ChooseServer("Ember Coast", "Ashford");
        // The game's network library says so too.
        ExpectError("failed! Connection refused");
        Tap("Enter");
        WaitToSee(outage.told);
        Screenshot(std::string("down-") + outage.server);
    });

    // Without options all servers come up, on the same ports as before.
    Servers().Restart();
    StartGame();
    // A start that ended early never reached the registration, so it is done now. Otherwise the
    // account exists and a tap on the sign-in button is enough.
    if (outage.endsTheStart) {
        Tap("OK");
        CloseNotices();
        WaitForLoginScreen();
        Register("dale", "up-again");
    } else {
        CloseNotices();
        WaitForLoginScreen();
        Tap("Sign in");
    }
    EnterServer("Ember Coast", "Ashford");
}

INSTANTIATE_TEST_SUITE_P(Journey, ServerDown,
                         testing::Values(Outage{"account", "The account server", true},
                                         Outage{"files", "could not be downloaded", true},
                                         Outage{"login", "The login server cannot be reached.", false},
                                         Outage{"game", "The game server cannot be reached:", false}),
                         [](const auto& test) { return std::string(test.param.server); });

TEST_F(Journey, AChannelAccountSignsInWithoutTheAccountPanels) {
    // The file must be in place before the game starts, and a stream does not create missing
    // folders.
    std::filesystem::create_directories(DataFolder());
    std::ofstream(DataFolder() / "host-activity.json") << R"({"channelId": 1020, "useSDKLogin": 1, "user": "wren"})";
    StartGame();
    Tap("OK");
    CloseNotices();
    WaitToSee("登录成功!");
    Screenshot("channel-login");
    EXPECT_FALSE(GetPlayer().ReachableNode("loginPanel"));
    EnterServer("Ember Coast", "Ashford");
}

}  // namespace
}  // namespace journey
