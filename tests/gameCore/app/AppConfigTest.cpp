/*
 * Fills the configuration singleton from JSON text, from the platform's built-in resource and from
 * an override file, and checks the resulting fields and log lines; address rules are tested on
 * separate objects. The fixture resets the singleton and diverts the log into a vector, so a test
 * can compare messages word for word. InitInstance takes just the override path: the platform and
 * the resource come from the Device and AssetLibrary that the test holds in local variables. These
 * must therefore be created before the call and stay alive through it, even where the test never
 * names them again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/BundleWriter.h"
#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/support/WorldTest.h"
#include "gameCore/app/AppConfig.h"
#include "sulo.CoreModule/Files.h"
#include "support/Raises.h"
#include "support/TempFolder.h"

namespace game {
namespace {

using sulo::ErrorKind;
using test::Raises;
using testing::ElementsAre;

class AppConfigTest : public test::WorldTest {
protected:
    // The singleton outlives a test, so it is set to defaults here and again in the destructor;
    // otherwise fields from one test would show up in the next.
    AppConfigTest() {
        AppConfig::Instance() = AppConfig{};
        // Lines are stored as level, space, text, as in "info InitAppConfig! [...]". The sink
        // captures this, so it must not outlive the fixture.
        mPreviousSink = engine::Log::SetSink([this](engine::Log::Level level, std::string_view line) {
            mLog.push_back(std::string(engine::ToString(level)) + " " + std::string(line));
        });
    }
    ~AppConfigTest() override {
        // The old sink goes back while mLog still exists. Members are destroyed after this body,
        // and a line logged later would otherwise be pushed into a dead vector.
        engine::Log::SetSink(mPreviousSink);
        AppConfig::Instance() = AppConfig{};
    }

    /// A built-in bundle with each platform's configuration, which names the platform in LoginAddr.
    engine::AssetLibrary BuiltIns() {
        engine::BundleWriter writer{std::string(engine::AssetLibrary::kBuiltInName)};
        for (const char* name : {"appConfig-android", "appConfig-win", "appConfig-ios"}) {
            // The raw string pieces close around the name: for appConfig-win the text begins
            // {"LoginAddr": "appConfig-win", so LoginAddr later tells which resource was read.
            // ABPath is left out on purpose for the test of defaults.
            writer.Add(engine::AssetKind::Text, std::string("configs/") + name,
                       std::string(R"({"LoginAddr": ")") + name + R"(", "UpdateABURL": "bundles", "GameWebSite": ""})");
        }
        sulo::WriteFile(mFolder / "builtin.bundle", writer.Write());
        return engine::AssetLibrary(mFolder / "builtin.bundle");
    }

    // The result has to be kept in a local variable, since InitInstance picks the resource name by
    // the current device and gets no platform argument.
    engine::Device DeviceOf(engine::Platform platform) {
        return engine::Device({.platform = platform, .dataFolder = mFolder / "data"});
    }

    test::TempFolder mFolder;
    std::vector<std::string> mLog;
    engine::Log::Sink mPreviousSink;
};

TEST_F(AppConfigTest, AMemberReplacesItsFieldAndTheOthersKeepTheirValues) {
    AppConfig& config = AppConfig::Instance();
    // Covers four kinds of member at once: a string replaces its field, null turns ABPath into an
    // empty string, and both an unknown name and a known name in the wrong case are ignored
    // without an error.
    AppConfig::OverwriteInstance(R"({"LoginAddr": "http://127.0.0.1:7510/account", "UpdateABURL": "b",
                                     "ABPath": null, "Unknown": 5, "loginaddr": "wrong case"})");
    // A second text merges into the first: LoginAddr and UpdateABURL survive because they are not
    // mentioned here. The empty text that follows is accepted and changes nothing.
    AppConfig::OverwriteInstance(R"({"UpdateConfigURL": "c", "AllowPlainHttp": true})");
    AppConfig::OverwriteInstance("");

    AppConfig expected;
    expected.LoginAddr = "http://127.0.0.1:7510/account";
    expected.UpdateConfigURL = "c";
    expected.UpdateABURL = "b";
    expected.ABPath = "";
    expected.AllowPlainHttp = true;
    EXPECT_EQ(config, expected);
    EXPECT_EQ(config.GameWebSite, AppConfig{}.GameWebSite);
    EXPECT_FALSE(AppConfig{}.AllowPlainHttp);
}

TEST_F(AppConfigTest, AFaultyTextChangesNothing) {
    AppConfig::OverwriteInstance(R"({"LoginAddr": "kept"})");
    const AppConfig before = AppConfig::Instance();
    // In two of these texts a valid UpdateABURL comes before the bad member. Comparing with the
    // earlier state shows that the text is applied as a whole or not at all. The last text shows
    // that a quoted "true" is no boolean.
    for (const char* text : {"{", "[]", "\"text\"", R"({"UpdateABURL": "b", "LoginAddr": 5})",
                             R"({"UpdateABURL": "b", "GameWebSite": ["x"]})", R"({"AllowPlainHttp": "true"})"}) {
        EXPECT_THAT([&] { AppConfig::OverwriteInstance(text); }, Raises(ErrorKind::Data)) << text;
        EXPECT_EQ(AppConfig::Instance(), before) << text;
    }
    // The message has to name the offending member, so that a bad file can be corrected.
    EXPECT_THAT([&] { AppConfig::OverwriteInstance(R"({"LoginAddr": 5})"); }, Raises(ErrorKind::Data, "LoginAddr"));
    // Called directly, a missing file is an error, whereas InitInstance passes over a missing
    // override file.
    EXPECT_THAT([&] { AppConfig::OverwriteFromFile(mFolder / "none.json"); }, Raises(ErrorKind::FileSystem));
}

TEST_F(AppConfigTest, EachPlatformTakesItsOwnBuiltInConfiguration) {
    const auto library = BuiltIns();
    for (const auto& [platform, name] :
         {std::pair{engine::Platform::Android, "appConfig-android"},
          std::pair{engine::Platform::Windows, "appConfig-win"}, std::pair{engine::Platform::Ios, "appConfig-ios"}}) {
        // Texts merge into the present values, so without this reset a field could still hold what
        // the previous platform left there.
        AppConfig::Instance() = AppConfig{};
        mLog.clear();
        const auto device = DeviceOf(platform);
        // The override file does not exist. Even on Windows, which looks for it, this adds no log
        // line and throws nothing, as the single expected line below shows.
        AppConfig::InitInstance(mFolder / "none.json");
        EXPECT_EQ(AppConfig::Instance().LoginAddr, name);
        EXPECT_EQ(AppConfig::Instance().UpdateABURL, "bundles");
        // An empty web site is kept as empty, so that the exit dialog opens nothing.
        EXPECT_EQ(AppConfig::Instance().GameWebSite, "");
        // The built-in text has no ABPath member, so the default must still stand.
        EXPECT_EQ(AppConfig::Instance().ABPath, AppConfig{}.ABPath);
        EXPECT_THAT(mLog, ElementsAre("info InitAppConfig! [Resources/configs/" + std::string(name) + "]"));
    }
}

TEST_F(AppConfigTest, WithoutItsResourceTheDefaultsStay) {
    const auto device = DeviceOf(engine::Platform::Android);
    // No library is open, so the resource cannot be found. This is logged as an error with the
    // path that was tried, but does not throw.
    AppConfig::InitInstance(mFolder / "none.json");
    EXPECT_EQ(AppConfig::Instance(), AppConfig{});
    EXPECT_EQ(AppConfig::Instance().LoginAddr, "");
    EXPECT_THAT(mLog, ElementsAre("error InitAppConfig failed! [Resources/configs/appConfig-android]"));
}

TEST_F(AppConfigTest, OnlyWindowsReadsTheOverrideFile) {
    const auto library = BuiltIns();
    const auto overrideFile = mFolder / "appConfig.json";
    sulo::WriteFile(overrideFile, sulo::AsBytes(R"({"LoginAddr": "override"})"));

    for (const auto platform : {engine::Platform::Android, engine::Platform::Ios}) {
        const auto device = DeviceOf(platform);
        AppConfig::InitInstance(overrideFile);
        EXPECT_NE(AppConfig::Instance().LoginAddr, "override");
    }

    const auto windows = DeviceOf(engine::Platform::Windows);
    // Drops the lines logged for Android and iOS, so that the exact comparison below sees the
    // Windows call alone.
    mLog.clear();
    AppConfig::InitInstance(overrideFile);
    EXPECT_EQ(AppConfig::Instance().LoginAddr, "override");
    // The override is laid over the built-in configuration: LoginAddr comes from the file, while
    // UpdateABURL, which the file lacks, keeps the bundle's value.
    EXPECT_EQ(AppConfig::Instance().UpdateABURL, "bundles");
    EXPECT_THAT(mLog, ElementsAre("info InitAppConfig! [Resources/configs/appConfig-win]",
                                  "info OverwriteAppConfig [" + overrideFile.string() + "]"));

    // An empty override still counts as read and is logged, but sets no field. LoginAddr returns
    // to the built-in value because InitInstance applies the resource again first.
    sulo::WriteFile(overrideFile, {});
    mLog.clear();
    AppConfig::InitInstance(overrideFile);
    EXPECT_EQ(AppConfig::Instance().LoginAddr, "appConfig-win");
    EXPECT_THAT(mLog, ElementsAre("info InitAppConfig! [Resources/configs/appConfig-win]",
                                  "info OverwriteAppConfig [" + overrideFile.string() + "]"));
}

TEST_F(AppConfigTest, TheStarterFilesNameTheSandboxOnLoopback) {
    for (const char* name : {"appConfig-android", "appConfig-ios", "appConfig-win"}) {
        AppConfig::Instance() = AppConfig{};
        // The macro must expand to a string literal, as it is joined to the next literal by the
        // compiler.
        AppConfig::OverwriteFromFile(std::string(DAVO_CONTENT_DIR "/config/") + name + ".json");
        const AppConfig& config = AppConfig::Instance();
        EXPECT_EQ(config.LoginAddr, "http://127.0.0.1:7510/account") << name;
        EXPECT_FALSE(config.AllowPlainHttp) << name;
        // AllowPlainHttp is off here, so both download addresses have to pass the strict rule.
        EXPECT_TRUE(config.IsGuardedAddress(config.UpdateConfigURL)) << name;
        EXPECT_TRUE(config.IsGuardedAddress(config.UpdateABURL)) << name;
    }
}

TEST(AppConfig, CodeComesOverHttpsOrFromLoopbackUnlessPlainHttpIsAllowed) {
    struct Case {
        std::string_view address;
        bool strict;
        bool allowingPlainHttp;
    };
    // The rows fall into three groups: accepted by both settings, accepted just with plain HTTP
    // allowed, and refused by both because the scheme is wrong or the host or port is malformed.
    // The host decides, not the look of the text: a loopback number before an @ is user info, and
    // one followed by more labels is an ordinary domain name. Neither counts as loopback.
    const Case cases[] = {
        {"https://files.example.org/davo_reks/1.0.1/config.bin", true, true},
        {"HTTPS://files.example.org", true, true},
        {"http://127.0.0.1:7510/files/", true, true},
        {"http://127.255.3.4/files/", true, true},
        {"http://localhost/files/", true, true},
        {"http://LocalHost:80", true, true},
        {"http://[::1]:7510/files/", true, true},
        {"http://user@127.0.0.1/", true, true},
        {"http://files.example.org/files/", false, true},
        {"http://128.0.0.1/", false, true},
        {"http://10.0.0.1:7510/", false, true},
        {"http://127.0.0.1.example.org/", false, true},
        {"http://localhost.example.org/", false, true},
        {"http://127.0.0.1@example.org/", false, true},
        {"http://[::2]/", false, true},
        {"http://127.0.0.1:port/", false, false},
        {"http://evil.org\\@127.0.0.1/", false, false},
        {"http://127.0.0.1 .evil.org/", false, false},
        // Read as octal or shortened by some resolvers.
        {"http://0177.0.0.1/", false, true},
        {"http://0127.0.0.1/", false, true},
        {"http://127.1/", false, true},
        {"http://127.0.0.256/", false, true},
        {"http:///files/", false, false},
        {"ftp://127.0.0.1/", false, false},
        {"file:///tmp/config.bin", false, false},
        {"127.0.0.1/files/", false, false},
        {"", false, false},
    };
    // Relies on AllowPlainHttp being off by default, which the first test of the fixture checks.
    AppConfig strict;
    AppConfig lax;
    lax.AllowPlainHttp = true;
    for (const Case& c : cases) {
        EXPECT_EQ(strict.IsGuardedAddress(c.address), c.strict) << c.address;
        EXPECT_EQ(lax.IsGuardedAddress(c.address), c.allowingPlainHttp) << c.address;
    }
}

}  // namespace
}  // namespace game
