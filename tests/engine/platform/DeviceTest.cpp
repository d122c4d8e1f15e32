/*
 * Checks what a Device tells of the machine and does to it: folders, the installation's id,
 * network, browser, restart and memory warnings. Settings point it at a temporary folder and at
 * small shell scripts that take the place of the browser and the program. These scripts write down
 * the arguments they were given, which shows how they were started.
 */
#include "engine/platform/Device.h"
#include "engine/support/WorldTest.h"
#include "sulo.CoreModule/Files.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::MatchesRegex;

class DeviceTest : public test::WorldTest {
protected:
    fs::path Script(const std::string& name, const std::string& lines) const {
        sulo::WriteFile(folder / name, sulo::AsBytes("#!/bin/sh\n" + lines));
        fs::permissions(folder / name, fs::perms::owner_all);
        return folder / name;
    }

    test::TempFolder folder;
    // Uses folder, which therefore has to be declared before it.
    DeviceSettings settings{.dataFolder = folder / "data"};
};

TEST_F(DeviceTest, TheDataFolderIsTheGivenOneOrTheUsers) {
    setenv("HOME", (folder / "home").c_str(), 1);
    // The XDG rules ignore a relative path, so the folder under HOME is used instead.
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(Device().DataFolder(), folder / "home/.local/share/davo");
    setenv("XDG_DATA_HOME", (folder / "xdg").c_str(), 1);
    EXPECT_EQ(Device().DataFolder(), folder / "xdg/davo");

    const Device device(settings);
    EXPECT_TRUE(fs::is_directory(folder / "data"));
    EXPECT_TRUE(fs::exists(device.ProgramFolder() / "engine-tests"));
}

TEST_F(DeviceTest, TheIdBelongsToTheInstallation) {
    const std::string id = Device(settings).Id();
    EXPECT_THAT(id, MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(Device(settings).Id(), id);
    EXPECT_NE(Device({.dataFolder = folder / "second"}).Id(), id);

    // A stored id of the wrong form must be replaced and not handed out.
    sulo::WriteFile(folder / "data/device-id", sulo::AsBytes("1#2"));
    EXPECT_THAT(Device(settings).Id(), MatchesRegex("[0-9a-f]{32}"));
}

TEST_F(DeviceTest, LoopbackCountsAsANetworkButHasNoHardwareAddress) {
    Device device(settings);
    EXPECT_EQ(device.GetReachability(), Reachability::LocalNetwork);
    device.SetReachability(Reachability::None);
    EXPECT_EQ(device.GetReachability(), Reachability::None);
    // Wants upper-case hex digits with at least one that is not zero, which rules out loopback's
    // all-zero address. An empty list passes too.
    EXPECT_THAT(Device::HardwareAddresses(), testing::Each(MatchesRegex("0*[1-9A-F][0-9A-F]*")));
}

TEST_F(DeviceTest, OnlyWebAddressesReachTheBrowserAndNoShellReadsThem) {
    // Ends each argument with a bar. The result is renamed into place when complete, so the
    // waiting test cannot read half a file.
    settings.browser = Script("browser", R"(printf '%s|' "$@" >"$0.tmp" && mv "$0.tmp" "$0.seen")");
    const Device device(settings);
    for (const char* url : {"", "file:///etc/passwd", "--help", "javascript:alert(1)", "/bin/sh"}) {
        EXPECT_FALSE(device.OpenAddress(url)) << url;
    }
    EXPECT_EQ(TakeErrors().size(), 5);

    // A shell would split or expand this text; it must arrive unchanged as one argument, hence the
    // single bar at the end.
    const std::string url = "https://game.example/?a=$(id);b&c='`id`";
    EXPECT_TRUE(device.OpenAddress(url));
    RunUntil([&] { return fs::exists(folder / "browser.seen"); });
    EXPECT_EQ(sulo::AsText(sulo::ReadFile(folder / "browser.seen")), url + "|");

    fs::remove(settings.browser);
    EXPECT_FALSE(device.OpenAddress(url));
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(DeviceTest, ARestartQuitsAndThenRunsTheProgramWithTheSameArguments) {
    settings.programFile = Script("the game", R"(printf '%s|' "$@" >&2; exit 7)");
    settings.arguments = {"--data-dir", "my $HOME"};
    Device device(settings);
    EXPECT_FALSE(device.IsQuitRequested() || device.RestartCommand());

    device.RequestRestart();
    EXPECT_TRUE(device.IsQuitRequested());
    // On success the call does not return, so EXPECT_EXIT runs it in a child process. The script's
    // exit code and its output show that the blank and the dollar sign in the arguments survived.
    EXPECT_EXIT(device.RestartCommand()->ReplaceThisProcess(), testing::ExitedWithCode(7),
                testing::Eq("--data-dir|my $HOME|"));

    device.RequestRestart(folder / "missing");
    // With no program to start, the call does come back, by an exception in this process.
    EXPECT_THROW(device.RestartCommand()->ReplaceThisProcess(), std::system_error);
}

TEST_F(DeviceTest, LowMemoryIsAnnouncedOnce) {
    for (const bool isLow : {false, true}) {
        // No machine has 2 to the 60th bytes free, so that limit is always undercut, while one
        // byte practically never is. Twenty seconds leave time for a repeated notice, which would
        // raise the count.
        settings.lowMemoryBytes = isLow ? std::uint64_t{1} << 60 : 1;
        Device device(settings);
        int notices = 0;
        device.OnLowMemory().Add(Unowned([&] { ++notices; }));
        RunSeconds(20);
        EXPECT_EQ(notices, isLow ? 1 : 0);
    }
}

}  // namespace
}  // namespace engine
