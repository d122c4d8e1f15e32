/*
 * Starts the whole client offscreen against a throwaway program folder and checks what it has set
 * up, logged, stored or refused. The fixture writes a built-in bundle and a shipped package, and
 * each test may alter them before it constructs a Client. Construction reads the configuration and
 * throws if a needed piece is missing, while the first scene is loaded and started over the frames
 * that follow. A probe component in that scene copies the state of the services into static
 * fields, which the tests read once it has started. Because those services are process-wide, the
 * fixture resets them before each test.
 */
#include <cstdlib>
#include <mutex>

#include <gmock/gmock.h>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/BundleWriter.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "gameBase/ABConfigPath.h"
#include "gameCore/app/AppConfig.h"
#include "gameCore/app/HotFix.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/app/sdk/SDKForAndroid.h"
#include "gameCore/app/sdk/SDKForWindows.h"
#include "gameCore/app/sdk/SDKImpl.h"
#include "gameCore/state/GameQualitySetting.h"
#include "startup/Client.h"
#include "startup/HotFixImpl.h"
#include "startup/LayerHelper.h"
#include "sulo.CoreModule/Files.h"
#include "sulo.CoreModule/Logger.h"
#include "support/TempFolder.h"

namespace startup {
namespace {

namespace fs = std::filesystem;

using engine::AssetKind;
using engine::BundleWriter;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// Notes what the game's services looked like when the first scene's components started.
class StartProbe : public engine::Component {
public:
    // Static because the component is created from the scene text and the tests hold no pointer to
    // it. Of these fields the fixture resets just hasStarted, so the seen values mean something
    // only after a probe has started in the current test.
    static inline std::string seenLoginAddr;
    static inline std::optional<std::string> seenText;
    static inline std::int32_t seenUnitLayer = 0;
    static inline bool hasStarted = false;

    std::string note;

private:
    // Takes the values at the moment of starting. Reading the services later from the test would
    // not show whether they were ready before the scene's components ran.
    void OnStart() override {
        hasStarted = true;
        seenLoginAddr = game::AppConfig::Instance().LoginAddr;
        seenText = game::StringConfig::GetValue("OK");
        seenUnitLayer = LayerHelper::unitLayerValue;
    }

    DAVO_FIELDS(StartProbe, note);
};
// Registration lets the name "StartProbe" in the scene text be turned into a component; a name
// without it makes the scene fail to build, as "Nobody" does further down.
DAVO_COMPONENT(StartProbe, engine::Component);

constexpr std::string_view kProbeScene =
    R"({"roots": [{"name": "probe", "components": [{"component": "StartProbe"}]}]})";
constexpr std::string_view kBuiltInConfig = R"({"LoginAddr": "http://127.0.0.1:7510/account"})";

/// A program folder with the built-in resources and a shipped package, as davo-pack leaves them.
class ClientTest : public testing::Test {
protected:
    // Clears what an earlier test in the same process may have left in the singletons, so that
    // each Client starts from nothing. The members with initialisers are ready before this body
    // runs, which is why the bundles can already be written to their paths.
    ClientTest() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        game::AppConfig::Instance() = {};
        game::StringConfig::Clear();
        game::GameQualitySetting::CurrentResolutionLevel = -1;
        gamebase::ABConfigPath::Reset();
        game::SDK::SDKImpl::ClearInstance();
        StartProbe::hasStarted = false;
        WriteBuiltIn();
        Ship("scenes/updater", {{AssetKind::Scene, "updater", std::string(kProbeScene)}});
    }

    struct Asset {
        AssetKind kind;
        std::string name;
        std::string content;
    };

    // The bundle lies beside the program path; no program file is written there. Each text line is
    // a key, a colon and the value, so looking up "OK" gives "Fine".
    void WriteBuiltIn() {
        BundleWriter writer("builtin");
        writer.Add(AssetKind::Text, "configs/appConfig-android", kBuiltInConfig);
        writer.Add(AssetKind::Text, "configs/textConfig", "OK:Fine\n");
        sulo::WriteFile(program.parent_path() / "builtin.bundle", writer.Write());
    }

    /// One bundle, alone in the shipped list.
    void Ship(const std::string& name, const std::vector<Asset>& assets) {
        // The bundle is stored under its hash, and the manifest maps its name to that hash. Each
        // call writes the manifest anew with one entry, so a bundle shipped earlier stays on disk
        // but is no longer listed. Shipping "scenes/other" therefore makes "scenes/updater"
        // unknown.
        BundleWriter writer(name);
        for (const Asset& asset : assets) writer.Add(asset.kind, asset.name, asset.content);
        const sulo::Bytes bytes = writer.Write();
        const std::string hash = engine::Manifest::HashOf(bytes);
        sulo::WriteFile(shipped / hash, bytes);
        const engine::Manifest manifest({{.name = name, .hash = hash, .dependencies = {}}});
        sulo::WriteFile(shipped / "android", BundleWriter("android").AddManifest(manifest).Write());
    }

    // The sink captures the fixture, so a Client made from these options must not outlive it. The
    // fixed step of 1/64 second keeps frame time independent of the machine's speed.
    ClientOptions Options() {
        ClientOptions options;
        options.dataFolder = folder / "data";
        options.programFile = program;
        options.windowMode = engine::Window::Mode::Offscreen;
        options.windowSize = {320, 180};
        options.frameStep = 1.0 / 64;
        options.alsoLogTo = [this](engine::Log::Level, std::string_view line) {
            const std::lock_guard lock(linesMutex);
            lines.emplace_back(line);
        };
        return options;
    }

    // Pending asset requests are finished before each frame, so the number of frames needed does
    // not hang on loading speed. The limit of 100 turns a scene that never starts into a failure.
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    static void RunUntilStarted(Client& client) {
        for (int frame = 0; frame < 100 && !StartProbe::hasStarted; ++frame) {
            engine::AssetLibrary::Instance().FinishRequests();
            client.RunFrame();
        }
        ASSERT_TRUE(StartProbe::hasStarted);
    }

    // Returns a copy made under the lock, so a matcher can go through it while the log sink may
    // still be adding lines.
    std::vector<std::string> Lines() {
        const std::lock_guard lock(linesMutex);
        return lines;
    }

    // The order matters: program and shipped are built from folder, and members are initialised in
    // the order they are declared.
    test::TempFolder folder;
    fs::path program = folder / "bin/davo";
    fs::path shipped = folder / "bin/package/assets/ab/android";
    std::mutex linesMutex;
    std::vector<std::string> lines;
};

TEST_F(ClientTest, TheSecondHookHasRunWhenTheFirstScenesComponentsStart) {
    Client client(Options());
    EXPECT_TRUE(engine::Screen::Instance().KeepsAwake());
    // Constructing the client is not enough to start it; the first scene still needs frames.
    EXPECT_FALSE(client.IsStarted());

    RunUntilStarted(client);
    EXPECT_TRUE(client.IsStarted());
    EXPECT_EQ(StartProbe::seenLoginAddr, "http://127.0.0.1:7510/account");
    EXPECT_EQ(StartProbe::seenText, "Fine");
    EXPECT_GT(StartProbe::seenUnitLayer, 0);
    EXPECT_EQ(gamebase::ABConfigPath::SaveDir(), folder / "data/ab/android");
    EXPECT_EQ(gamebase::ABConfigPath::PlatformName(), "android");
    EXPECT_NE(dynamic_cast<game::SDK::SDKForAndroid*>(game::SDK::SDKImpl::Instance()), nullptr);

    // The script bridge is made on first use, once, on a node of its own that outlives the scene.
    game::HotFix::IHotFixImpl* bridge = game::HotFix::Current();
    // The cast proves that the bridge is the startup implementation and not just some object
    // behind the interface.
    EXPECT_NE(dynamic_cast<HotFixImpl*>(bridge), nullptr);
    EXPECT_EQ(game::HotFix::Current(), bridge);
    EXPECT_EQ(dynamic_cast<HotFixImpl*>(bridge)->GetNode().GetScene(), &engine::World::Instance().PersistentScene());
    EXPECT_EQ(dynamic_cast<HotFixImpl*>(bridge)->GetNode().Name(), "_HotFixImpl");
}

TEST_F(ClientTest, AConfigurationFileReplacesTheMembersThatItNames) {
    sulo::WriteFile(folder / "other.json", sulo::AsBytes(R"({"LoginAddr": "http://127.0.0.1:9000/account"})"));
    ClientOptions options = Options();
    options.configFile = folder / "other.json";
    Client client(options);
    RunUntilStarted(client);
    EXPECT_EQ(StartProbe::seenLoginAddr, "http://127.0.0.1:9000/account");
}

TEST_F(ClientTest, AConfigurationThatCannotBeUsedStopsTheStartWithItsName) {
    // A number where text is expected is the first bad case; the second file is never written.
    // Both must make the constructor throw with the path in the message, so the player can tell
    // which file was meant.
    sulo::WriteFile(folder / "faulty.json", sulo::AsBytes(R"({"LoginAddr": 7})"));
    for (const fs::path& file : {folder / "faulty.json", folder / "absent.json"}) {
        ClientOptions options = Options();
        options.configFile = file;
        try {
            Client client(options);
            ADD_FAILURE() << "started with " << file;
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), HasSubstr(file.string()));
        }
    }
}

TEST_F(ClientTest, AMissingPieceOfTheProgramSaysToPackTheContent) {
    // Turns the constructor's exception into its text, and gives "started" if none is thrown,
    // which matches none of the expected messages.
    const auto failureOf = [&] {
        try {
            Client client(Options());
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
        return std::string("started");
    };
    Ship("scenes/other", {{AssetKind::Scene, "other", std::string(kProbeScene)}});
    EXPECT_THAT(failureOf(), HasSubstr("no scene scenes/updater: pack the content with davo-pack"));
    // The removals add up, so the order of the checks shows too: with the scene unlisted and the
    // list gone, the list is reported, and once the built-in bundle is missing as well, that one
    // is named.
    fs::remove(shipped / "android");
    EXPECT_THAT(failureOf(), HasSubstr("no list of android bundles: pack the content"));
    fs::remove(program.parent_path() / "builtin.bundle");
    EXPECT_THAT(failureOf(), HasSubstr("builtin.bundle is missing beside the program: pack the content"));
}

TEST_F(ClientTest, ADamagedFirstSceneEndsTheRunWithAReason) {
    Ship("scenes/updater",
         {{AssetKind::Scene, "updater", R"({"roots": [{"components": [{"component": "Nobody"}]}]})"}});
    Client client(Options());
    // The bundle itself is sound, so construction succeeds and the fault appears only when a frame
    // tries to build the scene. It is then kept in StartFailure rather than thrown, hence the
    // polling.
    for (int frame = 0; frame < 20 && !client.StartFailure(); ++frame) {
        engine::AssetLibrary::Instance().FinishRequests();
        client.RunFrame();
    }
    EXPECT_THAT(client.StartFailure(), testing::Optional(HasSubstr("updater cannot be built")));
    EXPECT_TRUE(engine::Device::Instance().IsQuitRequested());
}

TEST_F(ClientTest, TheLogGoesToTheDataFolderAndTheCoreLibrarysFatalLinesNowhere) {
    {
        Client client(Options());
        RunUntilStarted(client);
        sulo::Logger::Warn("core warning {0}", 1);
        sulo::Logger::Fatal("core fatal");
        EXPECT_EQ(client.LogFile(), folder / "data/davo.log");
    }
    // Read after the block has destroyed the client, so that its writing to the log is over.
    const sulo::Bytes log = sulo::ReadFile(folder / "data/davo.log");
    EXPECT_THAT(sulo::AsText(log), HasSubstr("warning: core warning 1\n"));
    EXPECT_THAT(sulo::AsText(log), HasSubstr("InitAppConfig! [Resources/configs/appConfig-android]"));
    EXPECT_THAT(Lines(), Not(Contains(HasSubstr("core fatal"))));
    EXPECT_THAT(sulo::AsText(log), Not(HasSubstr("core fatal")));

    // The next run keeps this one's log beside its own.
    { Client again(Options()); }
    // The comparison is on all bytes: starting again must move the old log aside whole, not append
    // to it or cut it.
    EXPECT_EQ(sulo::ReadFile(folder / "data/davo.previous.log"), log);
}

TEST_F(ClientTest, APhoneStoresTheFirstRunsResolutionAndLoadsItOnTheNext) {
    {
        Client client(Options());
        EXPECT_EQ(engine::Preferences::Instance().GetInteger("ResolutionLevel"), 3);
        // Has to be checked before the second client exists, since the lines of both runs gather
        // in the same vector.
        EXPECT_THAT(Lines(), Not(Contains("载入设置-分辨率")));
    }
    // Forgets the level held in memory while the data folder stays, so the second run can find it
    // only in the stored preferences.
    game::GameQualitySetting::CurrentResolutionLevel = -1;
    Client client(Options());
    EXPECT_THAT(Lines(), Contains("载入设置-分辨率"));
}

TEST_F(ClientTest, ADesktopWithoutAManifestPathWarnsAndStartsNoBundleLoader) {
    // Replaces the fixture's built-in bundle, because the configuration's name depends on the
    // platform: the Windows run asks for the one ending in "win".
    BundleWriter writer("builtin");
    writer.Add(AssetKind::Text, "configs/appConfig-win", R"({"ABPath": ""})");
    writer.Add(AssetKind::Text, "configs/textConfig", "OK:Fine\n");
    sulo::WriteFile(program.parent_path() / "builtin.bundle", writer.Write());
    fs::rename(shipped, folder / "bin/package/assets/ab/windows");
    // The path has to follow the renamed folder before the next line uses it. The manifest file
    // inside bears the platform's name as well, so it is renamed too.
    shipped = folder / "bin/package/assets/ab/windows";
    fs::rename(shipped / "android", shipped / "windows");

    ClientOptions options = Options();
    options.platform = engine::Platform::Windows;
    Client client(options);
    RunUntilStarted(client);
    EXPECT_THAT(Lines(), Contains("can't find manifest file[]"));
    // No save folder has been set, yet the scene, the texts and the layers below still come
    // through without the bundle loader.
    EXPECT_FALSE(gamebase::ABConfigPath::SaveDir());
    EXPECT_EQ(StartProbe::seenText, "Fine");
    EXPECT_GT(StartProbe::seenUnitLayer, 0);
    EXPECT_NE(dynamic_cast<game::SDK::SDKForWindows*>(game::SDK::SDKImpl::Instance()), nullptr);
}

// Only the low five bits of the number count: 5 gives 1 << 5 = 32, and -1 falls on bit 31 just as
// 31 does. That bit is the sign bit, so the mask is the smallest 32-bit integer, not a positive
// number.
TEST(LayerHelper, AMaskIsTheBitOfTheLayerNumberModulo32) {
    EXPECT_EQ(LayerHelper::MaskOf(0), 1);
    EXPECT_EQ(LayerHelper::MaskOf(5), 32);
    EXPECT_EQ(LayerHelper::MaskOf(31), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(LayerHelper::MaskOf(-1), std::numeric_limits<std::int32_t>::min());
}

}  // namespace
}  // namespace startup
