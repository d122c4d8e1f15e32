#include "engine/platform/Device.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/Http.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/support/WorldTest.h"
#include "gameCore/app/AppConfig.h"
#include "gameCore/app/sdk/SDKCallBack.h"
#include "gameCore/app/sdk/SDKForAndroid.h"
#include "gameCore/app/sdk/SDKImpl.h"
#include "gameCore/app/sdk/StandInHostActivity.h"
#include "gameCore/support/LoopbackSite.h"
#include "sulo.CoreModule/Files.h"
#include "support/TempFolder.h"

namespace game::SDK {

/// Stands for the login scene.
class SampleLoginScene : public engine::Component, public SDKCallBack::ILoginScene {
public:
    void OnSDKLoginSuccess(const std::string& loginInfo) override { heard.push_back("success " + loginInfo); }
    void OnSDKLoginFailed(const std::string& error) override { heard.push_back("failed " + error); }
    void OnSDKLogout(const std::string& error) override { heard.push_back("logout " + error); }

    std::vector<std::string> heard;

    DAVO_FIELDS(SampleLoginScene);
};
DAVO_COMPONENT(SampleLoginScene, engine::Component);

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

TEST(SDKCallBackParseTest, ALoginInfoIsAUserAndATokenOfWordCharacters) {
    struct Case {
        std::string_view loginInfo;
        bool parses;
        std::string_view userId;
        std::string_view token;
    };
    // The whole text has to match, with the two keys in either case. Word characters are letters
    // of any script, digits and the underscore, judged on decoded UTF-8: the dash, the no-break
    // space and the cut-off byte \xC3 fail.
    const Case cases[] = {
        {"userid:ayla_7,token:Ab3_x", true, "ayla_7", "Ab3_x"},
        {"USERID:ayla,TOKEN:abc", true, "ayla", "abc"},
        {"UserId:42,Token:9", true, "42", "9"},
        {"userid:ayla,token:ab-c", false, "", ""},
        {"userid:ayla,token:ab c", false, "", ""},
        {"userid:ayla,token:ab.c", false, "", ""},
        {"userid:,token:abc", false, "", ""},
        {"userid:ayla,token:", false, "", ""},
        {"userid:ayla", false, "", ""},
        {"userid:ayla,token:abc,token:def", false, "", ""},
        {" userid:ayla,token:abc", false, "", ""},
        {"userid:ayla,token:abc\n", false, "", ""},
        {"USERID:été,TOKEN:b", true, "été", "b"},
        {"userid:安娜,token:ж_1", true, "安娜", "ж_1"},
        {"userid:ann—b,token:abc", false, "", ""},
        {"userid:ann\u00A0b,token:abc", false, "", ""},
        {"userid:\xC3,token:abc", false, "", ""},
    };
    for (const Case& c : cases) {
        // Starting from "stale" shows that a failed parse empties both results instead of leaving
        // them as they were.
        std::string userId = "stale";
        std::string token = "stale";
        EXPECT_EQ(SDKCallBack::ParseLoginInfo(c.loginInfo, userId, token), c.parses) << c.loginInfo;
        EXPECT_EQ(userId, c.userId) << c.loginInfo;
        EXPECT_EQ(token, c.token) << c.loginInfo;
    }
}

class SDKCallBackTest : public test::WorldTest {
protected:
    // AppConfig is shared by the whole process, so a login address set by one test would otherwise
    // carry over into the next.
    SDKCallBackTest() { AppConfig::Instance() = {}; }
    ~SDKCallBackTest() override {
        SDKImpl::ClearInstance();
        AppConfig::Instance() = {};
    }

    void TearDown() override {
        // The activity is dropped here, while the world, the device and Http are all still there.
        host.SetCurrentActivity(nullptr);
        WorldTest::TearDown();
    }

    /// A stand-in host with these settings, as the data folder gives them, behind an Android bridge.
    void InstallHost(const std::string& settings) {
        // The order matters: Install takes its settings from this file, and the bridge is made
        // once the activity is in place.
        sulo::WriteFile(folder / "data" / StandInHostActivity::kSettingsFile, sulo::AsBytes(settings));
        StandInHostActivity::Install();
        SDKImpl::InitInstance(std::make_unique<SDKForAndroid>());
    }

    SampleLoginScene& OpenLoginScene() {
        auto& scene = AddRoot("LoginScene").AddComponent<SampleLoginScene>();
        SDKCallBack::SetLoginScene(&scene);
        return scene;
    }

    test::TempFolder folder;
    // Its data folder lies inside folder, which therefore has to be declared first.
    engine::Device device{{.dataFolder = folder / "data"}};
    engine::HostBridge host;
    engine::Http http;
};

TEST_F(SDKCallBackTest, TheHostsLoginMessagesReachTheLoginSceneWhileItIsLoaded) {
    SDKImpl::InitInstance(std::make_unique<SDKForAndroid>(nullptr));
    // Installing the SDK is enough to create the callback object. It sits in the persistent scene,
    // so it outlives the login scene.
    ASSERT_TRUE(SDKCallBack::HadInstance());
    EXPECT_EQ(SDKCallBack::Instance().GetNode().GetScene(), &world.PersistentScene());

    // No scene is registered yet, so this message is dropped and not kept for later: below, the
    // scene hears a single success.
    host.SendMessage("SDKCallBack", "OnSDKLoginSuccess", "userid:a,token:b");
    RunFrames();

    SampleLoginScene& scene = OpenLoginScene();
    host.SendMessage("SDKCallBack", "OnSDKLoginSuccess", "userid:a,token:b");
    host.SendMessage("SDKCallBack", "OnSDKLoginFailed", "cancelled");
    host.SendMessage("SDKCallBack", "OnSDKLogout", "expired");
    // A payment result arrives at the same component but is not passed on to the login scene.
    host.SendMessage("SDKCallBack", "OnPaySuccess", "order 1");
    RunFrames();
    EXPECT_THAT(scene.heard, ElementsAre("success userid:a,token:b", "failed cancelled", "logout expired"));

    // The component dies with its node, so scene must not be read after the next frames. The
    // logout sent then has no listener and has to pass without harm.
    scene.GetNode().Destroy();
    RunFrames();
    host.SendMessage("SDKCallBack", "OnSDKLogout", "after the scene");
    RunFrames();

    std::vector<std::string> pasted;
    // The callback holds pasted by reference, so no pasteboard message may follow once this test
    // has ended.
    SDKCallBack::Instance().OnPasteboardCallback =
        Bind(&SDKCallBack::Instance(), [&](const std::string& content) { pasted.push_back(content); });
    host.SendMessage("SDKCallBack", "OnPasteboardCB", "copied");
    RunFrames();
    EXPECT_THAT(pasted, ElementsAre("copied"));
}

TEST_F(SDKCallBackTest, ASecondCallbackObjectIsRefused) {
    // Instance creates the object when there is none, as no SDK was installed in this test.
    SDKCallBack& first = SDKCallBack::Instance();
    world.PersistentScene().AddRoot("Another").AddComponent<SDKCallBack>();
    EXPECT_THAT(TakeErrors(), ElementsAre("SDKCallBack is Singleton!"));
    RunFrames();
    EXPECT_EQ(&SDKCallBack::Instance(), &first);
    // The refused component takes its whole node with it, so "Another" is gone from the roots
    // after the frames.
    EXPECT_EQ(world.PersistentScene().Roots().size(), 1U);
}

TEST_F(SDKCallBackTest, TheStandInHostLogsInAtTheAccountServersChannel) {
    test::LoopbackSite site;
    std::vector<std::string> bodies;
    site.server.Put("/channel", [&](const httplib::Request& request, httplib::Response& response) {
        bodies.push_back(request.body);
        response.set_content(R"({"userId": "ayla", "token": "T0k3n"})", "application/json");
    });
    // The host swaps the last part of this path: ".../account" becomes ".../channel", where the
    // handler above listens.
    AppConfig::Instance().LoginAddr = site.Start() + "/account";
    InstallHost(R"({"channelId": 1020, "useSDKLogin": 1, "user": "ayla"})");

    ISDKImpl& sdk = *SDKImpl::Instance();
    EXPECT_EQ(sdk.GetChannelId(), 1020);
    EXPECT_TRUE(sdk.IsUseSDKLogin());
    SampleLoginScene& scene = OpenLoginScene();
    sdk.DoLogin();
    // The answer travels over a real connection, so the number of frames it takes is not fixed.
    RunUntil([&] { return !scene.heard.empty(); });
    EXPECT_THAT(scene.heard, ElementsAre("success userid:ayla,token:T0k3n"));
    EXPECT_THAT(bodies, ElementsAre(R"({"user":"ayla"})"));

    sdk.DoLogout();
    RunFrames();
    EXPECT_THAT(scene.heard.back(), StartsWith("logout"));
}

TEST_F(SDKCallBackTest, AChannelLoginWithoutAccountOrServerFails) {
    test::LoopbackSite site;
    site.server.Put("/channel", [](const httplib::Request&, httplib::Response& response) { response.status = 500; });
    AppConfig::Instance().LoginAddr = site.Start() + "/account";
    // Without a user the login fails on the device itself, so plain frames are enough, and the
    // server's 500 does not show up in the message.
    InstallHost(R"({"useSDKLogin": 1})");
    ISDKImpl& sdk = *SDKImpl::Instance();
    EXPECT_EQ(sdk.GetChannelId(), SDKForAndroid::kDefaultChannelId);

    SampleLoginScene& scene = OpenLoginScene();
    sdk.DoLogin();
    RunFrames();
    EXPECT_THAT(scene.heard, ElementsAre("failed The channel has no account on this device"));

    // The account is there now, but the server answers with an error.
    host.SetCurrentActivity(std::make_shared<StandInHostActivity>(StandInHostActivity::Settings{.user = "ayla"}));
    SDKForAndroid second;
    second.DoLogin();
    // The first failure is still in the list, so the second one makes two.
    RunUntil([&] { return scene.heard.size() == 2; });
    EXPECT_THAT(scene.heard.back(), testing::HasSubstr("500"));
}

TEST_F(SDKCallBackTest, AChannelLoginGoesNowhereThatOthersCouldRead) {
    // A plain http address on another machine is refused before anything is sent, whereas the
    // loopback site's is accepted. The .invalid domain is reserved and never resolves, so no real
    // host could be reached even if a request went out.
    AppConfig::Instance().LoginAddr = "http://davo-accounts.invalid/account";
    host.SetCurrentActivity(std::make_shared<StandInHostActivity>(StandInHostActivity::Settings{.user = "ayla"}));
    SDKImpl::InitInstance(std::make_unique<SDKForAndroid>());
    SampleLoginScene& scene = OpenLoginScene();
    SDKImpl::Instance()->DoLogin();
    RunFrames();
    EXPECT_THAT(scene.heard, ElementsAre(testing::AllOf(StartsWith("failed Nothing was sent"),
                                                        testing::HasSubstr("http://davo-accounts.invalid/channel"))));
}

TEST_F(SDKCallBackTest, UnreadableHostSettingsAreTheDefaults) {
    // The channel id must be a number. One bad field costs one logged error, and the defaults
    // apply.
    InstallHost(R"({"channelId": "many"})");
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("The stand-in host's settings")));
    EXPECT_EQ(SDKImpl::Instance()->GetChannelId(), SDKForAndroid::kDefaultChannelId);
    EXPECT_FALSE(SDKImpl::Instance()->IsUseSDKLogin());
}

}  // namespace
}  // namespace game::SDK
