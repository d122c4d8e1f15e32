#include "engine/assets/Bundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/base/Clock.h"
#include "engine/platform/Http.h"
#include "engine/scene/World.h"
#include "gameBase/ABBackgroundUpdater.h"
#include "gameBase/ABConfigPath.h"
#include "gameBase/ABManager.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/support/LoopbackSite.h"
#include "gameCore/ui/AssetBundleSceneLoader.h"
#include "gameCore/ui/BuildInSceneLoader.h"
#include "gameCore/ui/DefaultLoadingView.h"
#include "gameCore/ui/GameSceneLoader.h"
#include "gameCore/ui/MessageBoxView.h"
#include "gameCore/ui/ShellFixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Stands in for the world statics and the in-game root, and writes down what is done with them.
class Roots : public GameSceneRoots {
public:
    bool HasGameStatic() const override { return hasStatic; }
    // The create calls only write down the template's name and leave the flags alone, so a test
    // decides for itself when the roots count as existing.
    void CreateGameStatic(const engine::Template& gamestatic) override { Note("static " + gamestatic.Name()); }
    void RefreshGameStatic() override { Note("refresh"); }
    bool HasGameUI() const override { return hasUI; }
    void CreateGameUI(const engine::Template& gameui) override { Note("ui " + gameui.Name()); }

    void Note(std::string what) { calls.push_back(std::move(what)); }

    bool hasStatic = false;
    bool hasUI = false;
    std::vector<std::string> calls;
};

/// The shell over bundles of scenes, world statics and the in-game root, shipped with the program.
class SceneLoadersTest : public test::ShellFixture {
protected:
    SceneLoadersTest() {
        Define("scenes/town", {}, {{engine::AssetKind::Scene, "town", R"({"roots": [{"name": "gate"}]})"}});
        // The roots are a number where a list belongs. The bundle itself can be opened, but its
        // scene cannot be read.
        Define("scenes/ruin", {}, {{engine::AssetKind::Scene, "ruin", R"({"roots": 1})"}});
        Define("scenes/far", {}, {{engine::AssetKind::Scene, "far", R"({"roots": []})"}});
        Define("static/gamestatic", {}, {TemplateNamed("gamestatic")});
        Define("ui/gameui", {}, {TemplateNamed("gameui")});
        std::vector<std::string> shipped{"scenes/town", "scenes/ruin", "static/gamestatic", "ui/gameui"};
        // Every icon set the map loader names gets a bundle of its own, listed and shipped like
        // the others.
        for (const std::string_view set : GameSceneLoader::kIconSets) {
            shipped.push_back("global/icons/" + std::string(set));
            Define(shipped.back());
        }
        Ship(shipped);
        // The download's manifest lists a map whose file has not come yet.
        shipped.emplace_back("scenes/far");
        // The manifest is written after shipping and has one name more than the files on disk.
        // That makes "far" a known map that is absent, unlike "nowhere", which no list mentions.
        // The manager is initialised last, when files and manifest are both in place.
        SaveManifest(shipped);
        bundles.TryInitLoader();
        // The {0} is filled with the name of the scene, so "far" gives "The map far has not been
        // downloaded."
        StringConfig::SetValue("E_Client_34", "The map {0} has not been downloaded.");
        StringConfig::SetValue("E_Client_35", "The map {0} cannot be opened.");
    }

    // The installed roots are global, so they are taken out even if a test ends early.
    ~SceneLoadersTest() override { GameSceneRoots::Install(nullptr); }

    /// A finish callback that writes down the scene and the context.
    SceneLoader::FinishHandler Finished() {
        return Bind(&shell, [this](engine::Scene* scene, const std::any& context) {
            // The context must hold a std::string, or the cast throws. A loader made without a
            // context therefore relies on this callback never running, as in the test of failing
            // scenes.
            finished.push_back((scene ? scene->Name() : "null") + " " + std::any_cast<std::string>(context));
            // Kept so that a test can compare the frame of the callback with the frame in which
            // RunTask saw the task end.
            finishedInFrame = engine::Clock::FrameCount();
        });
    }

    /// Frames until the view has ended its task; gives the frame in which it did.
    std::uint64_t RunTask(const std::shared_ptr<LoadingView::LoadingTask>& task) {
        EXPECT_TRUE(view.StartLoadingTask(task));
        // The limit makes a task that never ends fail the check below instead of hanging the test.
        for (int frame = 0; view.HasTask() && frame < kMostFrames; ++frame) Frames();
        EXPECT_FALSE(view.HasTask());
        return engine::Clock::FrameCount();
    }

    std::string BoxShown() const {
        // With no box on display the data is null, and the text comes back blank. That lets a test
        // compare it directly with a case that expects no box.
        const auto& box = shell.GetMessageBoxView()->currentShowData();
        return box ? box->content : "";
    }

    static constexpr int kMostFrames = 300;

    gamebase::ABManager& bundles = gamebase::ABManager::Instance();
    DefaultLoadingView& view = *shell.GetDefaultLoadingView();
    std::vector<std::string> finished;
    std::uint64_t finishedInFrame = 0;
};

TEST_F(SceneLoadersTest, ABundlesSceneTakesThePlaceOfTheCurrentOneAndThenTheCallbackHearsIt) {
    // Gives the current scene a root that the load has to clear away; afterwards "gate" is the
    // only one.
    AddRoot("old");
    const auto loader = std::make_shared<AssetBundleSceneLoader>("town", Finished(), std::string("from the gate"));
    // The loader derives the bundle's name from the scene's by putting "scenes/" in front.
    EXPECT_EQ(loader->SceneABName(), "scenes/town");
    const auto ended = RunTask(loader);
    // Here the callback and the end of the task fall in the same frame, whereas the map loader
    // goes on for some frames after its callback.
    EXPECT_EQ(ended, finishedInFrame);
    EXPECT_EQ(world.CurrentScene().Name(), "town");
    ASSERT_EQ(world.CurrentScene().Roots().size(), 1);
    EXPECT_EQ(world.CurrentScene().Roots()[0]->Name(), "gate");
    EXPECT_THAT(finished, ElementsAre("town from the gate"));
    // The shell is not part of the scene that was replaced, so it is still the same instance.
    EXPECT_EQ(AppGUI::Instance(), &shell);

    // A scene that comes with the program needs no bundle manager.
    const auto first = engine::Bundle::Open(
        engine::BundleWriter("builtin").Add(engine::AssetKind::Scene, "first", R"({"roots": []})").Write());
    RunTask(std::make_shared<BuildInSceneLoader>("first", Finished(), std::string("at start")));
    EXPECT_EQ(world.CurrentScene().Name(), "first");
    EXPECT_THAT(finished, ElementsAre("town from the gate", "first at start"));
}

TEST_F(SceneLoadersTest, AnUnknownOrDamagedSceneEndsTheTaskAndSaysWhy) {
    AddRoot("old");
    // Exactly one of tip and box is filled in each case. A scene that cannot be found gives a tip
    // with its full name; one that is known but missing on disk or damaged gives a message box.
    const struct {
        std::shared_ptr<SceneLoader> loader;
        std::string_view tip;
        std::string_view box;
    } cases[] = {
        {std::make_shared<AssetBundleSceneLoader>("nowhere", Finished()), "场景资源不存在[scenes/nowhere]", ""},
        {std::make_shared<AssetBundleSceneLoader>("ruin", Finished()), "", "The map ruin cannot be opened."},
        {std::make_shared<BuildInSceneLoader>("nowhere", Finished()), "场景资源不存在[nowhere]", ""},
        {std::make_shared<GameSceneLoader>("nowhere", Finished()), "场景资源不存在[scenes/nowhere]", ""},
        {std::make_shared<GameSceneLoader>("far", Finished()), "", "The map far has not been downloaded."},
        {std::make_shared<GameSceneLoader>("ruin", Finished()), "", "The map ruin cannot be opened."},
    };
    for (const auto& [loader, tip, box] : cases) {
        SCOPED_TRACE(loader->SceneName());
        RunTask(loader);
        EXPECT_TRUE(loader->HasFailed());
        // Only the damaged scene also logs an error, naming the bundle and the scene within it. It
        // has to be taken out here so that it does not count against the test.
        if (loader->SceneName() == "ruin") {
            EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Cannot load the scene scenes/ruin:ruin")));
        }
        EXPECT_EQ(Shows("tip"), !tip.empty());
        if (!tip.empty()) {
            EXPECT_EQ(TextOf("tip/text"), tip);
        }
        EXPECT_EQ(BoxShown(), box);
        // Box and tip are both cleared, so the next case cannot pass on what this one left behind.
        shell.GetMessageBoxView()->ClearAll();
        Find("tip").SetShown(false);
    }
    // None of the failures reached the callback, and the root from before the first case is still
    // there.
    EXPECT_THAT(finished, IsEmpty());
    EXPECT_EQ(world.CurrentScene().Roots()[0]->Name(), "old");
}

TEST_F(SceneLoadersTest, AMapMakesTheRootsThatAreMissingAndCallsBackBeforeTheTaskEnds) {
    auto roots = std::make_shared<Roots>();
    GameSceneRoots::Install(roots);
    auto loader = std::make_shared<GameSceneLoader>("town", Finished(), std::string("first map"));
    // Started by hand rather than with RunTask, to look at the loader's step after a single frame.
    EXPECT_TRUE(view.StartLoadingTask(loader));
    Frames();
    // The bundle is there: no download.
    EXPECT_EQ(loader->CurrentProgress(), 3);
    // Drops the running task, and the same loader is then started again. The single entries in
    // calls and finished below show that the dropped run had not yet made any roots or called
    // back.
    view.Close();
    const auto ended = RunTask(loader);
    // The callback comes first and the view holds on to the task for four more frames.
    EXPECT_EQ(ended, finishedInFrame + 4);
    EXPECT_EQ(world.CurrentScene().Name(), "town");
    EXPECT_THAT(roots->calls, ElementsAre("static gamestatic", "ui gameui"));
    EXPECT_THAT(finished, ElementsAre("town first map"));

    // On a later map both exist.
    roots->hasStatic = roots->hasUI = true;
    roots->calls.clear();
    RunTask(std::make_shared<GameSceneLoader>("town", Finished(), std::string("again")));
    // The statics that exist are refreshed, and the in-game root that exists is not touched.
    EXPECT_THAT(roots->calls, ElementsAre("refresh"));

    // Without any roots a map loads all the same.
    GameSceneRoots::Install(nullptr);
    // With nothing installed, the steps for the roots are passed over and the callback still
    // comes.
    RunTask(std::make_shared<GameSceneLoader>("town", Finished(), std::string("bare")));
    EXPECT_THAT(finished, ElementsAre("town first map", "town again", "town bare"));
}

TEST_F(SceneLoadersTest, AMapWhoseDownloadFailedIsDownloadedAgainOnTheNextEntry) {
    AddRoot("old");
    engine::Http http;
    ::test::LoopbackSite site;
    // Atomic because the server's handler runs on another thread than the test that reads the
    // count.
    std::atomic<int> requests = 0;
    const sulo::Bytes far = BytesOf("scenes/far");
    // The file is asked for by its hash and not by its bundle name. The first request gets a 404
    // and the later ones the real bytes.
    site.server.Get("/" + HashOf("scenes/far"), [&](const httplib::Request&, httplib::Response& response) {
        if (requests++ == 0) {
            response.status = 404;
        } else {
            response.set_content(std::string(far.begin(), far.end()), "application/octet-stream");
        }
    });
    // The updater needs the address of the running site, so the site is started within this call.
    ASSERT_TRUE(gamebase::ABBackgroundUpdater::TryInitInstance(site.Start(), *gamebase::ABConfigPath::SaveDir()));
    const auto runToEnd = [&](const std::shared_ptr<GameSceneLoader>& loader) {
        EXPECT_TRUE(view.StartLoadingTask(loader));
        // A download takes real time, so this waits on a condition instead of counting frames as
        // RunTask does. Finishing the library's requests on each pass lets loads from the bundles
        // complete too.
        RunUntil([&] {
            library.FinishRequests();
            return !view.HasTask();
        });
    };

    runToEnd(std::make_shared<GameSceneLoader>("far", Finished(), std::string("first")));
    EXPECT_EQ(BoxShown(), "The map far has not been downloaded.");
    // Otherwise the old message would still be up, and the check for no box after the second try
    // would fail.
    shell.GetMessageBoxView()->ClearAll();

    runToEnd(std::make_shared<GameSceneLoader>("far", Finished(), std::string("again")));
    // One request per entry: the failed one was not repeated within the first, and the second did
    // not take the map for lost.
    EXPECT_EQ(requests, 2);
    EXPECT_EQ(BoxShown(), "");
    // Only the second entry reached the callback.
    EXPECT_THAT(finished, ElementsAre("far again"));
    EXPECT_EQ(world.CurrentScene().Name(), "far");
}

}  // namespace
}  // namespace game
