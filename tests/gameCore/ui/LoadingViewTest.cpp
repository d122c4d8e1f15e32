/*
 * Tests the default and the fading loading view, both as runners of a loading task and as displays
 * of a progress number. A view asks its task for progress once a frame, shows the value and lets
 * the task go when it reaches 100 or when the task's scene node is gone. The scripted tasks here
 * feed known values, while other tests set the progress directly and need no task. Backgrounds are
 * packed as bundles first and arrive some frames after they are requested.
 */
#include "engine/render/Picture.h"
#include "engine/support/ScreenTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "gameBase/ABManager.h"
#include "gameCore/ui/DefaultLoadingView.h"
#include "gameCore/ui/FadeLoadingView.h"
#include "gameCore/ui/ShellFixture.h"

namespace game {
namespace {

using testing::ElementsAre;

/// Writes the progress values it is given, one a frame, and the last one from then on.
class Steps : public LoadingView::LoadingTask {
public:
    // The list must not be empty: the first update would then throw from the range-checked access.
    explicit Steps(std::vector<std::int32_t> values) : mValues(std::move(values)) {}

    void OnTaskUpdate(LoadingView::ProgressInfo& progressInfo) override {
        // The index is taken before the count goes up, so the first call writes the first value
        // together with the tip "step 1". Past the end, the index stays on the last value.
        progressInfo.progressValue = mValues.at(std::min(mCalls++, mValues.size() - 1));
        progressInfo.tipsInfo = "step " + std::to_string(mCalls);
    }

    std::size_t Calls() const { return mCalls; }

private:
    std::vector<std::int32_t> mValues;
    std::size_t mCalls = 0;
};

/// A task that is a component of the scene.
class StepsOnANode : public engine::Component, public Steps {
public:
    // The progress stays at 10 and never finishes by itself, so only the destruction of the node
    // can end this task.
    StepsOnANode() : Steps({10}) {}
};

class LoadingViewTest : public test::ShellFixture {
protected:
    /// A background bundle as the packer makes one: a picture of one colour.
    void DefineBackground(const std::string& name) {
        // The sprite refers to its texture by name, so both assets and the bundle's path share the
        // same one.
        const sulo::Bytes png = ::test::SolidPicture({4, 2}, {40, 80, 120, 255}).EncodePng();
        Define("ui/bg/" + name, {},
               {{engine::AssetKind::Texture, name, std::string(2, '\0') + std::string(png.begin(), png.end())},
                {engine::AssetKind::Sprite, name, R"({"texture": ")" + name + R"("})"}});
    }

    std::string Percent() const { return TextOf("defaultLoading/progressText"); }
    const engine::Image& Background() const { return *Find("defaultLoading/background").GetComponent<engine::Image>(); }

    DefaultLoadingView& view = *shell.GetDefaultLoadingView();
};

TEST_F(LoadingViewTest, RunsOneTaskAtATimeAndEndsItInTheFrameItReachesAHundred) {
    const auto task = std::make_shared<Steps>(std::vector<std::int32_t>{20, 60, 100});
    EXPECT_TRUE(view.StartLoadingTask(task));
    EXPECT_TRUE(Shows("defaultLoading"));
    EXPECT_FALSE(view.StartLoadingTask(std::make_shared<Steps>(std::vector<std::int32_t>{100})));
    EXPECT_THAT(TakeErrors(), ElementsAre("LoadingView StartLoadingTask Failed!"));

    RunFrames(2);
    EXPECT_EQ(Percent(), "60%");
    EXPECT_EQ(TextOf("defaultLoading/tip"), "step 2");
    RunFrames();
    // The last value shows before the view hides.
    EXPECT_EQ(Percent(), "100%");
    EXPECT_FALSE(view.HasTask());
    EXPECT_FALSE(Shows("defaultLoading"));
    // The extra frame proves that a finished task is let go: its count stays at 3.
    RunFrames();
    EXPECT_EQ(task->Calls(), 3);

    // Null ends a task; so does the going of a task that belongs to the scene.
    EXPECT_TRUE(view.StartLoadingTask(std::make_shared<Steps>(std::vector<std::int32_t>{50})));
    view.Close();
    EXPECT_FALSE(Shows("defaultLoading"));
    auto& onNode = AddRoot("task").AddComponent<StepsOnANode>();
    // The task is handed over as a reference to a scene component and not as a shared pointer, so
    // destroying the node ends it while the view still runs.
    EXPECT_TRUE(view.StartLoadingTask(engine::Ref<LoadingView::LoadingTask>(&onNode)));
    RunFrames();
    EXPECT_EQ(Percent(), "10%");
    onNode.GetNode().Destroy();
    RunFrames(2);
    EXPECT_FALSE(view.HasTask());
    EXPECT_FALSE(Shows("defaultLoading"));
}

TEST_F(LoadingViewTest, TheDefaultViewWritesAPercentageOnlyWhenItChanges) {
    auto& bar = *Find("defaultLoading/progressBar").GetComponent<engine::Slider>();
    const struct {
        std::int32_t progress;
        std::string_view shown;
        float bar;
    } steps[] = {{-1, "", 0}, {0, "", 0}, {40, "40%", 0.4F}, {250, "100%", 1}, {0, "0%", 0}};
    // The rows build on each other, so their order matters. The first 0 leaves the text empty
    // because nothing has changed yet, while the last one follows 100% and is written as "0%".
    // Values outside the range are held to it: -1 fills nothing and 250 shows as 100%.
    for (const auto& [progress, shown, value] : steps) {
        SCOPED_TRACE(progress);
        view.SetProgress(progress);
        EXPECT_EQ(Percent(), shown);
        EXPECT_FLOAT_EQ(bar.Value(), value);
    }
}

TEST_F(LoadingViewTest, TheDefaultBackgroundIsTheTemplatesAndOthersComeFromTheirBundles) {
    const auto own = ::test::SpriteOf(::test::SolidPicture({2, 2}, {255, 0, 0, 255}));
    // This picture has to be in place before the view is first given a background, since it is
    // what "default" must bring back later.
    Find("defaultLoading/background").GetComponent<engine::Image>()->SetSprite(own);
    DefineBackground("ice");
    DefineBackground("fire");
    Ship({"ui/bg/ice", "ui/bg/fire"});
    auto& bundles = gamebase::ABManager::Instance();
    bundles.TryInitLoader();
    bundles.TryUseStreamingAssetsManifest();

    view.InitShowProgressInfo("ice", "Loading the map");
    EXPECT_EQ(TextOf("defaultLoading/tip"), "Loading the map");
    // Until the bundle has loaded, the old picture stays, so there is no blank background in
    // between.
    EXPECT_EQ(Background().GetSprite(), own);
    Frames(3);
    ASSERT_NE(Background().GetSprite(), nullptr);
    EXPECT_EQ(Background().GetSprite()->Name(), "ice");
    // Asking for the picture already shown must not start another load.
    view.SetBackGround("ice");
    EXPECT_EQ(bundles.LoadingTaskCount(), 0);

    view.SetBackGround("");
    EXPECT_FALSE(Find("defaultLoading/background").IsShown());
    view.SetBackGround("default");
    EXPECT_TRUE(Find("defaultLoading/background").IsShown());
    EXPECT_EQ(Background().GetSprite(), own);

    // A picture that arrives after the view has moved on stays away.
    view.SetBackGround("fire");
    view.SetBackGround("default");
    // These frames give the "fire" bundle time to arrive. Its picture has to be dropped, because
    // "default" was chosen after it was requested.
    Frames(3);
    EXPECT_EQ(Background().GetSprite(), own);
}

TEST_F(LoadingViewTest, TheFadeViewCoversTheScreenFromFiveToNinetyFivePercent) {
    auto& fade = *shell.GetFadeLoadingView();
    const auto& image = *Find("fadeLoading").GetComponent<engine::Image>();
    EXPECT_TRUE(fade.StartLoadingTask(std::make_shared<Steps>(std::vector<std::int32_t>{50})));
    // The task would report 50, but no frame has run yet, so the view is still fully transparent.
    EXPECT_EQ(image.GetColor(), engine::kBlack.WithAlpha(0));
    const struct {
        std::int32_t progress;
        float opacity;
    } steps[] = {{-1, 0}, {0, 0}, {1, 0.104F}, {5, 1}, {50, 1}, {95, 1}, {97, 0.648F}, {100, 0}};
    fade.SetFadeColor(engine::Color(0.2F, 0.1F, 0));
    // The expected opacities follow a smooth curve, 3t² - 2t³, over the five percent at each end.
    // At 1 percent t is 0.2, giving 0.12 - 0.016 = 0.104; at 97 it is 0.6, giving 1.08 - 0.432 =
    // 0.648. The red part stays at 0.2 throughout, since progress changes only the opacity.
    for (const auto& [progress, opacity] : steps) {
        SCOPED_TRACE(progress);
        fade.SetProgress(progress);
        EXPECT_NEAR(image.GetColor().a, opacity, 1e-3);
        EXPECT_FLOAT_EQ(image.GetColor().r, 0.2F);
    }
}

}  // namespace
}  // namespace game
