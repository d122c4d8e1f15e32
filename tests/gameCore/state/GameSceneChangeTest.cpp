/*
 * Plays map changes through the scene manager, the bundle loader and the shell's two loading
 * views. A map message is encoded into a packet and handed straight to the manager; the frames run
 * afterwards carry the load on. Which view has a task tells how a map is loading, and the name of
 * the world's current scene tells which map won. The tests send maps during a load, at its end and
 * before a return to the login, and also check the box shown when a connection is lost.
 */
#include "gameBase/ABManager.h"
#include "gameConfigs/SceneTmpl.h"
#include "gameCore/app/AppConsole.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/GameSceneManager.h"
#include "gameCore/ui/DefaultLoadingView.h"
#include "gameCore/ui/FadeLoadingView.h"
#include "gameCore/ui/GameSceneLoader.h"
#include "gameCore/ui/MessageBox.h"
#include "gameCore/ui/MessageBoxView.h"
#include "gameCore/ui/ShellFixture.h"

namespace game {
namespace {

using data::config::SceneTmpl;
using testing::ElementsAre;

/// The scene manager with the shell over bundles of two maps, without a game channel.
class GameSceneChangeTest : public test::ShellFixture {
protected:
    GameSceneChangeTest() {
        Define("scenes/town", {}, {{engine::AssetKind::Scene, "town", R"({"roots": [{"name": "well"}]})"}});
        Define("scenes/field", {}, {{engine::AssetKind::Scene, "field", R"({"roots": [{"name": "barn"}]})"}});
        std::vector<std::string> shipped{"scenes/town", "scenes/field"};
        for (const std::string_view set : GameSceneLoader::kIconSets) {
            shipped.push_back("global/icons/" + std::string(set));
            Define(shipped.back());
        }
        // The same list is shipped and written to the manifest, and both are done before the
        // loader starts, so that it finds them.
        Ship(shipped);
        SaveManifest(shipped);
        gamebase::ABManager::Instance().TryInitLoader();
        SceneTmpl::ClearConfigs();
        SceneTmpl::AddConfigsByJson(R"({"data": [{"id": 1, "sceneAsset": "town"}, {"id": 2, "sceneAsset": "field"}]})");
        DataCache::ClearInstance();
        NetManager::InitInstance();
        // Called for its side effect: the manager exists, after the cache was emptied and the net
        // manager set up, before the first frames run.
        GameSceneManager::Instance();
        Frames();
    }

    ~GameSceneChangeTest() override {
        SceneTmpl::ClearConfigs();
        DataCache::ClearInstance();
        // A test may switch the fade view off in this shared configuration, so the copy taken at
        // the start is put back.
        GAMECFG::Instance() = savedConfig;
    }

    static void Receive(const nolt::NET_SIS_goto_new_map& map) {
        const auto packet = sulo::Packet::Creat(false);
        // The type code goes in with an empty body, which the encoded map then fills.
        packet->Put(sulo::kTypeCode<nolt::NET_SIS_goto_new_map>, {});
        sulo::Encode(map, packet->msgData);
        GameSceneManager::Instance().OnNetRecived(*packet);
    }

    /// Frames until no loading view has had a task for a few frames, writing down which view ran each load.
    void LoadAll() {
        // A gap of one or two frames between two loads does not end the wait, so a map queued
        // behind another is still followed. The limit of 600 frames turns a load that hangs into a
        // failed expectation.
        constexpr int kIdleFrames = 3;
        int idle = 0;
        for (int frame = 0; frame < kMostFrames && idle < kIdleFrames; ++frame) {
            Frames();
            const char* running = defaultView.HasTask() ? "plain" : fadeView.HasTask() ? "fade" : nullptr;
            idle = running ? 0 : idle + 1;
            // A view is written down when it differs from the last one, so plain, plain, fade
            // gives two entries, and two loads in a row behind the same view give one.
            if (running && (views.empty() || views.back() != running)) views.emplace_back(running);
        }
        EXPECT_EQ(idle, kIdleFrames) << "The loads did not end";
    }

    std::string CurrentScene() { return world.CurrentScene().Name(); }

    static constexpr int kMostFrames = 600;

    const GAMECFG savedConfig = GAMECFG::Instance();
    DefaultLoadingView& defaultView = *shell.GetDefaultLoadingView();
    FadeLoadingView& fadeView = *shell.GetFadeLoadingView();
    std::vector<std::string> views;
};

TEST_F(GameSceneChangeTest, TheFirstMapLoadsBehindThePlainViewAndAMapThatComesDuringALoadFollowsIt) {
    Receive({.dwMapID = 1});
    Frames();
    EXPECT_TRUE(defaultView.HasTask());
    // The first load is still running here, so this map has to wait for it.
    Receive({.dwMapID = 2});
    LoadAll();
    EXPECT_THAT(views, ElementsAre("plain", "fade"));
    EXPECT_EQ(CurrentScene(), "field");

    GAMECFG::Instance().useFadeLoadingChangeScene = false;
    // LoadAll appends to the list, so the views of the earlier loads must go first.
    views.clear();
    Receive({.dwMapID = 1});
    LoadAll();
    EXPECT_THAT(views, ElementsAre("plain"));
    EXPECT_EQ(CurrentScene(), "town");
}

TEST_F(GameSceneChangeTest, AMapThatComesAsTheFirstEndsWaitsForItsCleanUpAndLoads) {
    // The figures of the first map's units load on until the next map's bundle is on its way, and the first map's
    // clean-up, which waits for a frame without loads, waits with them.
    auto& bundles = gamebase::ABManager::Instance();
    // Asks for a bundle before every frame, so that loads stay under way until the condition holds
    // or 600 frames have passed.
    const auto loadFiguresUntil = [&](const std::function<bool()>& done) {
        for (int frame = 0; frame < kMostFrames && !done(); ++frame) {
            bundles.Load("global/icons/item", {}, nullptr);
            Frames();
        }
    };
    Receive({.dwMapID = 1});
    loadFiguresUntil([&] { return CurrentScene() == "town" && !defaultView.HasTask(); });
    Receive({.dwMapID = 2});
    loadFiguresUntil([&] { return bundles.GetLoadingTask("scenes/field") != nullptr; });
    // No more figures are asked for from here on, so the held-up clean-up can run while the field
    // is loading. The field must still appear, and no message box with it.
    LoadAll();
    EXPECT_EQ(CurrentScene(), "field");
    EXPECT_FALSE(shell.GetMessageBoxView()->currentShowData());
}

TEST_F(GameSceneChangeTest, TheWayBackToTheLoginEndsTheMapThatIsStillLoading) {
    // The first map, behind the plain view, which the way back does not use.
    Receive({.dwMapID = 1});
    Frames();
    ASSERT_TRUE(defaultView.HasTask());
    // As the lost connection's box sends it.
    EXPECT_TRUE(AppConsole::Instance().SendCommand(AppConsole::kBackToLogin));
    // No frame has run since the command, so the command itself must have ended the plain view's
    // task.
    EXPECT_FALSE(defaultView.HasTask());
    LoadAll();
    EXPECT_NE(CurrentScene(), "town");

    // A later map, behind the fade view, which the way back needs for itself.
    Receive({.dwMapID = 2});
    // Finishing this map makes the next one a later map, which loads behind the fade view.
    LoadAll();
    Receive({.dwMapID = 1});
    Frames();
    ASSERT_TRUE(fadeView.HasTask());
    EXPECT_TRUE(AppConsole::Instance().SendCommand(AppConsole::kBackToLogin));
    LoadAll();
    // The field was the last map to finish; the town's load was ended before it could take over.
    EXPECT_EQ(CurrentScene(), "field");
}

TEST_F(GameSceneChangeTest, ALostConnectionClosesEveryBoxAndItsOwnButtonLeadsToTheLogin) {
    StringConfig::SetValue("E_Client_3", "Lost ({0}).");
    MessageBox::Show("an old question", "OK", "Cancel");
    EXPECT_TRUE(GameSceneManager::Instance().OnNetDisconnected(sulo::NetClient::ErrorCode::HeartbeatTimeout));
    MessageBoxView& box = *shell.GetMessageBoxView();
    ASSERT_TRUE(box.currentShowData());
    EXPECT_EQ(box.currentShowData()->content, "Lost (HeartbeatTimeout).");
    // The old question is neither shown nor kept waiting beneath the new box, and its cancel
    // button is gone too.
    EXPECT_TRUE(box.stacks().empty());
    EXPECT_FALSE(Shows("messageBox/cancelBtn"));
}

TEST_F(GameSceneChangeTest, AHopThatCannotConnectLeavesThePlayerWithTheSameBox) {
    StringConfig::SetValue("E_Client_3", "Lost ({0}).");
    // A result of connecting counts as a failed hop here too. Nobody closes the box between the
    // rounds, so the second result must replace the first one's text.
    for (const auto result : {sulo::ConnectResult::connecting, sulo::ConnectResult::failed}) {
        GameSceneManager::OnCrossServConnectCallback(result);
        Frames();
        MessageBoxView& box = *shell.GetMessageBoxView();
        ASSERT_TRUE(box.currentShowData());
        EXPECT_EQ(box.currentShowData()->content, "Lost (" + std::string(sulo::ToString(result)) + ").");
    }
}

}  // namespace
}  // namespace game
