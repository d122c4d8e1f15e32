/*
 * Runs the start-up updater and the background downloader against a loopback server whose files
 * Publish lays out. The updater fetches the version data, then the manifest if the stored one does
 * not fit the checksum, then the bundle files that are neither shipped nor saved; before that last
 * step a confirm action can choose the basis only. What is then left goes to the background
 * downloader, which is gone once nothing is missing. Files are named by the hash of their bytes,
 * so a changed bundle gets a new name and an unchanged one is found in place.
 */
#include "engine/platform/Http.h"
#include "gameBase/ABBackgroundUpdater.h"
#include "gameBase/ABConfigPath.h"
#include "gameBase/ABFileSetting.h"
#include "gameBase/ABManager.h"
#include "gameBase/ABUpdater.h"
#include "gameBase/BundleShelf.h"
#include "gameBase/DownloadSite.h"
#include "sulo.CoreModule/Files.h"

namespace gamebase {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Step = ABUpdater::DownloadStep;

// Names both the folder under ab/ and, within it, the manifest bundle's file, so the manifest lies
// at ab/android/android.
constexpr std::string_view kPlatform = "android";
constexpr std::string_view kServerFolder = "ab/android/";
/// Short, so that a server that stops sending fails the test's download soon.
constexpr double kStallTimeout = 0.25;
/// Shipped in the package, and so never fetched while it is unchanged.
const std::string kShipped = "static/gamestatic";

/// A game on a device and its download server, over loopback.
class ABUpdaterTest : public BundleShelf {
protected:
    ABUpdaterTest() {
        Publish({{"audio/click", "click"},
                 {"scenes/cave", "cave"},
                 {"scenes/town", "town"},
                 {kShipped, "static"},
                 {"ui/appgui", "appgui"}});
        Ship({kShipped});
        // Taken now, because a later Publish may give the bundle a new file name while the package
        // keeps the old one.
        shippedFile = fileOf.at(kShipped);
    }

    // The setting is a singleton and would carry this test's version data and nonessential list
    // into the next test.
    ~ABUpdaterTest() override { ABFileSetting::Instance().Clear(); }

    /// Builds the bundles, the manifest bundle and the version data, and lays them out as the packer does.
    void Publish(const std::map<std::string, std::string>& contents) {
        std::vector<std::string> names;
        std::map<std::string, std::int32_t, std::less<>> sizes;
        for (const auto& [bundle, content] : contents) {
            // Even, so that half a file is half its progress.
            const std::string text = content + std::string(1000, '.');
            Define(bundle, {}, {Text("text", text)});
            // Parity depends on the built bundle, not on the text, so it is checked after the
            // first Define; a second one with one more character then replaces it.
            if (BytesOf(bundle).size() % 2 != 0) Define(bundle, {}, {Text("text", text + '.')});
            const sulo::Bytes bytes = BytesOf(bundle);
            const std::string hash = engine::Manifest::HashOf(bytes);
            sulo::WriteFile(ServerPath(hash), bytes);
            sizes[hash] = static_cast<std::int32_t>(bytes.size());
            fileOf[bundle] = hash;
            names.push_back(bundle);
        }
        // The order is fixed by what names what: the manifest needs the list of bundles, and the
        // version data needs the manifest's checksum and the sizes, so it is written last.
        const sulo::Bytes manifestBundle = ManifestBundleOf(names);
        manifestChecksum = engine::Manifest::HashOf(manifestBundle);
        sulo::WriteFile(ServerPath(std::string(kPlatform)), manifestBundle);
        sulo::WriteFile(ServerPath("ver"), ABFileSetting::MakeVersionData(manifestChecksum, sizes));
    }

    std::filesystem::path ServerPath(const std::string& name) const { return folder / "server" / kServerFolder / name; }
    std::filesystem::path SavePath(const std::string& name) const { return saveDir / name; }
    static std::string OnServer(const std::string& name) { return std::string(kServerFolder) + name; }
    std::string FileOnServer(const std::string& bundle) const { return OnServer(fileOf.at(bundle)); }

    /// A new run of the game: what the start-up does before it makes the updater.
    void StartGame() {
        // Ends the previous run. The updater it had belongs to the cleared world, so a test must
        // be done with that reference before it starts the next run.
        world.Clear();
        ABFileSetting::Instance().Clear();
        // Marks the two scenes as files that may wait; the other bundles form the basis.
        ABFileSetting::Instance().LoadNonessentialConfig("scenes/cave\nscenes/town\n");
        ABConfigPath::Init(saveDir, std::string(kPlatform), std::string(kPlatform));
        ABManager::Instance().TryInitLoader();
    }

    ABUpdater& StartUpdater(engine::Callback<void()> confirm = {}) {
        StartGame();
        auto& updater = AddRoot("updater").AddComponent<ABUpdater>();
        // Init starts the update, so the timeout has to be in place before it.
        updater.SetStallTimeout(kStallTimeout);
        updater.Init(site.Root(), std::move(confirm));
        return updater;
    }

    void RunToEnd(const ABUpdater& updater) {
        // Failure ends the run too, so callers check which of the two it was.
        RunUntil([&] { return updater.IsError() || updater.IsFinised(); });
    }

    /// A new run whose updater fetches everything that is missing.
    void Update() {
        const ABUpdater& updater = StartUpdater();
        RunToEnd(updater);
        ASSERT_TRUE(updater.IsFinised()) << updater.errorInfo();
    }

    /// In the save folder with the server's bytes, or shipped unchanged.
    bool IsSaved(const std::string& bundle) const {
        // Being shipped counts only while the published name is still the one in the package.
        // After a change the file has to be in the save folder like the rest.
        if (bundle == kShipped && fileOf.at(bundle) == shippedFile) return true;
        const auto path = SavePath(fileOf.at(bundle));
        return std::filesystem::exists(path) && sulo::ReadFile(path) == sulo::ReadFile(ServerPath(fileOf.at(bundle)));
    }

    std::int64_t SizeOf(const std::string& bundle) const {
        return static_cast<std::int64_t>(std::filesystem::file_size(ServerPath(fileOf.at(bundle))));
    }

    // A copy, since StartGame passes it back to ABConfigPath and one test resets those paths.
    const std::filesystem::path saveDir = *ABConfigPath::SaveDir();
    engine::Http http;
    DownloadSite site{folder / "server"};
    std::map<std::string, std::string> fileOf;
    std::string shippedFile;
    // Also the name under which the updater keeps the manifest in the save folder.
    std::string manifestChecksum;
};

TEST_F(ABUpdaterTest, AFreshInstallFetchesEveryFileAndThenThereIsNothingToDo) {
    ABUpdater& updater = StartUpdater();
    EXPECT_EQ(updater.Step(), Step::downloadVersionStart);
    RunToEnd(updater);
    ASSERT_TRUE(updater.IsFinised()) << updater.errorInfo();

    std::int64_t total = 0;
    for (const auto& [bundle, file] : fileOf) {
        EXPECT_TRUE(IsSaved(bundle)) << bundle;
        const bool isShipped = bundle == kShipped;
        EXPECT_EQ(site.Served(OnServer(file)), isShipped ? 0 : 1) << bundle;
        if (!isShipped) total += SizeOf(bundle);
    }
    EXPECT_EQ(updater.needDownloadTotalBytes(), total);
    EXPECT_EQ(updater.needDownloadBytes(), total);
    EXPECT_EQ(updater.downloadedBytes(), total);
    EXPECT_EQ(sulo::ReadFile(SavePath(manifestChecksum)), sulo::ReadFile(ServerPath(std::string(kPlatform))));
    EXPECT_EQ(ABBackgroundUpdater::Instance(), nullptr);

    // The next start fetches only the version data: the manifest is kept under its checksum.
    const int served = site.ServedInAll();
    bool isAsked = false;
    const ABUpdater& again = StartUpdater(engine::Unowned([&] { isAsked = true; }));
    RunToEnd(again);
    EXPECT_TRUE(again.IsFinised()) << again.errorInfo();
    // With nothing to fetch, the confirm action is passed over.
    EXPECT_FALSE(isAsked);
    EXPECT_EQ(site.ServedInAll(), served + 1);
    EXPECT_EQ(again.needDownloadTotalBytes(), 0);
    EXPECT_EQ(ABBackgroundUpdater::Instance(), nullptr);
    for (const auto& entry : std::filesystem::directory_iterator(saveDir)) {
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
    }
}

TEST_F(ABUpdaterTest, OneChangedBundleIsAllThatIsFetched) {
    Update();
    // Four contents are repeated to the letter, which keeps their hashes and so their file names;
    // static/gamestatic is the one that differs.
    Publish({{"audio/click", "click"},
             {"scenes/cave", "cave"},
             {"scenes/town", "town"},
             {kShipped, "static 2"},
             {"ui/appgui", "appgui"}});
    ASSERT_NE(fileOf.at(kShipped), shippedFile);
    const int served = site.ServedInAll();

    const ABUpdater& updater = StartUpdater();
    RunToEnd(updater);
    ASSERT_TRUE(updater.IsFinised()) << updater.errorInfo();
    EXPECT_THAT(updater.needDownloadTotalABFiles(), ElementsAre(fileOf.at(kShipped)));
    EXPECT_EQ(updater.needDownloadTotalBytes(), SizeOf(kShipped));
    // The version data, the new manifest and the one bundle, which now comes from the save folder.
    EXPECT_EQ(site.ServedInAll(), served + 3);
    EXPECT_TRUE(IsSaved(kShipped));
    EXPECT_EQ(ABManager::Instance().loader().GetABFilePath(kShipped), SavePath(fileOf.at(kShipped)));
}

TEST_F(ABUpdaterTest, TheConfirmActionMayFetchTheBasisOnlyAndLeaveTheRestToTheBackground) {
    // Declared ahead of the call because the action refers to it. The action runs in a later
    // frame, when the assignment below has been done.
    engine::Ref<ABUpdater> updater;
    int asked = 0;
    updater = &StartUpdater(engine::Unowned([&] {
        ++asked;
        EXPECT_EQ(updater->Step(), Step::confirmWait);
        // The shipped bundle is not missing and so adds nothing to the basis to fetch.
        EXPECT_EQ(updater->needDownloadBasisBytes(), SizeOf("audio/click") + SizeOf("ui/appgui"));
        EXPECT_EQ(updater->needDownloadTotalBytes(),
                  updater->needDownloadBasisBytes() + SizeOf("scenes/cave") + SizeOf("scenes/town"));
        updater->StartDownloading(true);
    }));
    RunToEnd(*updater);
    ASSERT_TRUE(updater->IsFinised()) << updater->errorInfo();
    EXPECT_EQ(asked, 1);
    // The updater lists file names, that is hashes, though in the order of the bundle names; the
    // background downloader below lists the bundle names themselves.
    EXPECT_THAT(updater->needDownloadBasisABFiles(), ElementsAre(fileOf.at("audio/click"), fileOf.at("ui/appgui")));
    EXPECT_EQ(updater->needDownloadBytes(), updater->needDownloadBasisBytes());
    EXPECT_TRUE(IsSaved("audio/click") && IsSaved("ui/appgui"));
    EXPECT_FALSE(IsSaved("scenes/cave") || IsSaved("scenes/town"));

    ABBackgroundUpdater* background = ABBackgroundUpdater::Instance();
    ASSERT_NE(background, nullptr);
    EXPECT_THAT(background->waitDownloadList(), ElementsAre("scenes/cave", "scenes/town"));
    background->EnableAutoDownload();
    // The downloader goes away when its list is done, so a null instance is the sign that both
    // scenes have come.
    RunUntil([] { return ABBackgroundUpdater::Instance() == nullptr; });
    EXPECT_TRUE(IsSaved("scenes/cave") && IsSaved("scenes/town"));
}

// The names are bundle names or, for the version data and the manifest, names on the server. The
// fault is set on all of them, and the error is a part of the expected message.
struct FailureCase {
    std::vector<std::string> files;
    Fault fault;
    std::string error;
};

TEST_F(ABUpdaterTest, AFailureEndsTheUpdateAndTheNextStartSucceeds) {
    const std::string manifest(kPlatform);
    // Bundle failures end in a count of failed files, not in the reason, so the five cases with
    // one bundle expect the same text.
    const std::string oneFailed = "有1个文件下载失败,请重启客户端尝试下载!";
    const std::vector<FailureCase> cases{
        {{"ver"}, Fault::Missing, "download version file failed! error = "},
        {{"ver"}, Fault::Hold, "download version file failed! error = "},
        {{"ver"}, Fault::Short, "version file is damaged"},
        {{manifest}, Fault::CutOff, "download manifest file failed! error = "},
        {{manifest}, Fault::Hold, "download manifest file failed! error = "},
        {{manifest}, Fault::WrongBytes, "manifest file is damaged"},
        {{"ui/appgui"}, Fault::Missing, oneFailed},
        {{"ui/appgui"}, Fault::CutOff, oneFailed},
        {{"ui/appgui"}, Fault::Hold, oneFailed},
        {{"ui/appgui"}, Fault::WrongBytes, oneFailed},
        {{"ui/appgui"}, Fault::Short, oneFailed},
        {{"scenes/town", "ui/appgui"}, Fault::Missing, "有2个文件下载失败,请重启客户端尝试下载!"},
    };
    for (const FailureCase& failure : cases) {
        SCOPED_TRACE(failure.files.front() + ", " + std::string(ToString(failure.fault)));
        // Each case needs an empty save folder, or files saved by the case before would not be
        // fetched.
        std::filesystem::remove_all(saveDir);
        for (const std::string& file : failure.files) {
            // The map knows the bundles; ver and the manifest are not in it and are taken as
            // server names.
            site.SetFault(fileOf.contains(file) ? FileOnServer(file) : OnServer(file), failure.fault);
        }

        const ABUpdater& updater = StartUpdater();
        RunToEnd(updater);
        EXPECT_TRUE(updater.IsError());
        EXPECT_THAT(updater.errorInfo(), HasSubstr(failure.error));
        // Nothing that failed is ever in place.
        for (const std::string& file : failure.files) {
            const auto path = SavePath(fileOf.contains(file) ? fileOf.at(file) : manifestChecksum);
            if (file != "ver") {
                EXPECT_FALSE(std::filesystem::exists(path)) << file;
            }
        }

        // What came whole before the failure stays, and is not fetched again.
        site.ClearFaults();
        std::map<std::string, int> expected;
        for (const auto& [bundle, file] : fileOf) {
            // The site's counts run on from case to case, so the expectation is the count so far
            // plus 1 for a file that is not in place. It must be taken before Update changes both.
            expected[bundle] = site.Served(OnServer(file)) + (IsSaved(bundle) ? 0 : 1);
        }
        Update();
        for (const auto& [bundle, file] : fileOf) {
            EXPECT_TRUE(IsSaved(bundle)) << bundle;
            EXPECT_EQ(site.Served(OnServer(file)), expected[bundle]) << bundle;
        }
    }
}

TEST_F(ABUpdaterTest, TwoFilesComeAtATimeAndTheirBytesShowAsTheyCome) {
    // A held file sends half its bytes and then stops, which shows how many downloads are open at
    // once.
    for (const auto& [bundle, file] : fileOf) site.SetFault(OnServer(file), Fault::Hold);
    const auto servedBundles = [&] {
        int served = 0;
        for (const auto& [bundle, file] : fileOf) served += site.Served(OnServer(file));
        return served;
    };
    const ABUpdater& updater = StartUpdater();
    // Each of the two has sent half of itself: the first two in order of name.
    RunUntil([&] { return updater.downloadedBytes() == (SizeOf("audio/click") + SizeOf("scenes/cave")) / 2; });
    EXPECT_TRUE(updater.IsDownloadingUpdates());
    EXPECT_EQ(updater.needDownloadBytes(), updater.needDownloadTotalBytes());
    RunFrames(10);
    EXPECT_EQ(servedBundles(), 2);

    site.ClearFaults();
    RunToEnd(updater);
    EXPECT_TRUE(updater.IsFinised()) << updater.errorInfo();
    // Four is the five bundles less the shipped one, so the two held downloads went on and were
    // not asked for again.
    EXPECT_EQ(servedBundles(), 4);
    EXPECT_EQ(updater.downloadedBytes(), updater.needDownloadTotalBytes());
}

TEST_F(ABUpdaterTest, AFileThatCannotBeMovedIntoPlaceIsAFailure) {
    // A folder that is not empty stands under the file's own name, so the bytes can arrive but the
    // move onto it fails.
    std::filesystem::create_directories(SavePath(fileOf.at("ui/appgui")) / "in the way");
    const ABUpdater& updater = StartUpdater();
    RunToEnd(updater);
    EXPECT_TRUE(updater.IsError());
    EXPECT_EQ(updater.errorInfo(), "有1个文件下载失败,请重启客户端尝试下载!");

    std::filesystem::remove_all(SavePath(fileOf.at("ui/appgui")));
    Update();
    EXPECT_TRUE(IsSaved("ui/appgui"));
}

TEST_F(ABUpdaterTest, WithoutTheBundlePathsItFailsAtOnce) {
    // StartUpdater is not used here, as it would set the paths again. Init finds them unset and
    // fails before a frame has run, and the frames after it show that no request follows.
    ABConfigPath::Reset();
    auto& updater = AddRoot("updater").AddComponent<ABUpdater>();
    updater.Init(site.Root());
    EXPECT_TRUE(updater.IsError());
    RunFrames(2);
    EXPECT_EQ(site.ServedInAll(), 0);
}

TEST_F(ABUpdaterTest, ADamagedStoredManifestIsFetchedAgain) {
    Update();
    // The name still holds the right checksum, so the damage can be found only by reading the
    // content.
    sulo::WriteFile(SavePath(manifestChecksum), sulo::AsBytes("damaged"));
    const int served = site.Served(OnServer(std::string(kPlatform)));

    Update();
    EXPECT_EQ(site.Served(OnServer(std::string(kPlatform))), served + 1);
    EXPECT_EQ(sulo::ReadFile(SavePath(manifestChecksum)), sulo::ReadFile(ServerPath(std::string(kPlatform))));
}

TEST_F(ABUpdaterTest, AManifestThatIsNotTheOneItsChecksumNamesIsNeitherUsedNorKept) {
    Update();
    // Intact, but its checksum is not the one that the newer version data names, so finding that a
    // manifest can be read is not enough to accept it.
    const sulo::Bytes older = sulo::ReadFile(ServerPath(std::string(kPlatform)));
    Publish({{"audio/click", "click"},
             {"scenes/cave", "cave"},
             {"scenes/town", "town"},
             {kShipped, "static 2"},
             {"ui/appgui", "appgui"}});
    const sulo::Bytes newer = sulo::ReadFile(ServerPath(std::string(kPlatform)));
    // A cache in front of the server still serves the older manifest beside the newer version data.
    sulo::WriteFile(ServerPath(std::string(kPlatform)), older);

    const ABUpdater& stale = StartUpdater();
    RunToEnd(stale);
    EXPECT_TRUE(stale.IsError());
    EXPECT_THAT(stale.errorInfo(), HasSubstr("manifest file is damaged"));
    EXPECT_FALSE(std::filesystem::exists(SavePath(manifestChecksum)));

    // A stored one that is not what its name says is fetched again.
    sulo::WriteFile(SavePath(manifestChecksum), older);
    sulo::WriteFile(ServerPath(std::string(kPlatform)), newer);
    Update();
    EXPECT_EQ(sulo::ReadFile(SavePath(manifestChecksum)), newer);
    EXPECT_TRUE(IsSaved(kShipped));
}

/// After an update that fetched only the basis, which leaves both scenes to the background.
class ABBackgroundUpdaterTest : public ABUpdaterTest {
protected:
    ABBackgroundUpdater& UpdateBasis() {
        engine::Ref<ABUpdater> updater;
        updater = &StartUpdater(engine::Unowned([&updater] { updater->StartDownloading(true); }));
        RunToEnd(*updater);
        EXPECT_TRUE(updater->IsFinised()) << updater->errorInfo();
        // A fatal assertion returns without a value and cannot be used where a reference is
        // returned, so the absence is thrown.
        if (!ABBackgroundUpdater::Instance()) throw std::runtime_error("no background downloader");
        return *ABBackgroundUpdater::Instance();
    }
};

TEST_F(ABBackgroundUpdaterTest, ItIsMadeOnceAndOnlyForMissingFiles) {
    Update();
    EXPECT_FALSE(ABBackgroundUpdater::TryInitInstance(site.Root(), saveDir));
    EXPECT_EQ(ABBackgroundUpdater::Instance(), nullptr);

    std::filesystem::remove(SavePath(fileOf.at("scenes/town")));
    EXPECT_FALSE(ABBackgroundUpdater::TryInitInstance("", saveDir));
    EXPECT_TRUE(ABBackgroundUpdater::TryInitInstance(site.Root(), saveDir));
    // Refused because one exists already; its list stays as it was.
    EXPECT_FALSE(ABBackgroundUpdater::TryInitInstance(site.Root(), saveDir));
    EXPECT_THAT(ABBackgroundUpdater::Instance()->waitDownloadList(), ElementsAre("scenes/town"));
    // Without automatic mode it waits to be asked.
    RunFrames(10);
    EXPECT_THAT(ABBackgroundUpdater::Instance()->waitDownloadList(), ElementsAre("scenes/town"));
}

TEST_F(ABBackgroundUpdaterTest, AnImmediateDownloadShowsItsProgressAndHoldsBackTheAutomaticOnes) {
    ABBackgroundUpdater& background = UpdateBasis();
    site.SetFault(FileOnServer("scenes/town"), Fault::Hold);
    // Asked for twice but served once, as the count below shows.
    background.StartDownloadImmediately("scenes/town");
    background.StartDownloadImmediately("scenes/town");
    background.EnableAutoDownload();
    // The held file stops at half its bytes, which is exactly 50 percent because Publish makes the
    // sizes even.
    RunUntil([&] { return background.GetDownloadingProgress("scenes/town") == 50; });
    EXPECT_EQ(background.GetDownloadingProgress("scenes/cave"), 0);
    EXPECT_EQ(background.GetDownloadingProgress("ui/appgui"), 100);
    EXPECT_EQ(site.Served(FileOnServer("scenes/town")), 1);
    // Automatic mode is on, yet the other scene is not requested while the immediate download is
    // under way.
    EXPECT_EQ(site.Served(FileOnServer("scenes/cave")), 0);

    site.ClearFaults();
    RunUntil([&] { return IsSaved("scenes/town"); });
    EXPECT_EQ(background.GetDownloadingProgress("scenes/town"), 100);
    RunUntil([] { return ABBackgroundUpdater::Instance() == nullptr; });
    EXPECT_TRUE(IsSaved("scenes/cave"));
    EXPECT_EQ(site.Served(FileOnServer("scenes/town")), 1);
}

TEST_F(ABBackgroundUpdaterTest, AFailedDownloadIsSeenAndCanBeRetried) {
    ABBackgroundUpdater& background = UpdateBasis();
    site.SetFault(FileOnServer("scenes/town"), Fault::WrongBytes);
    background.EnableAutoDownload();
    RunUntil([&] { return background.IsDownloadFailed("scenes/town"); });
    // The download ran to its end, hence 100, but the bytes are not what the name promises, so the
    // file is not put in place. Progress alone does not mean that a bundle can be used.
    EXPECT_EQ(background.GetDownloadingProgress("scenes/town"), 100);
    EXPECT_FALSE(ABManager::Instance().ExistABFile("scenes/town"));

    // The rest goes on, and the downloader stays for the failed one.
    RunUntil([&] { return IsSaved("scenes/cave"); });
    RunFrames(10);
    ASSERT_EQ(ABBackgroundUpdater::Instance(), &background);

    site.ClearFaults();
    // Takes the failed mark off at once, before the new download has run.
    background.RetryDownload("scenes/town");
    EXPECT_FALSE(background.IsDownloadFailed("scenes/town"));
    RunUntil([] { return ABBackgroundUpdater::Instance() == nullptr; });
    EXPECT_TRUE(IsSaved("scenes/town"));
    EXPECT_TRUE(ABManager::Instance().ExistABFile("scenes/town"));
}

}  // namespace
}  // namespace gamebase
