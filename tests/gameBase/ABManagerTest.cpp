/*
 * Drives the bundle manager through simulated frames, from a request to the idle unloading. A Load
 * makes tasks for the bundle and for its dependencies that are not open, later loads of the same
 * bundle join its task, and the results reach the handlers during a frame. Idle unloading holds
 * off while tasks run, then takes one bundle at a time after a wait, or the whole queue after
 * UnloadAll. Handlers are bound to an Asker, whose record of tagged results lets a test check both
 * what came and in which order.
 */
#include "engine/scene/World.h"
#include "gameBase/ABConfigPath.h"
#include "gameBase/ABLoadTask.h"
#include "gameBase/ABManager.h"
#include "gameBase/BundleShelf.h"

namespace gamebase {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Whoever asks for loads in these tests.
class Asker : public engine::Object {
public:
    std::vector<std::string> heard;
};

class ABManagerTest : public BundleShelf {
protected:
    ABManagerTest() {
        Define("ui/appgui", {"shared/font"},
               {TemplateNamed("appgui"), TemplateNamed("other"), Text("notes", "n"), Text("appgui", "t")});
        // shared/glyphs is needed through shared/font and also by the global bundle, so it has to
        // outlast shared/font when both are loaded.
        Define("shared/font", {"shared/glyphs"});
        Define("shared/glyphs");
        Define("global/icons/item", {"shared/glyphs"});
        for (int index = 0; index < kMany; ++index) Define(Numbered(index));
        std::vector<std::string> all{"ui/appgui", "shared/font", "shared/glyphs", "global/icons/item"};
        for (int index = 0; index < kMany; ++index) all.push_back(Numbered(index));
        Ship(all);
        // The manager member has an initializer, so it is bound before this body runs. No manifest
        // is saved here, which is why the shipped one has to be put to use before the first load.
        manager.TryInitLoader();
        manager.TryUseStreamingAssetsManifest();
    }

    // One more than the 26 unloads after which unused assets are released, so a bundle is left for
    // the step after that.
    static constexpr int kMany = 27;
    static std::string Numbered(int index) { return "items/" + std::to_string(index); }

    /// Records what the load gives, as "tag:asset,asset" or "tag:null".
    ABManager::Handler Hear(std::string tag) {
        return Bind(&asker, [this, tag](const engine::AssetRequest* abr, const std::any& /*param*/) {
            std::string names;
            // Null has no assets to ask for, hence the empty span. A request that found nothing is
            // not null and gives "missing:", while a null one gives "missing:null".
            for (const auto& asset : abr ? abr->Assets() : std::span<const std::shared_ptr<engine::Asset>>()) {
                names += (names.empty() ? "" : ",") + asset->Name();
            }
            asker.heard.push_back(tag + ":" + (abr ? names : "null"));
        });
    }

    int OpenItems() const {
        int open = 0;
        for (int index = 0; index < kMany; ++index) open += manager.TryGet(Numbered(index)) ? 1 : 0;
        return open;
    }

    // Hands over the record and leaves it empty, so a test sees what came since its last look.
    std::vector<std::string> Heard() { return std::exchange(asker.heard, {}); }

    /// Frames until no task runs.
    void FinishTasks() { ASSERT_TRUE(FramesUntilLoaded()); }

    Asker asker;
    ABManager& manager = ABManager::Instance();
};

TEST_F(ABManagerTest, ABundleThatIsNotListedGivesNullAtOnce) {
    manager.Load("ui/none", "x", ABLoadType::GameObject, Hear("none"));
    // Called before Load returns, as no task is made for a name that the manifest does not list.
    EXPECT_THAT(Heard(), ElementsAre("none:null"));
    EXPECT_THAT(TakeErrors(), ElementsAre("load ui/none failed!"));
    EXPECT_EQ(manager.LoadingTaskCount(), 0U);
    EXPECT_EQ(manager.Load("ui/none"), nullptr);
    EXPECT_EQ(manager.TryGet("ui/none"), nullptr);
    EXPECT_FALSE(manager.UnloadAB("ui/none"));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(ABManagerTest, ALoadOpensTheDependenciesFirstAndDeliversInALaterFrame) {
    // Without an asset name, the last part of the bundle's name is used: ui/appgui gives appgui,
    // and the template named other is not delivered. The three tasks are for ui/appgui,
    // shared/font and shared/glyphs.
    manager.Load("ui/appgui", std::nullopt, ABLoadType::GameObject, Hear("gui"));
    EXPECT_EQ(manager.LoadingTaskCount(), 3U);
    EXPECT_THAT(Heard(), IsEmpty());
    FinishTasks();
    EXPECT_THAT(Heard(), ElementsAre("gui:appgui"));
    for (const char* name : {"ui/appgui", "shared/font", "shared/glyphs"}) EXPECT_NE(manager.TryGet(name), nullptr);

    // Even with everything open, the result comes in the update.
    manager.Load("ui/appgui", ABLoadType::AllTextAsset, Hear("texts"));
    EXPECT_THAT(Heard(), IsEmpty());
    Frames();
    EXPECT_THAT(Heard(), ElementsAre("texts:appgui,notes"));

    manager.Load("ui/appgui", "NOTES", ABLoadType::TextAsset, Hear("notes"));
    manager.Load("ui/appgui", "missing", ABLoadType::TextAsset, Hear("missing"));
    manager.Load("ui/appgui", ABLoadType::None, Hear("none"));
    manager.Load("ui/appgui", std::nullopt, static_cast<ABLoadType>(99), Hear("unknown"));
    FinishTasks();
    // Asset names match whatever their case, so NOTES finds notes. An absent asset still gives a
    // request, with nothing in it; the type None and a value outside the enumeration give null.
    EXPECT_THAT(Heard(), ElementsAre("notes:notes", "missing:", "none:null", "unknown:null"));
}

TEST_F(ABManagerTest, LoadsOfOneBundleShareATaskAndEachGetsWhatItAskedFor) {
    manager.Load("ui/appgui", std::nullopt, ABLoadType::GameObject, Hear("first"));
    manager.Load("ui/appgui", "other", ABLoadType::GameObject, Hear("other"));
    manager.Load("ui/appgui", std::nullopt, ABLoadType::GameObject, Hear("second"));
    manager.Load("ui/appgui", ABLoadType::None, Hear("none"));
    // The dependency's task, which asks for nothing, gets a caller that asks for something.
    manager.Load("shared/font", ABLoadType::AllTextAsset, Hear("font"));
    EXPECT_EQ(manager.LoadingTaskCount(), 3U);

    std::vector<const engine::AssetRequest*> requests;
    manager.Load("ui/appgui", std::nullopt, ABLoadType::GameObject,
                 Bind(&asker, [&](const engine::AssetRequest* abr, const std::any&) { requests.push_back(abr); }));
    manager.Load("ui/appgui", std::nullopt, ABLoadType::GameObject,
                 Bind(&asker, [&](const engine::AssetRequest* abr, const std::any&) { requests.push_back(abr); }));
    FinishTasks();
    // shared/font comes first although it was asked for last of these five, because ui/appgui does
    // not deliver before its dependency is open. Within one task the callers are served in the
    // order they asked.
    EXPECT_THAT(Heard(), ElementsAre("font:font", "first:appgui", "other:other", "second:appgui", "none:null"));
    ASSERT_EQ(requests.size(), 2U);
    // Same bundle, asset and type: both callers are given one request object, not equal copies.
    EXPECT_EQ(requests[0], requests[1]);
}

TEST_F(ABManagerTest, AHandlerGetsItsParameterAndIsDroppedWithItsOwner) {
    std::any heardParam;
    manager.Load("shared/glyphs", ABLoadType::TextAsset,
                 Bind(&asker, [&](const engine::AssetRequest*, const std::any& param) { heardParam = param; }), 7);
    {
        // Leaves scope before a frame has run, so its handler is still waiting in the task when
        // the owner goes.
        Asker gone;
        manager.Load("shared/glyphs", ABLoadType::TextAsset,
                     Bind(&gone, [&](const engine::AssetRequest*, const std::any&) {
                         ADD_FAILURE() << "called after its owner went";
                     }));
    }
    FinishTasks();
    ASSERT_TRUE(heardParam.has_value());
    EXPECT_EQ(std::any_cast<int>(heardParam), 7);
}

/// Counts its calls and disposals.
class CountingCallback : public ABManager::ILoadCallback {
public:
    CountingCallback(int& calls, int& disposals, std::function<void()> action = {})
        : mCalls(calls), mDisposals(disposals), mAction(std::move(action)) {}

    void OnAssetBundleLoad(const engine::AssetRequest* /*abr*/) override {
        // Counted before the action, so that a call that throws still counts.
        ++mCalls;
        if (mAction) mAction();
    }
    void Dispose() override {
        ++mDisposals;
        // The object ends itself here, which is why the counters are references into the test and
        // can be read afterwards.
        delete this;
    }

private:
    int& mCalls;
    int& mDisposals;
    std::function<void()> mAction;
};

TEST_F(ABManagerTest, EveryCallbackRunsOnceAlsoWhenOneThrowsOrLoadsAgain) {
    int calls = 0;
    int disposals = 0;
    const auto counted = [&](std::function<void()> action = {}) {
        return ABManager::ILoadCallback::Ptr(new CountingCallback(calls, disposals, std::move(action)));
    };
    manager.Load("ui/appgui", std::nullopt, ABLoadType::GameObject,
                 counted([] { throw std::runtime_error("a caller's fault"); }));
    manager.Load("ui/appgui", std::nullopt, ABLoadType::GameObject, counted([&] {
                     // Asked for while its own task delivers: it must still get a result of its own.
                     manager.Load("ui/appgui", std::nullopt, ABLoadType::GameObject, Hear("again"));
                 }));
    manager.Load("ui/appgui", std::nullopt, ABLoadType::GameObject, counted());
    FinishTasks();
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(disposals, 3);
    EXPECT_THAT(TakeErrors(), ElementsAre("a caller's fault"));
    EXPECT_THAT(Heard(), ElementsAre("again:appgui"));

    // Without a task the callback is still disposed and its exception caught inside Load, after
    // the failed load has been logged.
    manager.Load("ui/none", std::nullopt, ABLoadType::GameObject, counted([] { throw std::runtime_error("again"); }));
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(disposals, 4);
    EXPECT_THAT(TakeErrors(), ElementsAre("load ui/none failed!", "again"));
}

TEST_F(ABManagerTest, AnOpenBundleWaitsForADependencyThatWasUnloaded) {
    manager.Load("shared/font", ABLoadType::None, nullptr);
    FinishTasks();
    // shared/font stays open without its dependency. The next load of it has to bring
    // shared/glyphs back before delivering, and the handler records the state at that moment.
    ASSERT_TRUE(manager.UnloadAB("shared/glyphs"));

    bool wasReady = false;
    manager.Load("shared/font", ABLoadType::AllTextAsset,
                 Bind(&asker, [&](const engine::AssetRequest*, const std::any&) {
                     wasReady = manager.loader().IsHadLoaded("shared/glyphs");
                 }));
    FinishTasks();
    EXPECT_TRUE(wasReady);
}

TEST_F(ABManagerTest, AMissingDependencyIsAwaitedForTwentySecondsAndThenSkipped) {
    // The manifest still lists the bundle, so the load waits for it instead of refusing at once.
    std::filesystem::remove(engine::Device::OpenablePath(ABConfigPath::GetStreamingABFileDirectory()) /
                            HashOf("shared/glyphs"));
    manager.Load("shared/font", ABLoadType::AllTextAsset, Hear("font"));
    Seconds(ABLoadTask::kDependencyWait - 1);
    EXPECT_THAT(Heard(), IsEmpty());
    // The file's absence has been told once, by the engine.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(HashOf("shared/glyphs"))));

    Seconds(1.5);
    EXPECT_THAT(Heard(), ElementsAre("font:font"));
    // The double backslashes stand for a backslash and an n in the message, not for line breaks.
    EXPECT_THAT(TakeErrors(), ElementsAre("load ab[shared/font] depends not complete! ignore it!\\nshared/glyphs\\n"));
}

// An unload step comes in the first frame after the wait has run out.
constexpr int kFirstStep = 129;
// Two seconds are 128 frames before the first step, which makes half a second 32, and the step
// comes in frame 33.
constexpr int kNextStep = 33;

TEST_F(ABManagerTest, IdleUnloadingWaitsTwoSecondsAndThenTakesOneBundleEveryHalfSecond) {
    manager.Load("ui/appgui", ABLoadType::None, nullptr);
    manager.Load("global/icons/item", ABLoadType::AllSprite, nullptr);
    FinishTasks();
    // Four bundles are open, but the global one and shared/glyphs, which it needs, are not queued.
    // The other two go in the order they were opened: the dependency shared/font before ui/appgui.
    EXPECT_EQ(manager.loader().GetNeedUnloadedBundlesCount(), 2U);

    Frames(kFirstStep - 1);
    EXPECT_NE(manager.TryGet("shared/font"), nullptr);
    Frames();
    EXPECT_EQ(manager.TryGet("shared/font"), nullptr);
    EXPECT_NE(manager.TryGet("ui/appgui"), nullptr);
    Frames(kNextStep - 1);
    EXPECT_NE(manager.TryGet("ui/appgui"), nullptr);
    Frames();
    EXPECT_EQ(manager.TryGet("ui/appgui"), nullptr);
    // The global bundle and what it needs stay.
    Seconds(5);
    EXPECT_NE(manager.TryGet("global/icons/item"), nullptr);
    EXPECT_NE(manager.TryGet("shared/glyphs"), nullptr);
}

TEST_F(ABManagerTest, ALongerWaitSetDuringALoadHoldsAndNothingIsUnloadedWhileTasksRun) {
    manager.Load("shared/font", ABLoadType::None, nullptr);
    FinishTasks();
    manager.Load("ui/appgui", ABLoadType::None, nullptr);
    // Set while a task runs, and the end of that load must not put the shorter wait back: ten
    // seconds later shared/font is still open, and the next frame takes it.
    manager.SetNextUnloadWaitTime(10);
    FinishTasks();
    Seconds(10);
    EXPECT_NE(manager.TryGet("shared/font"), nullptr);
    Frames();
    EXPECT_EQ(manager.TryGet("shared/font"), nullptr);

    // A request to unload everything waits for the frame after the last task.
    manager.Load(Numbered(0), ABLoadType::None, nullptr);
    manager.UnloadAll();
    // The task ends in this frame, so the unloading it held back comes in the following one.
    Frames();
    EXPECT_EQ(manager.LoadingTaskCount(), 0U);
    EXPECT_NE(manager.TryGet("ui/appgui"), nullptr);
    EXPECT_NE(manager.TryGet(Numbered(0)), nullptr);
    Frames();
    EXPECT_EQ(manager.TryGet("ui/appgui"), nullptr);
    EXPECT_EQ(manager.TryGet(Numbered(0)), nullptr);
}

TEST_F(ABManagerTest, UnloadAllKeepsGlobalBundlesAndWhatTheyNeed) {
    manager.Load("global/icons/item", ABLoadType::AllSprite, nullptr);
    manager.Load("ui/appgui", ABLoadType::None, nullptr);
    FinishTasks();
    manager.UnloadAll();
    Frames();
    EXPECT_NE(manager.TryGet("global/icons/item"), nullptr);
    EXPECT_NE(manager.TryGet("shared/glyphs"), nullptr);
    EXPECT_EQ(manager.TryGet("shared/font"), nullptr);
    EXPECT_EQ(manager.TryGet("ui/appgui"), nullptr);
    EXPECT_EQ(manager.loader().GetNeedUnloadedBundlesCount(), 0U);
}

TEST_F(ABManagerTest, TheTwentySixthUnloadReleasesUnusedAssets) {
    for (int index = 0; index < kMany; ++index) manager.Load(Numbered(index), ABLoadType::AllTextAsset, nullptr);
    FinishTasks();
    // 129 + 24 * 33 = 921 frames: the first step and 24 more make 25 unloads, which leaves 2 of
    // the 27 open. The next step is the 26th and sets the count back to 0.
    Frames(kFirstStep + 24 * kNextStep);
    EXPECT_EQ(manager.NeedUnloadUnusedNum(), 25);
    EXPECT_EQ(OpenItems(), 2);
    Frames(kNextStep);
    EXPECT_EQ(OpenItems(), 1);
    EXPECT_EQ(manager.NeedUnloadUnusedNum(), 0);
    // The texts that the loads brought, which nobody holds, are gone from the cache.
    EXPECT_EQ(library.ReleaseUnused(), 0U);

    Frames(kNextStep);
    EXPECT_EQ(manager.NeedUnloadUnusedNum(), 1);
    // Low memory sets the count back as well, without waiting for 26 unloads.
    device.OnLowMemory().Raise();
    EXPECT_EQ(manager.NeedUnloadUnusedNum(), 0);
}

TEST_F(ABManagerTest, ASecondManagerDestroysItself) {
    auto& node = AddRoot("second");
    node.AddComponent<ABManager>();
    EXPECT_THAT(TakeErrors(), ElementsAre("ABManager is Singleton!"));
    // Destruction takes effect with the frame. The roots are then empty although the first manager
    // lives, so its node is not one of the current scene's roots.
    Frames();
    EXPECT_TRUE(world.CurrentScene().Roots().empty());
    EXPECT_EQ(&ABManager::Instance(), &manager);
    EXPECT_TRUE(ABManager::HadInstance());
}

}  // namespace
}  // namespace gamebase
