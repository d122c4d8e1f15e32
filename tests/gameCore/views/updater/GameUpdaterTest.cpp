/*
 * Runs the updater from its first frame to the start of the game or to a closing dialog, against
 * account and download servers on loopback. The updater asks for a version, then for the
 * configuration's checksum, then for the archive, which it keeps in the data folder under that
 * checksum. A test changes the prepared replies, builds a scene, runs it, and then looks at the
 * status, the dialog, the request counts and the cached file. Replies have to be arranged before
 * the scene runs. Texts, SDK and configuration are process-wide, so the fixture resets them around
 * each test.
 */
#include <atomic>
#include <mutex>

#include <gmock/gmock.h>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/BundleWriter.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "engine/support/WorldTest.h"
#include "gameCore/app/AccountEncrypt.h"
#include "gameCore/app/AppConfig.h"
#include "gameCore/app/ConfigsLoader.h"
#include "gameCore/app/CustomServerlistData.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/app/sdk/SDKForDefault.h"
#include "gameCore/app/sdk/SDKImpl.h"
#include "gameCore/support/ArchiveBytes.h"
#include "gameCore/support/LoopbackSite.h"
#include "gameCore/ui/DefaultLoadingView.h"
#include "gameCore/ui/MessageBoxView.h"
#include "gameCore/views/updater/GameUpdater.h"
#include "sulo.CoreModule/Error.h"
#include "sulo.CoreModule/Files.h"
#include "sulo.CoreModule/Utils.h"
#include "support/TempFolder.h"

namespace game {
namespace {

namespace fs = std::filesystem;

using testing::HasSubstr;
using Status = GameUpdater::Status;

const fs::path kContent = DAVO_CONTENT_DIR;
// The updater is given a base address that ends in /files/ and adds the rest of this path itself.
// If the two differ, the checksum and archive handlers are not reached.
constexpr std::string_view kConfigFolder = "/files/davo_reks/1.0.1";

/// The texts as the starter game has them, so that a dialog can be told by what it says.
std::string TextOf(std::string_view key) {
    return *StringConfig::GetValue(key);
}

/// What one address answers, and how often it was asked.
struct Reply {
    std::string body;
    int status = 200;
    int requests = 0;
};

/// What the account and download servers answer, and what they were asked.
struct Servers {
    std::mutex mutex;
    Reply version;
    Reply checksum;
    Reply archive;
    /// The newer program that a version check may name.
    Reply program;
    // The body of the latest version check, written by AnswerWith.
    std::string versionBody;
};

/// A device with its built-in resources, the account and download servers on loopback, and a first scene with its
/// loading view, its message box and the updater.
class GameUpdaterTest : public test::WorldTest {
public:
    // Sets up a run that succeeds, so a test has to change only the one thing it is about. The
    // texts come from the real text file, because the tests recognise dialogs by them.
    GameUpdaterTest() {
        StringConfig::Clear();
        StringConfig::LoadFromFile(sulo::AsText(sulo::ReadFile(kContent / "texts/textConfig.txt")));
        SDK::SDKImpl::ClearInstance();
        SDK::SDKImpl::InitInstance(std::make_unique<SDK::SDKForDefault>());
        ConfigsLoader::Instance() = {};
        device.SetReachability(engine::Reachability::LocalNetwork);

        // The handlers refer to the replies and do not copy them, so a test may change a body or
        // status after the server has started. The routes are added before Start, which gives the
        // address that the configuration below needs.
        site.server.Put("/account", AnswerWith(servers.version));
        site.server.Get(std::string(kConfigFolder) + "/config.md5", AnswerWith(servers.checksum));
        site.server.Get(std::string(kConfigFolder) + "/config.bin", AnswerWith(servers.archive));
        site.server.Get("/files/1.0.2/pc.bin", AnswerWith(servers.program));
        const std::string root = site.Start();

        AppConfig& config = AppConfig::Instance();
        config = {};
        config.LoginAddr = root + "/account";
        config.UpdateConfigURL = root + "/files/";
        // No bundle server: the updater goes from the configuration to the game's start.
        config.UpdateABURL.clear();

        // The version check is answered in one of two ways: a server list means that the program
        // is current, a bare version such as "1.0.2" names a newer one.
        servers.version.body = std::string(sulo::AsText(sulo::ReadFile(kContent / "config/serverlist.json")));
        // Update_11 tells where the texts came from: "Almost there" is the archive's and "Built
        // in" the bundle's.
        SetArchive({{"textConfig.txt", "Update_11:Almost there\n"}, {"GAMECFG.json", R"({"trade_tax": 7})"}});
    }

    ~GameUpdaterTest() override {
        AppConfig::Instance() = {};
        ConfigsLoader::Instance() = {};
        SDK::SDKImpl::ClearInstance();
        StringConfig::Clear();
    }

    httplib::Server::Handler AnswerWith(Reply& reply) {
        return [this, &reply](const httplib::Request& request, httplib::Response& response) {
            // Requests are served on the server's own threads, so the count and the recorded body
            // are changed under the lock.
            const std::lock_guard lock(servers.mutex);
            ++reply.requests;
            // The reply is recognised by its address; only the version check has its request body
            // recorded.
            if (&reply == &servers.version) servers.versionBody = request.body;
            response.status = reply.status;
            response.set_content(reply.body, "application/octet-stream");
        };
    }

    // Replaces the archive and its checksum together, so the two match. To get a mismatch, a test
    // changes one of the bodies afterwards.
    void SetArchive(const std::vector<std::pair<std::string, std::string>>& entries) {
        const sulo::Bytes bytes = test::ArchiveBytes(entries);
        servers.archive.body.assign(bytes.begin(), bytes.end());
        servers.checksum.body = sulo::Utils::CalculateMD5(bytes);
    }

    // Worked out from the checksum reply at the time of the call, so it moves when a test changes
    // that reply. With "../preferences.json" it points outside the data folder, where the failure
    // test then expects no file.
    fs::path CachedArchive() const { return device.DataFolder() / servers.checksum.body; }

    /// A first scene; the updater starts in the next frame.
    GameUpdater& MakeScene(bool useRemoteServerList = true) {
        if (scene) scene->Destroy();
        auto& root = AddRoot("scene");
        scene = &root;
        loading = &root.AddChild("loading").AddComponent<DefaultLoadingView>();
        box = &root.AddChild("box").AddComponent<MessageBoxView>();
        auto& updater = root.AddComponent<GameUpdater>();
        updater.mLoadingView = loading.Get();
        updater.mMessageBoxView = box.Get();
        updater.UseRomoteServerList = useRemoteServerList;
        return updater;
    }

    /// Runs until the update ends or leaves the configuration; the bar stays below 100 until the game's start.
    void RunUpdate(GameUpdater& updater) {
        // A run that is offered a newer program leaves the configuration for updateEngineCode, so
        // that status ends the loop too. It may therefore return before such an update has
        // finished.
        RunUntil([&] {
            const auto status = updater.CurrentStatus();
            if (status == Status::updateConfig) {
                EXPECT_LT(loading->ShowProgressInfo().progressValue, 100);
            }
            return status == Status::exitGame || status == Status::initGame || status == Status::updateEngineCode;
        });
    }

    // Gives a placeholder text when there is no dialog, so it can be added to a failed status
    // check to show what the updater was complaining about.
    std::string Dialog() const {
        return box && box->currentShowData() ? box->currentShowData()->content : std::string("(no dialog)");
    }

    // Has to come before device and library, which are both built from paths inside it; members
    // are initialised in the order they are declared.
    test::TempFolder folder;
    engine::Device device{{.platform = engine::Platform::Android, .dataFolder = folder / "data"}};
    engine::Http http;
    engine::AssetLibrary library{BuiltIn()};
    test::LoopbackSite site;
    Servers servers;
    engine::Ref<engine::Node> scene;
    engine::Ref<DefaultLoadingView> loading;
    engine::Ref<MessageBoxView> box;

private:
    // Called while the members are still being initialised, so it may use folder but nothing
    // declared after library.
    fs::path BuiltIn() const {
        const fs::path file = folder / "builtin.bundle";
        engine::BundleWriter writer("builtin");
        writer.Add(engine::AssetKind::Text, "configs/serverlist", sulo::ReadFile(kContent / "config/serverlist.json"));
        writer.Add(engine::AssetKind::Text, "configs/textConfig", "Update_11:Built in\n");
        sulo::WriteFile(file, writer.Write());
        return file;
    }
};

TEST_F(GameUpdaterTest, AFirstStartAsksForTheServersAndKeepsTheArchiveUnderItsChecksum) {
    GameUpdater& updater = MakeScene();
    RunUpdate(updater);

    ASSERT_EQ(updater.CurrentStatus(), Status::initGame) << Dialog();
    const sulo::Bytes body = AccountEncrypt::PackCheckBody();
    // The server must have received exactly the body that PackCheckBody makes.
    EXPECT_EQ(servers.versionBody, std::string(body.begin(), body.end()));
    ASSERT_NE(CustomServerlistData::Instance(), nullptr);
    EXPECT_TRUE(CustomServerlistData::Instance()->GetServer("Ashford"));
    EXPECT_EQ(sulo::AsText(sulo::ReadFile(CachedArchive())), servers.archive.body);
    EXPECT_EQ(ConfigsLoader::Instance().configBinMD5, servers.checksum.body);
    // The archive's text has replaced the one from the text file, so the archive was not only
    // saved but also read.
    EXPECT_EQ(StringConfig::GetValue("Update_11"), "Almost there");
    EXPECT_FALSE(updater.NeedDownloadEngineCodeVersion());
}

TEST_F(GameUpdaterTest, ALaterStartUsesTheCachedArchiveAndFetchesADamagedOneAgain) {
    RunUpdate(MakeScene());
    ASSERT_EQ(servers.archive.requests, 1);

    RunUpdate(MakeScene());
    // The checksum is asked for on every start, the archive only when the cached copy will not do.
    EXPECT_EQ(servers.checksum.requests, 2);
    EXPECT_EQ(servers.archive.requests, 1);

    // The file keeps its proper name and only its content is wrong, so a second download shows
    // that the content is checked and not just the name.
    sulo::WriteFile(CachedArchive(), sulo::AsBytes("damaged"));
    GameUpdater& third = MakeScene();
    RunUpdate(third);
    EXPECT_EQ(third.CurrentStatus(), Status::initGame) << Dialog();
    EXPECT_EQ(servers.archive.requests, 2);
    EXPECT_EQ(sulo::AsText(sulo::ReadFile(CachedArchive())), servers.archive.body);
}

TEST_F(GameUpdaterTest, ANewerProgramIsFetchedInPlaceOfTheArchiveOrElseOffersTheWebSite) {
    servers.version.body = "1.0.2";
    GameUpdater& updater = MakeScene();
    RunUpdate(updater);
    EXPECT_EQ(updater.NeedDownloadEngineCodeVersion(), "1.0.2");
    // The configuration is left alone once a newer program is named.
    EXPECT_EQ(servers.checksum.requests, 0);
    // This platform installs no update itself.
    EXPECT_EQ(updater.CurrentStatus(), Status::exitGame);
    EXPECT_EQ(Dialog(), StringConfig::GetFormatValue("Update_15", "1.0.2"));
}

/// A platform that installs updates, and whose install fails.
class FailingInstall : public SDK::SDKForDefault {
public:
    explicit FailingInstall(fs::path folder) : mFolder(std::move(folder)) {}

    // Naming a path is what makes the updater download the program; the default SDK leads to the
    // dialog about the web site instead.
    std::optional<fs::path> GetEngineCodeUpdateFilePath(const std::string& /*version*/) override {
        return mFolder / "pc";
    }
    // Throws after the download is complete, so the failure lies in the install step alone.
    void OnEngineCodeUpdateFinished(const std::string& /*version*/) override {
        throw sulo::Error(sulo::ErrorKind::FileSystem, "davo could not be replaced; the earlier files are back");
    }

private:
    fs::path mFolder;
};

TEST_F(GameUpdaterTest, AFailedInstallOfTheNewerProgramEndsInADialogThatSaysSo) {
    // The replacement has to be in place before the scene is made, as the updater asks the SDK
    // while it runs.
    SDK::SDKImpl::ClearInstance();
    SDK::SDKImpl::InitInstance(std::make_unique<FailingInstall>(folder / "updateCache1.0.2"));
    const sulo::Bytes update = test::ArchiveBytes({{"davo", "the new program"}});
    servers.program.body.assign(update.begin(), update.end());
    servers.version.body = "1.0.2";
    GameUpdater& updater = MakeScene();
    // RunUpdate would already stop at updateEngineCode, before the install has failed, so this
    // waits for the end itself.
    RunUntil([&] { return updater.CurrentStatus() == Status::exitGame; });

    // The dialog carries both the general text and the message of the thrown error.
    EXPECT_THAT(Dialog(), HasSubstr(TextOf("Update_18")));
    EXPECT_THAT(Dialog(), HasSubstr("the earlier files are back"));
}

TEST_F(GameUpdaterTest, WithoutANetworkItWaitsWithATipAndGoesOnWhenOneComes) {
    device.SetReachability(engine::Reachability::None);
    GameUpdater& updater = MakeScene();
    // Several frames, to see that it stays in checkNetwork and does not fail or move on.
    RunFrames(3);
    EXPECT_EQ(updater.CurrentStatus(), Status::checkNetwork);
    EXPECT_EQ(Dialog(), TextOf("Update_20"));
    EXPECT_EQ(loading->ShowProgressInfo().tipsInfo, TextOf("Update_19"));

    device.SetReachability(engine::Reachability::CarrierNetwork);
    RunFrames();
    // The dialog closes by itself when a network appears; nobody has pressed a button.
    EXPECT_FALSE(box->currentShowData());
    RunUpdate(updater);
    EXPECT_EQ(updater.CurrentStatus(), Status::initGame) << Dialog();
}

TEST_F(GameUpdaterTest, WithoutServersTheBuiltInListAndConfigurationServe) {
    AppConfig::Instance().LoginAddr = "http://127.0.0.1:1/account";
    AppConfig::Instance().UpdateConfigURL.clear();
    // A list from an earlier test may still be loaded, so a mere check for null would prove
    // nothing; a changed instance shows that this run loaded one.
    const auto before = CustomServerlistData::Instance();
    GameUpdater& updater = MakeScene(false);
    RunUpdate(updater);

    EXPECT_EQ(updater.CurrentStatus(), Status::initGame) << Dialog();
    EXPECT_NE(CustomServerlistData::Instance(), before);
    // With an empty UpdateConfigURL the checksum is never requested, which is also why
    // ConfigBinMD5 stays empty.
    EXPECT_EQ(servers.checksum.requests, 0);
    EXPECT_FALSE(updater.ConfigBinMD5());
    EXPECT_EQ(StringConfig::GetValue("Update_11"), "Built in");
}

TEST(GameUpdaterQuestion, AskedByTheSizeOfWhatIsMissing) {
    using Question = GameUpdater::DownloadQuestion;
    constexpr std::int64_t kMegabyte = GameUpdater::M_T_B;
    struct Case {
        std::int64_t basis;
        std::int64_t total;
        Question question;
    };
    // With a total of 250 megabytes and more, an extra 1000 bytes disappear when both sizes are
    // rounded to a hundredth of a megabyte, while 10000 bytes still show and leave something for
    // the background.
    const Case cases[] = {
        {0, kMegabyte / 2, Question::none},
        {kMegabyte / 2, kMegabyte, Question::everything},
        {10 * kMegabyte, 50 * kMegabyte, Question::everything},
        {40 * kMegabyte, 300 * kMegabyte, Question::essentialFirst},
        // Equal to the hundredth: nothing is left for the background.
        {250 * kMegabyte, 250 * kMegabyte + 1000, Question::everything},
        {250 * kMegabyte, 250 * kMegabyte + 10 * 1000, Question::essentialFirst},
    };
    for (const Case& sizes : cases) {
        EXPECT_EQ(GameUpdater::ChooseDownloadQuestion(sizes.basis, sizes.total), sizes.question)
            << sizes.basis << " of " << sizes.total;
    }
}

/// One way for the update to fail, and the text of the dialog that ends it.
struct Failure {
    std::string name;
    std::function<void(GameUpdaterTest&)> arrange;
    std::string key;
    /// The archive itself is sound, only what it holds is not.
    bool keepsArchive = false;
};

class GameUpdaterFailure : public GameUpdaterTest, public testing::WithParamInterface<Failure> {};

TEST_P(GameUpdaterFailure, EndsInADialogThatSaysWhatHappenedAndQuits) {
    // Runs after the fixture has prepared a working setup and before the scene exists, so each
    // case breaks one thing in time for the updater to meet it.
    GetParam().arrange(*this);
    GameUpdater& updater = MakeScene();
    RunUpdate(updater);

    EXPECT_EQ(updater.CurrentStatus(), Status::exitGame);
    const std::string text = TextOf(GetParam().key);
    // The dialog has its placeholders filled in, so only the text before the first '{' can be
    // compared. Without a '{', find returns npos and substr keeps the whole text.
    EXPECT_THAT(Dialog(), HasSubstr(text.substr(0, text.find('{'))));
    ASSERT_TRUE(box->currentShowData());
    // With no text for cancelling, OK is the only way out, and pressing it below asks the device
    // to quit.
    EXPECT_FALSE(box->currentShowData()->cancelStr);
    // A rejected archive must not stay in the cache. The check is for a regular file because one
    // case puts a folder at this very path to make saving fail.
    EXPECT_EQ(fs::is_regular_file(CachedArchive()), GetParam().keepsArchive);

    box->OnOkClicked();
    EXPECT_TRUE(device.IsQuitRequested());
}

// Ordered roughly as the update proceeds: version check, checksum, archive, and then what the
// archive holds.
const std::vector<Failure> kFailures{

    Failure{"NoAccountServer", [](GameUpdaterTest&) { AppConfig::Instance().LoginAddr = "http://127.0.0.1:1/account"; },
            "Update_2"},
    Failure{"VersionCheckRefused", [](GameUpdaterTest& fixture) { fixture.servers.version.status = 500; }, "Update_3"},
    Failure{"EmptyAnswer", [](GameUpdaterTest& fixture) { fixture.servers.version.body.clear(); }, "Update_1"},
    Failure{"ServerListThatIsNone", [](GameUpdaterTest& fixture) { fixture.servers.version.body = R"({"zones": 5})"; },
            "Update_28"},
    Failure{"VersionThatIsAPath", [](GameUpdaterTest& fixture) { fixture.servers.version.body = "../../home"; },
            "Update_25"},
    Failure{"NoChecksum", [](GameUpdaterTest& fixture) { fixture.servers.checksum.status = 404; }, "Update_6"},
    Failure{"ChecksumThatIsAPath",
            [](GameUpdaterTest& fixture) { fixture.servers.checksum.body = "../preferences.json"; }, "Update_26"},
    Failure{"NoArchive", [](GameUpdaterTest& fixture) { fixture.servers.archive.status = 404; }, "Update_7"},
    Failure{"ArchiveThatDoesNotMatch",
            [](GameUpdaterTest& fixture) { fixture.servers.archive.body = "something else"; }, "Update_30"},
    Failure{"TableThatCannotBeRead",
            [](GameUpdaterTest& fixture) {
                // SetArchive also renews the checksum, so this archive passes that check and fails
                // only when the table is read, where "one" stands in place of a numeric id. That
                // is why it stays in the cache.
                fixture.SetArchive({{"ItemTmpl.json", R"({"data": [{"id": "one"}]})"}});
            },
            "Update_27", true},
    Failure{"ArchiveThatCannotBeSaved",
            [](GameUpdaterTest& fixture) { fs::create_directories(fixture.CachedArchive() / "in-the-way"); },
            "Update_29"}};

// The name becomes part of the test's name, so googletest needs it to be unique and made of
// letters, digits and underscores.
std::string NameOf(const testing::TestParamInfo<Failure>& param) {
    return param.param.name;
}

INSTANTIATE_TEST_SUITE_P(Each, GameUpdaterFailure, testing::ValuesIn(kFailures), NameOf);

}  // namespace
}  // namespace game
