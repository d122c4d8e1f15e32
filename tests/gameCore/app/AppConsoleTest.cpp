/*
 * Runs chat lines through the console and checks what they cause: views opened, tuning values set,
 * the map's block display, a scene load, or a packet to the server. The console is a singleton, so
 * the shell fixture lends it a recording interface and takes it back at the end. The game master
 * test uses a channel fixture instead, without that interface, and reads the packet that arrives
 * at the other end.
 */
#include "gameCore/app/AppConsole.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/support/GameChannelTest.h"
#include "gameCore/ui/FadeLoadingView.h"
#include "gameCore/ui/ShellFixture.h"
#include "gameCore/world/GameScene.h"
#include "gameCore/world/Tilemap/GameTilemap.h"
#include "gameCore/world/Tilemap/GameTilemapBlockDraw.h"
#include "gameProtocal/session/GameMaster.h"
#include "sulo.CoreModule/CodingHelper.h"

namespace game {
namespace {

using testing::ElementsAre;

/// The in-game root as the console sees it: it writes down the views it opens and the chat lines it shows.
class GameInterface : public AppConsole::IGameInterface, public engine::Object {
public:
    // The argument arrives unsplit, as in "GameBagView:2"; the console leaves the parameter to the
    // interface.
    void OpenView(std::string_view viewNameAndParam) override { opened.emplace_back(viewNameAndParam); }
    // The channel is checked here, so a reply on any other channel fails whichever test caused it.
    void AddChatItem(std::string_view content, std::uint8_t channelId) override {
        EXPECT_EQ(channelId, Constants::ESCC_System);
        lines.emplace_back(content);
    }

    std::vector<std::string> opened;
    std::vector<std::string> lines;
};

class AppConsoleTest : public test::ShellFixture {
protected:
    AppConsoleTest() { console.SetGameInterface(&gameInterface); }
    ~AppConsoleTest() override {
        // The console holds a pointer to a member of this fixture, so it must be cleared before
        // that member is destroyed.
        console.SetGameInterface(nullptr);
        GAMECFG::Instance() = savedConfig;
    }

    AppConsole& console = AppConsole::Instance();
    GameInterface gameInterface;
    // Copied before the test body runs, because /setcfg writes to the shared instance; the
    // destructor puts the copy back.
    const GAMECFG savedConfig = GAMECFG::Instance();
};

TEST_F(AppConsoleTest, ACommandIsASlashAWordWhiteSpaceAndTheRestOfTheLine) {
    // The run of white space after the word is swallowed, but the rest is kept as typed: "/gm \t
    // spaced  out " gives "spaced  out " with its inner and trailing spaces. One line break at the
    // end is dropped, while one inside the arguments makes the line no command. White space after
    // the word is required even when no arguments follow.
    const struct {
        std::string_view line;
        bool isCommand;
        std::string_view type;
        std::string_view args;
    } cases[] = {
        {"/loadscene login", true, "loadscene", "login"},
        {"/loadscene ", true, "loadscene", ""},
        {"/loadscene", false, "", ""},
        {"/gm \t spaced  out ", true, "gm", "spaced  out "},
        {"/gm line\n", true, "gm", "line"},
        {"/gm two\nlines", false, "", ""},
        {"/打开 背包", true, "打开", "背包"},
        {"/gm! x", false, "", ""},
        {"/ gm x", false, "", ""},
        {"gm x", false, "", ""},
    };
    for (const auto& [line, isCommand, type, args] : cases) {
        SCOPED_TRACE(line);
        // Starting from "stale" shows that both outputs are emptied when the line is refused.
        std::string cmdType = "stale";
        std::string cmdArgs = "stale";
        EXPECT_EQ(AppConsole::TryParseCommand(line, cmdType, cmdArgs), isCommand);
        EXPECT_EQ(cmdType, type);
        EXPECT_EQ(cmdArgs, args);
    }
}

TEST_F(AppConsoleTest, KnownWordsAreTakenWhetherOrNotTheyCanBeCarriedOut) {
    // The result says whether the word is known, not whether anything was done: "/openui   " is
    // taken although it names no view. Words are case-sensitive, and a line that is not taken can
    // still be ordinary chat.
    const struct {
        std::string_view line;
        bool isTaken;
    } cases[] = {
        {"/openui GameBagView:2", true}, {"/openui   ", true},    {"/gm ", true},        {"/gm kill all", true},
        {"/LOADSCENE login", false},     {"/hello there", false}, {"/loadscene", false}, {"just chat", false},
    };
    for (const auto& [line, isTaken] : cases) EXPECT_EQ(console.SendCommand(line), isTaken) << line;
    EXPECT_THAT(gameInterface.opened, ElementsAre("GameBagView:2"));

    // On the login screen there is no in-game root.
    console.SetGameInterface(nullptr);
    // Without an interface the commands are still taken, and must not touch the null pointer.
    EXPECT_TRUE(console.SendCommand("/openui GameBagView"));
    EXPECT_TRUE(console.SendCommand("/setcfg syncGap 0.1"));
}

TEST_F(AppConsoleTest, SetcfgSetsATuningValueAndSaysHowItWent) {
    EXPECT_TRUE(console.SendCommand("/setcfg syncGap 0.1"));
    EXPECT_FLOAT_EQ(GAMECFG::Instance().syncGap, 0.1F);
    EXPECT_TRUE(console.SendCommand("/setcfg syncGap"));
    EXPECT_TRUE(console.SendCommand("/setcfg noSuchValue 3"));
    // Asserted, since the lines below index the vector. The three replies are for success, a
    // missing value and an unknown name.
    ASSERT_EQ(gameInterface.lines.size(), 3);
    EXPECT_EQ(gameInterface.lines[0], "参数设置成功!");
    EXPECT_EQ(gameInterface.lines[1], "设置参数格式错误!");
    EXPECT_THAT(gameInterface.lines[2], testing::StartsWith("设置失败:"));
    // Some reason has to follow the prefix; its wording is left open.
    EXPECT_GT(gameInterface.lines[2].size(), std::string_view("设置失败:").size());
}

TEST_F(AppConsoleTest, TheMapsBlockDisplayFollowsItsLevelAtOnce) {
    auto& tilemap = AddRoot("grid").AddComponent<GameTilemap>();
    tilemap.colsCount = 2;
    tilemap.rowsCount = 2;
    tilemap.tileWidth = 64;
    tilemap.tileHeight = 32;
    // Two of the four cells are non-zero. With four corners each they give the 2 * 4 = 8 vertices
    // expected below.
    tilemap.blockData = {1, 0, 0, 2};
    AddRoot("scene").AddComponent<GameScene>().InitTileMap(&tilemap);

    EXPECT_TRUE(console.SendCommand("/setcfg debugShowMapGrid 2"));
    const auto* draw = tilemap.GetNode().GetComponent<GameTilemapBlockDraw>();
    ASSERT_TRUE(draw);
    EXPECT_EQ(draw->CellMesh().VertexCount(), 8U);
    EXPECT_TRUE(console.SendCommand("/setcfg debugShowMapGrid 0"));
    // Level 0 disables the component but leaves it on the node, so the pointer taken earlier is
    // still good.
    EXPECT_FALSE(draw->IsEnabled());
}

TEST_F(AppConsoleTest, LoadsceneRunsOnTheShellsFadeView) {
    EXPECT_TRUE(console.SendCommand("/loadscene login"));
    auto& fade = *shell.GetFadeLoadingView();
    // The command just starts the task; the work happens as frames pass. The loop is capped at ten
    // frames, so a task that never ends fails the check instead of hanging the test.
    EXPECT_TRUE(fade.HasTask());
    // Without the scene the task ends, and the tip says why.
    for (int frame = 0; frame < 10 && fade.HasTask(); ++frame) Frames();
    EXPECT_FALSE(fade.HasTask());
    EXPECT_EQ(TextOf("tip/text"), "场景资源不存在[scenes/login]");
}

/// The console's game master command on a real game channel.
class AppConsoleGmTest : public ::test::GameChannelTest {};

TEST_F(AppConsoleGmTest, TheGameMasterCommandGoesToTheServerCutToItsField) {
    auto& console = AppConsole::Instance();
    // Taken, but with no channel yet there is nowhere to send it, and it is not queued for later
    // either.
    EXPECT_TRUE(console.SendCommand("/gm before the channel"));
    ConnectChannel();
    EXPECT_TRUE(console.SendCommand("/gm "));
    // Plain ASCII, so one byte equals one UTF-16 unit and substr below cuts at the same place as
    // the packet field.
    const std::string longCommand(200, 'x');
    EXPECT_TRUE(console.SendCommand("/gm " + longCommand));

    // The first packet is the long command: nothing went before it.
    const auto sent = Read<nolt::NET_SIC_gm_command>();
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sulo::CodingHelper::DecodeUnicode(sent->szCommand), longCommand.substr(0, AppConsole::kMostCommandUnits));
}

}  // namespace
}  // namespace game
