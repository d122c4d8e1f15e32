/*
 * Runs the program update from download to installation against a loopback server and a scratch
 * working folder. StartNew prepares an updateCache folder named after the version,
 * StartDownloadFile fetches the archive, and SaveEngineCode unpacks it there.
 * OnEngineCodeUpdateFinished of the current SDK then moves the files into the working folder. Some
 * tests call SaveEngineCode directly to feed in archives without the server. The fixture replaces
 * process-wide state, namely the working folder, AppConfig and the SDK instance, so these tests
 * cannot run in parallel within one process.
 */
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "engine/support/WorldTest.h"
#include "gameCore/app/AppConfig.h"
#include "gameCore/app/EngineCodeFileUpdater.h"
#include "gameCore/app/sdk/SDKForWindows.h"
#include "gameCore/app/sdk/SDKImpl.h"
#include "gameCore/support/ArchiveBytes.h"
#include "gameCore/support/LoopbackSite.h"
#include "sulo.CoreModule/Files.h"
#include "support/TempFolder.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr auto kRunBits = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;

/// A desktop player whose working folder is a scratch folder, with the download server on loopback.
class ProgramUpdateTest : public test::WorldTest {
protected:
    // The working folder changes first because the updater and the SDK use paths relative to it.
    // The site has to be started before UpdateConfigURL can be set, since Start supplies the
    // address.
    ProgramUpdateTest() {
        fs::current_path(work.Path());
        AppConfig::Instance() = {};
        site.server.Get(R"(/files/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
            // Counted before the lookup, so requests answered with 404 count as well. The handler
            // runs on the server's thread, hence the atomic counter. The published map has no lock
            // and must be filled before a download starts.
            ++served;
            const auto file = published.find(request.matches[1]);
            if (file == published.end()) {
                response.status = 404;
                return;
            }
            response.set_content(std::string(sulo::AsText(file->second)), "application/octet-stream");
        });
        AppConfig::Instance().UpdateConfigURL = site.Start() + "/files/";
        SDK::SDKImpl::InitInstance(std::make_unique<SDK::SDKForWindows>());
    }

    // Restores the working folder before the members are destroyed. Otherwise the scratch folder
    // would be removed while it is still the process's current folder, which Windows refuses.
    ~ProgramUpdateTest() override {
        SDK::SDKImpl::ClearInstance();
        AppConfig::Instance() = {};
        fs::current_path(mStartFolder);
    }

    // The permissions are added to those the new file already has. The default of none leaves them
    // alone.
    void Write(const fs::path& name, std::string_view content, fs::perms perms = fs::perms::none) const {
        sulo::WriteFile(work / name, sulo::AsBytes(content));
        if (perms != fs::perms::none) fs::permissions(work / name, perms, fs::perm_options::add);
    }

    std::string Read(const fs::path& name) const { return std::string(sulo::AsText(sulo::ReadFile(work / name))); }

    bool IsRunnable(const fs::path& name) const {
        return (fs::status(work / name).permissions() & fs::perms::owner_exec) != fs::perms::none;
    }

    /// Downloads and unpacks the version, as the updater drives it.
    EngineCodeFileUpdater& Download(const std::string& version) {
        EngineCodeFileUpdater& updater = EngineCodeFileUpdater::StartNew(version);
        updater.StartDownloadFile();
        // A second call while the download is running must not send another request. The test of
        // the full update relies on this when it expects served to be 1.
        updater.StartDownloadFile();
        RunUntil([&] { return updater.IsFinished() || updater.Error(); });
        return updater;
    }

    // Initialised before the constructor's body runs, so it holds the folder from before the
    // switch to the scratch folder.
    fs::path mStartFolder = fs::current_path();
    test::TempFolder work;
    engine::Device device{{.platform = engine::Platform::Windows, .dataFolder = work / "data"}};
    engine::Http http;
    test::LoopbackSite site;
    std::map<std::string, sulo::Bytes> published;
    std::atomic<int> served = 0;
};

TEST_F(ProgramUpdateTest, AnUpdateIsDownloadedUnpackedAndMovedIntoTheWorkingFolder) {
    // Sets up what an update can meet: a program that may be run, a backup from an earlier update,
    // a file to overwrite, and remains of an earlier attempt in the same cache folder.
    Write("davo", "old program", kRunBits);
    Write("davo.old", "older program");
    Write("readme.txt", "old notes");
    Write("updateCache1.0.2/stale/leftover.txt", "from an earlier attempt");
    // The backslashes in one entry name must become folders, so that data\maps\town.json ends up
    // as data/maps/town.json. The empty entry checks that a file without content is still created.
    published["1.0.2/pc.bin"] = test::ArchiveBytes({{"davo", "new program"},
                                                    {"readme.txt", "new notes"},
                                                    {"lib/plugins/libfx.so", "library"},
                                                    {"data\\maps\\town.json", "{}"},
                                                    {"empty", ""}});

    EngineCodeFileUpdater& updater = Download("1.0.2");
    EXPECT_EQ(updater.DownloadEngineCodeFileUrl(), AppConfig::Instance().UpdateConfigURL + "1.0.2/pc.bin");
    EXPECT_EQ(updater.EngineCodeFileSaveDirectory(), work / "updateCache1.0.2");
    ASSERT_TRUE(updater.IsFinished()) << updater.Error().value_or("");
    EXPECT_EQ(served, 1);
    EXPECT_FLOAT_EQ(updater.Progress(), 1);
    // The remains of the earlier attempt are gone, so they cannot be installed along with the new
    // files. The pc folder used for the download is gone as well.
    EXPECT_FALSE(fs::exists(work / "updateCache1.0.2/stale"));
    EXPECT_FALSE(fs::exists(work / "updateCache1.0.2/pc"));
    EXPECT_EQ(Read("updateCache1.0.2/data/maps/town.json"), "{}");

    // Each replaced file is first kept under its name with .old added. For davo this overwrites
    // the older backup, so backups do not pile up as davo.old.old.
    SDK::SDKImpl::Instance()->OnEngineCodeUpdateFinished("1.0.2");
    EXPECT_EQ(Read("davo"), "new program");
    // The archive was built from names and contents alone, so the update code has to see to it
    // that the new program can be run.
    EXPECT_TRUE(IsRunnable("davo"));
    EXPECT_EQ(Read("davo.old"), "old program");
    EXPECT_TRUE(IsRunnable("davo.old"));
    EXPECT_FALSE(fs::exists(work / "davo.old.old"));
    EXPECT_EQ(Read("readme.txt"), "new notes");
    EXPECT_EQ(Read("readme.txt.old"), "old notes");
    EXPECT_EQ(Read("lib/plugins/libfx.so"), "library");
    EXPECT_EQ(Read("data/maps/town.json"), "{}");
    EXPECT_EQ(fs::file_size(work / "empty"), 0U);
    // Files are moved out of the cache folder, not copied.
    EXPECT_FALSE(fs::exists(work / "updateCache1.0.2/davo"));
}

TEST_F(ProgramUpdateTest, AFailedInstallPutsTheEarlierFilesBackAndSaysSo) {
    Write("davo", "old program", kRunBits);
    // A file where the update wants a folder: the library cannot be moved, after the program has been.
    Write("lib", "not a folder");
    published["1.0.2/pc.bin"] = test::ArchiveBytes({{"davo", "new program"}, {"lib/libfx.so", "library"}});
    ASSERT_TRUE(Download("1.0.2").IsFinished());

    // Stays empty if nothing is thrown, and the check of its beginning then fails.
    std::string message;
    try {
        SDK::SDKImpl::Instance()->OnEngineCodeUpdateFinished("1.0.2");
    } catch (const std::exception& error) {
        message = error.what();
    }
    EXPECT_THAT(message, StartsWith("The update could not be installed, and the earlier files are back in place"));
    EXPECT_EQ(Read("davo"), "old program");
    EXPECT_TRUE(IsRunnable("davo"));
    // Undoing the install goes both ways: the backup returns to its old name with its run
    // permission, and the new program returns to the cache folder.
    EXPECT_FALSE(fs::exists(work / "davo.old"));
    EXPECT_EQ(Read("lib"), "not a folder");
    EXPECT_EQ(Read("updateCache1.0.2/davo"), "new program");
}

TEST_F(ProgramUpdateTest, EntriesThatLeaveTheFolderAreRefused) {
    const fs::path outside = work / "outside";
    fs::create_directories(outside);
    // The names cover parent steps, absolute paths, backslashes as separators, a drive prefix, a
    // name ending in a separator, and a path through a link. For example, a/../../escape.txt goes
    // into a, back to the cache folder and then up into the working folder.
    for (const std::string name : {"../escape.txt", "/escape.txt", "a/../../escape.txt", "..\\escape.txt",
                                   "sub\\..\\..\\escape.txt", "C:escape.txt", "sub/", "link/escape.txt"}) {
        EngineCodeFileUpdater& updater = EngineCodeFileUpdater::StartNew("1.0.2");
        // The link is made after StartNew because the cache folder must exist by then. Making it
        // again in each round works only because StartNew clears what the last round left, as
        // creating a link fails where one exists.
        fs::create_directory_symlink(outside, updater.EngineCodeFileSaveDirectory() / "link");
        updater.SaveEngineCode(test::ArchiveBytes({{"first.txt", "fine"}, {name, "escaped"}}));
        EXPECT_FALSE(updater.IsFinished()) << name;
        EXPECT_THAT(updater.Error().value_or(""), HasSubstr("cannot be unpacked")) << name;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(name))) << name;
        EXPECT_FALSE(fs::exists(work / "escape.txt")) << name;
        EXPECT_FALSE(fs::exists(work.Path().parent_path() / "escape.txt")) << name;
        EXPECT_FALSE(fs::exists(outside / "escape.txt")) << name;
        updater.GetNode().Destroy();
    }
    EXPECT_EQ(served, 0);
}

TEST_F(ProgramUpdateTest, AnUpdateThatUnpacksIntoTooMuchIsRefusedBeforeAnythingIsWritten) {
    constexpr std::uint32_t kMiB = 1U << 20;
    // The first archive has one entry of 1536 MiB. The second has none above 200 MiB but adds up
    // to just over 600 MiB, so the total must be checked and not only each entry. The sizes still
    // fit in 32 bits, as 1536 MiB is 1610612736.
    const std::vector<std::pair<std::string, std::uint32_t>> bombs[] = {
        {{"first.txt", 1}, {"davo", 1536 * kMiB}},
        {{"first.txt", 1}, {"a", 200 * kMiB}, {"b", 200 * kMiB}, {"c", 200 * kMiB}},
    };
    for (const auto& entries : bombs) {
        EngineCodeFileUpdater& updater = EngineCodeFileUpdater::StartNew("1.0.2");
        updater.SaveEngineCode(test::ArchiveClaiming(entries));
        EXPECT_FALSE(updater.IsFinished());
        EXPECT_THAT(updater.Error().value_or(""),
                    testing::AllOf(HasSubstr("cannot be unpacked"), HasSubstr("of at most")));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("refused")));
        // The one-byte first.txt would be here if sizes were checked while unpacking. An empty
        // folder shows that all entries are checked before the first write.
        EXPECT_TRUE(fs::is_empty(updater.EngineCodeFileSaveDirectory()));
        updater.GetNode().Destroy();
    }
}

TEST_F(ProgramUpdateTest, FailuresAreMessages) {
    // Nothing published: the server answers 404.
    EngineCodeFileUpdater& missing = Download("1.0.3");
    EXPECT_FALSE(missing.IsFinished());
    EXPECT_THAT(missing.Error().value_or(""), HasSubstr("404"));

    EngineCodeFileUpdater& damaged = EngineCodeFileUpdater::StartNew("1.0.3");
    damaged.SaveEngineCode(sulo::AsBytes("\x10\x00garbage"));
    EXPECT_THAT(damaged.Error().value_or(""), StartsWith("The program update cannot be unpacked: "));

    // The version becomes part of a folder name and of the address, so text with path steps has to
    // be refused before it is used.
    EngineCodeFileUpdater& notAVersion = EngineCodeFileUpdater::StartNew("../..");
    notAVersion.StartDownloadFile();
    EXPECT_THAT(notAVersion.Error().value_or(""), HasSubstr("is no version"));
    // Discards the errors reported so far, so that the check further down sees only the one about
    // plain HTTP.
    TakeErrors();

    AppConfig::Instance().UpdateConfigURL = "http://updates.example/";
    EngineCodeFileUpdater& plain = EngineCodeFileUpdater::StartNew("1.0.3");
    plain.StartDownloadFile();
    EXPECT_THAT(plain.Error().value_or(""), HasSubstr("plain HTTP is not allowed"));
    EXPECT_EQ(plain.Progress(), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("plain HTTP is not allowed")));

    AppConfig::Instance().AllowPlainHttp = true;
    EXPECT_EQ(EngineCodeFileUpdater::StartNew("1.0.3").Error(), std::nullopt);
    // The single request is the one answered with 404. The refused version and the refused address
    // never reached the server.
    EXPECT_EQ(served, 1);
}

TEST_F(ProgramUpdateTest, TheDesktopPlayerUpdatesAndRestartsWhereItRuns) {
    auto& windows = *SDK::SDKImpl::Instance();
    EXPECT_EQ(windows.GetEngineCodeUpdateFilePath("2.0"), work / "updateCache2.0/pc");
    // Asking for the path also creates the folder. A version that fails the check gets no path and
    // reports an error.
    EXPECT_TRUE(fs::is_directory(work / "updateCache2.0/pc"));
    EXPECT_EQ(windows.GetEngineCodeUpdateFilePath("2.0/../.."), std::nullopt);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("which is no version")));

    // A file where the program's name is, on this player, is what a restart starts.
    Write("davo.exe", "", kRunBits);
    SDK::SDKForWindows player;
    EXPECT_EQ(player.ExeFileName(), work / "davo.exe");
    player.RestartApp();
    // RestartApp leaves its command with the device, where the test can read it without a program
    // being started.
    ASSERT_TRUE(device.RestartCommand());
    EXPECT_EQ(device.RestartCommand()->program, work / "davo.exe");

    // An unpacked update holds no links, so one that is there stops the install.
    Write("secret.txt", "mine");
    fs::create_directories(work / "updateCache3.0");
    fs::create_symlink(work / "secret.txt", work / "updateCache3.0/readme.txt");
    EXPECT_THROW(windows.OnEngineCodeUpdateFinished("3.0"), std::exception);
    EXPECT_FALSE(fs::exists(work / "readme.txt"));
    EXPECT_EQ(Read("secret.txt"), "mine");

    SDK::SDKForDefault fallback;
    EXPECT_EQ(fallback.GetEngineCodeUpdateFilePath("2.0"), std::nullopt);
}

}  // namespace
}  // namespace game
