/*
 * Tests the tools that drive the journeys against small cases with known answers. The tests of the
 * player build a screen of buttons that all write their captions into one list, so that list tells
 * which taps arrived and in what order. Steps that must fail run on a second, impatient player,
 * and a matcher looks for the reason in the failure's words. The tests after those need no screen:
 * they cover the log watch, child processes, the sandbox with its port file, the comparison of
 * pictures and the virtual display, several with real processes in a temporary folder.
 */
#include <fstream>

#include "engine/support/UiTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "journeys/support/ChildProcess.h"
#include "journeys/support/LogWatch.h"
#include "journeys/support/Player.h"
#include "journeys/support/Replay.h"
#include "journeys/support/Sandbox.h"
#include "journeys/support/VirtualDisplay.h"
#include "sulo.CoreModule/Files.h"
#include "support/TempFolder.h"

namespace journey {
namespace {

using engine::Rect;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Calls its argument and passes only if that throws a JourneyFailure whose message contains the
// text. A call that returns fails the match, and an exception of another type goes on to the test
// itself.
MATCHER_P(FailsWith, text, "") {
    try {
        arg();
    } catch (const JourneyFailure& failure) {
        *result_listener << failure.what();
        return std::string_view(failure.what()).find(text) != std::string_view::npos;
    }
    return false;
}

/// A small screen of buttons, driven as a journey drives the client.
class DriverTest : public test::UiTest {
protected:
    // The test of a vain wait expects this number in its message, so the two change together.
    static constexpr Patience kShortPatience{.frames = 8};

    /// A button with a caption, which counts its clicks.
    engine::Button& AddButton(std::string name, std::string caption, const Rect& area) {
        return AddButton(root, std::move(name), std::move(caption), area);
    }
    // The area counts from the parent's corner: {20, 20} in a window at {400, 100} lies at {420,
    // 120}. The listener keeps its own copy of the caption, since the click comes long after this
    // call has returned.
    engine::Button& AddButton(engine::Node& parent, std::string name, std::string caption, const Rect& area) {
        auto& image = Add<engine::Image>(parent, std::move(name), area);
        Add<engine::Label>(image.GetNode(), "caption", {0, 0, area.width, area.height}).SetText(caption);
        auto& button = image.GetNode().AddComponent<engine::Button>();
        button.onClick.Add(engine::Unowned([this, caption] { clicks.push_back(caption); }));
        return button;
    }

    /// Tries the action on the player, who gives up soon.
    auto Trying(std::function<void(Player&)> action) {
        // Nothing runs yet: the matcher makes the call, so that it can catch the failure. The
        // action is captured by copy because the parameter is gone by then.
        return [this, action] {
            Player impatient([this] { RunFrames(); }, kShortPatience);
            action(impatient);
        };
    }

    // Captions in the order of the clicks, markup included.
    std::vector<std::string> clicks;
    Player player{[this] { RunFrames(); }};
};

TEST_F(DriverTest, TapsOnlyWhatAPointerCanReach) {
    AddButton("signIn", "<b>Sign in</b>", {100, 100, 200, 60});
    AddButton("register", "Register", {100, 200, 200, 60});
    AddButton("quit", "Quit", {100, 300, 200, 60}).GetNode().SetShown(false);
    // A panel over the register button, as an open box lies over the screen below it.
    Add<engine::Image>(root, "box", {50, 180, 300, 100});

    // The label is matched without its markup, while the list below receives the raw caption with
    // its tags.
    player.Tap("Sign in");
    player.TapNode("signIn");
    EXPECT_THAT(clicks, ElementsAre("<b>Sign in</b>", "<b>Sign in</b>"));
    // Seeing is weaker than reaching: the covered button is still seen though it cannot be tapped,
    // but a node that is not shown is neither.
    EXPECT_TRUE(player.Sees("Register"));
    EXPECT_FALSE(player.Sees("Quit"));

    EXPECT_THAT(Trying([](Player& p) { p.Tap("Register"); }), FailsWith("a reachable control labelled \"Register\""));
    EXPECT_THAT(Trying([](Player& p) { p.TapNode("register"); }), FailsWith("a reachable node named register"));
    // The failure also lists what the screen does show, which is where the other button's label
    // comes from.
    EXPECT_THAT(Trying([](Player& p) { p.Tap("Quit"); }), FailsWith("\"Sign in\""));
    // The list is unchanged, so none of the failed taps clicked anything on the way.
    EXPECT_THAT(clicks, ElementsAre("<b>Sign in</b>", "<b>Sign in</b>"));
}

TEST_F(DriverTest, AnExactLabelWinsAndTwoOfThemAreAFault) {
    AddButton("ok", "OK", {100, 100, 200, 60});
    AddButton("okThen", "OK then", {100, 200, 200, 60});
    // "OK" is also a part of "OK then", but the exact label goes first. The next tap has no exact
    // match and falls back to the one label that contains its word.
    player.Tap("OK");
    player.Tap("then");
    EXPECT_THAT(clicks, ElementsAre("OK", "OK then"));

    // With two exact matches there is no better one to choose, so the player fails instead of
    // tapping either.
    AddButton("okAgain", "OK", {100, 300, 200, 60});
    EXPECT_THAT(Trying([](Player& p) { p.Tap("OK"); }), FailsWith("More than one control is labelled \"OK\""));
}

TEST_F(DriverTest, WhatTwoWindowsBothShowIsTappedInTheOneNamed) {
    auto& bag = Add<engine::Image>(root, "bag", {400, 100, 300, 300}).GetNode();
    auto& ware = Add<engine::Image>(root, "ware", {0, 100, 300, 300}).GetNode();
    AddButton(bag, "more", "Sort bag", {20, 20, 200, 60});
    AddButton(ware, "more", "Sort ware", {20, 20, 200, 60});
    // The second window's middle lies under a panel, but its buttons do not.
    Add<engine::Image>(root, "panel", {0, 250, 300, 150});

    EXPECT_THAT(Trying([](Player& p) { p.TapNode("more"); }), FailsWith("More than one reachable node"));
    // "Sort" fits a button in both windows; the window's name decides.
    player.TapWithin("ware", "Sort");
    player.TapNodeWithin("bag", "more");
    EXPECT_THAT(clicks, ElementsAre("Sort ware", "Sort bag"));
    EXPECT_THAT(Trying([](Player& p) { p.TapWithin("nowhere", "Sort"); }), FailsWith("\"Sort\" in nowhere"));
    // The control under a point, whatever lies over it without taking taps.
    EXPECT_EQ(Player::ControlAt({500, 150}), &bag.Child(0));
    // This point is inside the bag but past its button, which ends at 100 + 20 + 60 = 180, and the
    // bag's image alone is no control.
    EXPECT_EQ(Player::ControlAt({500, 380}), nullptr);
}

TEST_F(DriverTest, TypesOverWhatTheTappedFieldHoldsAndTellsTheRecorder) {
    auto& background = Add<engine::Image>(root, "name", {100, 100, 200, 40});
    Add<engine::FieldLabel>(background.GetNode(), "text", {0, 0, 200, 40});
    auto& field = background.GetNode().AddComponent<engine::InputField>();

    // Typing needs a focused field. TypeInto below gets one by tapping the node first.
    EXPECT_THAT(Trying([](Player& p) { p.Type("Ayla"); }), FailsWith("Nothing has the keyboard"));
    player.TypeInto("name", "Ayla");
    EXPECT_EQ(field.Text(), "Ayla");

    std::vector<Action> actions;
    player.SetRecorder([&](const Action& action) { actions.push_back(action); });
    player.TypeInto("name", "Bo");
    EXPECT_EQ(field.Text(), "Bo");
    // Replacing the text takes four actions: the tap, Control+A to select "Ayla", Backspace to
    // remove it, and the new text. A replay depends on this order.
    ASSERT_EQ(actions.size(), 4);
    EXPECT_EQ(actions[0].kind, Action::Kind::Tap);
    EXPECT_EQ(actions[0].area, ScreenRectOf(background.GetRectNode()));
    EXPECT_EQ(actions[0].point, actions[0].area.Center());
    EXPECT_EQ(actions[1].key, engine::Key::A);
    EXPECT_THAT(actions[1].held, ElementsAre(engine::Key::Control));
    EXPECT_EQ(actions[2].key, engine::Key::Backspace);
    EXPECT_EQ(actions[3].text, "Bo");
}

TEST_F(DriverTest, AWaitInVainSaysWhatWasShown) {
    AddButton("signIn", "Sign in", {100, 100, 200, 60});
    int frames = 0;
    // The condition would need 101 calls to hold, far more than the short patience allows.
    EXPECT_THAT(Trying([&](Player& p) { p.WaitUntil([&] { return ++frames > 100; }, "the moon"); }),
                FailsWith("Waited in vain for the moon (8 frames).\nThe screen showed:\n  \"Sign in\""));
    // The count carries on from the failed wait, and the condition holds once it reaches 13.
    player.WaitUntil([&] { return ++frames > 12; }, "a dozen frames");
}

TEST_F(DriverTest, ScreenshotsAreDrawnIntoTheFolder) {
    GetWindow();
    Add<engine::Image>(root, "white", {0, 0, 1280, 720});
    const test::TempFolder folder;
    const auto picture = player.Screenshot(folder.Path(), "white");
    // Decodes the file instead of using the returned picture, so the writing is tested too.
    const auto written = engine::Picture::Decode(sulo::ReadFile(folder / "white.png"));
    EXPECT_EQ(written.Size(), screen.Size());
    EXPECT_THAT(written.At(640, 360), test::IsColor(engine::kWhite));
}

TEST(LogWatchTest, ExpectedErrorsMustComeAndOthersAreFaults) {
    using Level = engine::Log::Level;
    LogWatch watch;
    watch.Expect("connection refused");
    watch.Expect("never written");
    watch.Tolerate("slow");
    watch.Tolerate("not now");
    watch.Hear(Level::Info, "started");
    watch.Hear(Level::Error, "login: connection refused (111)");
    watch.Hear(Level::Warning, "slow frame");
    watch.Hear(Level::Error, "table failed");
    watch.Hear(Level::Error, "too slow");
    // An error is matched by a part of its text: "too slow" is excused by "slow", and only "table
    // failed" fits no entry.
    EXPECT_THAT(watch.Unexpected(), ElementsAre("table failed"));
    // Only expected texts can be unmet. "not now" never came either, but it was merely tolerated.
    EXPECT_THAT(watch.Unmet(), ElementsAre("never written"));
}

TEST(ChildProcessTest, RunsQuietlyAndEndsByItsId) {
    const test::TempFolder folder;
    // The shell's one line shows the environment, the working folder and the exit status all at
    // once.
    ChildProcess echo({.program = "/bin/sh",
                       .arguments = {"-c", "echo \"$GREETING from $(pwd)\"; exit 3"},
                       .output = folder / "echo.log",
                       .workingFolder = folder.Path(),
                       .environment = {{"GREETING", "hello"}}});
    ASSERT_TRUE(echo.WaitForExit(std::chrono::seconds(30)));
    EXPECT_EQ(echo.ExitStatus(), 3);
    EXPECT_EQ(echo.Output(), "hello from " + folder.Path().string() + '\n');

    ChildProcess sleeper({.program = "/bin/sleep", .arguments = {"600"}, .output = folder / "sleep.log"});
    EXPECT_TRUE(sleeper.IsRunning());
    sleeper.Stop();
    // A child ended by a signal reports 128 plus the signal's number, as shells do: 128 + 15 = 143
    // for SIGTERM.
    EXPECT_EQ(sleeper.ExitStatus(), 128 + SIGTERM);

    // A program that cannot be started fails in the constructor, not later through an exit status.
    EXPECT_THROW(ChildProcess({.program = folder / "missing", .output = folder / "missing.log"}), std::system_error);
}

TEST(SandboxPortsTest, ReadsOnlyAWholeFile) {
    const test::TempFolder folder;
    const auto file = folder / "ports.json";
    EXPECT_FALSE(ReadSandboxPorts(file));
    // Besides the whole file: one cut short, a port of zero, one above 65535, a port given as a
    // string, and JSON that is no object.
    const std::pair<const char*, bool> cases[] = {
        {R"({"http":7510,"login":7511,"game":7512})", true},    {R"({"http":7510,"login":7511)", false},
        {R"({"http":7510,"login":7511,"game":0})", false},      {R"({"http":7510,"login":7511,"game":70000})", false},
        {R"({"http":"7510","login":7511,"game":7512})", false}, {"[]", false},
    };
    for (const auto& [text, isWhole] : cases) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // it is read. Each opening also empties the file of the case before.
        std::ofstream(file) << text;
        const auto ports = ReadSandboxPorts(file);
        EXPECT_EQ(ports.has_value(), isWhole) << text;
        if (ports) {
            EXPECT_EQ(ports->game, 7512);
        }
    }
}

TEST(SandboxTest, ListensOnTheSamePortsAfterARestart) {
    const test::TempFolder folder;
    Sandbox sandbox(DAVO_SANDBOX_PROGRAM, folder / "servers", folder / "files");
    const SandboxPorts ports = sandbox.Ports();
    EXPECT_EQ(sandbox.HttpAddress(), "http://127.0.0.1:" + std::to_string(ports.http) + "/");
    // The game server stays down after this restart, yet its port is still reported and unchanged.
    sandbox.Restart({"--down", "game"});
    EXPECT_EQ(sandbox.Ports().http, ports.http);
    EXPECT_EQ(sandbox.Ports().login, ports.login);
    EXPECT_EQ(sandbox.Ports().game, ports.game);
    sandbox.Stop();
    EXPECT_EQ(sandbox.Process().ExitStatus(), 0) << sandbox.Process().Output();

    // An unknown server name makes the constructor throw.
    EXPECT_THROW(Sandbox(DAVO_SANDBOX_PROGRAM, folder / "other", folder / "files", {"--down", "everything"}),
                 std::runtime_error);
}

TEST(ReplayTest, ComparesAreasCountedFromTheBottomLeft) {
    const auto black = test::SolidPicture({100, 50}, engine::kBlack);
    auto marked = black;
    // The top-left pixel of the picture is the point (0, 49) on the screen.
    marked.Set(0, 0, engine::kWhite);
    EXPECT_EQ(Difference(black, black, {0, 0, 100, 50}), 0);
    // These rows end at 39, below the marked pixel at 49.
    EXPECT_EQ(Difference(black, marked, {0, 0, 10, 40}), 0);
    EXPECT_EQ(Difference(black, marked, {0, 49, 1, 1}), 255);
    // Only the part inside the picture counts: 2 columns by 5 rows, 10 pixels, of which one
    // differs by 255, so the mean is 25.5.
    EXPECT_EQ(Difference(black, marked, {-10, 45, 12, 20}), 255.0 / 10);
    // An area wholly outside the picture, or pictures of different sizes, give the greatest
    // difference, so neither can pass for a match.
    EXPECT_EQ(Difference(black, marked, {200, 0, 10, 10}), 255);
    EXPECT_EQ(Difference(black, test::SolidPicture({50, 50}, engine::kBlack), {0, 0, 10, 10}), 255);
    EXPECT_EQ(KeyName(engine::Key::A, {engine::Key::Control}), "ctrl+a");
    EXPECT_EQ(KeyName(engine::Key::Backspace, {}), "BackSpace");
}

TEST(VirtualDisplayTest, TakesTheToolsOfAHand) {
    const test::TempFolder folder;
    // A pointer lets the construction fail inside the try block while the display lives on after
    // it.
    std::unique_ptr<VirtualDisplay> display;
    try {
        display = std::make_unique<VirtualDisplay>(folder.Path());
    } catch (const std::exception& error) {
        FAIL() << "No virtual display (Xvfb and xdotool come with ./check): " << error.what();
    }
    EXPECT_THAT(display->Name(), testing::MatchesRegex(":[0-9]+"));
    EXPECT_EQ(display->Run({"getdisplaygeometry"}), "1280 720\n");
    // A command that fails gives no output at all, which differs from an empty one.
    EXPECT_FALSE(display->Run({"no-such-command"}));
    const auto picture = display->Screenshot();
    EXPECT_EQ(picture.Size(), engine::IVec2(VirtualDisplay::kWidth, VirtualDisplay::kHeight));
    EXPECT_THAT(picture.At(0, 0), test::IsColor(engine::kBlack));
}

}  // namespace
}  // namespace journey
