/*
 * Checks the root of the in-game UI: how it fits itself to the screen, how its single instance is
 * made, refused and destroyed, what it closes and shows around a change of map, and how links and
 * console commands open views. Most tests use the fixture's ready root and read the journal or the
 * error log. Those about making a root destroy that one first, because a second is turned down
 * while it lives.
 */
#include "engine/assets/Template.h"
#include "engine/ui/Canvas.h"
#include "gameConfigs/SceneTmpl.h"
#include "gameCore/app/AppConsole.h"
#include "gameCore/app/HotFix.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/GameUIFixture.h"
#include "gameCore/ui/MenuPopup.h"
#include "gameCore/ui/widgets/CommonTextClicker.h"
#include "gameCore/ui/widgets/UIOnlyShowInSpecificSceneType.h"

namespace game::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Writes down the script module's main-class calls.
class Bridge final : public engine::Object, public HotFix::IHotFixImpl {
public:
    // The bodies that do nothing only complete the interface; what the test looks at goes through
    // InvokeMainMethod.
    void LoadHotFixAssembly() override {}
    std::any InvokeMethod(std::string_view, std::string_view, const std::any&, HotFix::Args) override { return {}; }
    std::any InvokeMainMethod(std::string_view methodName, HotFix::Args args) override {
        // Keeps the method's name and the number of its arguments, so a call without any reads
        // "OnGameUILoaded 0".
        calls.push_back(std::string(methodName) + " " + std::to_string(args.size()));
        return {};
    }
    std::any GetMainMethodWithoutParam(std::string_view) override { return {}; }
    void InvokeMainMethodWithoutParam(const std::any&) override {}
    void AddDispatchPacket(std::int32_t) override {}
    bool HasMethod(std::string_view, std::string_view, int) override { return false; }

    std::vector<std::string> calls;
};

class GameUITest : public GameUIFixture {};

TEST(GameUIScreenTest, TheDragThresholdFollowsTheHeightAndTheHudKeepsTheHeightFromTwiceAsWide) {
    // The threshold grows with the height: 10 at 400, 14 at 720 and 30 at 2000.
    EXPECT_EQ(GameUI::DragThresholdFor(720), 14);
    EXPECT_EQ(GameUI::DragThresholdFor(400), 10);
    EXPECT_EQ(GameUI::DragThresholdFor(2000), 30);
    struct Case {
        std::int32_t width;
        std::int32_t height;
        float match;
    };
    // Match 0 fits the canvas by width and 1 by height. 1920 / 1080 is about 1.78 and gives 0,
    // 2340 / 1080 is about 2.17 and gives 1. 2000 x 1000 is exactly twice as wide and already
    // counts as wide; a portrait screen gives 0.
    for (const Case& row : {Case{1920, 1080, 0}, Case{2340, 1080, 1}, Case{2000, 1000, 1}, Case{1080, 1920, 0}}) {
        EXPECT_EQ(GameUI::CanvasMatchFor(row.width, row.height), row.match) << row.width << "x" << row.height;
    }
}

TEST_F(GameUITest, AtStartTheRootSetsTheDragThresholdAndTheCanvasMatch) {
    EXPECT_EQ(input.DragThreshold(), 14);
    EXPECT_EQ(root.staticCanvas->Match(), 0);
    // The template has no field for this node, so the root has to find "mainui" by itself.
    EXPECT_EQ(root.mainUINode.Get(), &Find("Canvas/mainui"));
}

TEST_F(GameUITest, AWindowMadeWiderThanAPhoneFillsByItsHeightAndBackByItsWidth) {
    // 2400 / 1080 is about 2.22, past the limit of 2. No frame is run before the checks, so the
    // change must take effect within SetDisplaySize.
    screen.SetDisplaySize({2400, 1080});
    EXPECT_EQ(root.staticCanvas->Match(), 1);
    EXPECT_EQ(input.DragThreshold(), GameUI::DragThresholdFor(1080));

    screen.SetDisplaySize({1280, 720});
    EXPECT_EQ(root.staticCanvas->Match(), 0);
    EXPECT_EQ(input.DragThreshold(), 14);
}

TEST_F(GameUITest, ASecondRootOrOneWithoutItsComponentIsRefusedAndTheFirstStays) {
    // The first template is good and the second has no GameUI, yet both get the same message: an
    // existing instance is checked for before the template's contents.
    GameUI::CreateInstance(engine::Template("gameui", R"({"components": [{"component": "GameUI"}]})"));
    GameUI::CreateInstance(engine::Template("other", R"({"name": "other"})"));
    EXPECT_THAT(TakeErrors(), ElementsAre("GameUI CreateInstance failed! Instance Existed!",
                                          "GameUI CreateInstance failed! Instance Existed!"));
    EXPECT_EQ(GameUI::Instance(), &root);

    // From here on `root` no longer stands for a living instance, so the test goes through
    // GameUI::Instance().
    GameUI::DestoryInstance();
    EXPECT_EQ(GameUI::Instance(), nullptr);
    GameUI::CreateInstance(engine::Template("other", R"({"name": "other"})"));
    EXPECT_THAT(TakeErrors(), ElementsAre("GameUI CreateInstance failed! can't find component[GameUI]"));
    EXPECT_EQ(GameUI::Instance(), nullptr);
    // Gives a node that was made and then dropped a frame to leave the scene before the roots are
    // searched for it.
    RunFrames();
    for (const auto& made : world.CurrentScene().Roots()) EXPECT_NE(made->Name(), "other");
}

TEST_F(GameUITest, TheScriptModuleHearsThatTheRootHasLoaded) {
    // The fixture's root has already started without a script module, so a new one is made after
    // the creator is set. A bare GameUI component is enough for the call.
    GameUI::DestoryInstance();
    Bridge bridge;
    HotFix::SetHotFixCreator([&bridge] { return engine::Ref<HotFix::IHotFixImpl>(&bridge); });
    GameUI::CreateInstance(engine::Template("gameui", R"({"components": [{"component": "GameUI"}]})"));
    RunFrames();
    // The creator refers to the local bridge and would outlive it, so it is taken away before the
    // test ends.
    HotFix::SetHotFixCreator(nullptr);
    EXPECT_THAT(bridge.calls, ElementsAre("OnGameUILoaded 0"));
}

TEST_F(GameUITest, AChangeOfMapClosesViewsBoxesAndTheMenuAndThenShowsWhatBelongsToTheNewKind) {
    root.OpenView("A");
    root.OpenConfirmBox("X");
    const std::vector<std::string> entries{"Trade"};
    root.menuPopup->Show(entries, nullptr, {}, engine::Vec2(100, 100));
    Journal().clear();
    root.BeforeGameSceneChanged(0);
    // Views close before boxes. Y is listed although just X was opened, so closing the boxes runs
    // the hook of both.
    EXPECT_THAT(Journal(), ElementsAre("A closed", "X closed", "Y closed"));
    EXPECT_FALSE(Shows("Canvas/boxes"));
    EXPECT_FALSE(Shows("Canvas/menu"));

    data::config::SceneTmpl field;
    // "fieldsOnly" starts hidden and lists the kinds 0 and 2, so this order shows, hides and shows
    // it again; every step is a real change. "nowhere" starts shown but lists no kind, so it is
    // hidden for all three.
    for (const std::int32_t kind : {2, 1, 0}) {
        field.SceneType = kind;
        root.AfterGameSceneChanged(&field);
        EXPECT_EQ(Shows("Canvas/mainui/fieldsOnly"), kind != 1) << kind;
        EXPECT_FALSE(Shows("Canvas/mainui/nowhere")) << kind;
    }
}

TEST_F(GameUITest, AnOpenuiLinkOrTheConsoleOpensItsViewAndOtherLinksDoNothing) {
    // Of these four links just the second opens a view. The word "openui" must be followed by a
    // space, so "openui:A" does nothing, and spare spaces are dropped: "openui  B:x " asks for B
    // with 'x'.
    CommonTextClicker::FollowLink("openui:A");
    CommonTextClicker::FollowLink("openui  B:x ");
    CommonTextClicker::FollowLink("ShowOtherRoleView-Ayla");
    CommonTextClicker::FollowLink("item-5");
    EXPECT_THAT(Journal(), ElementsAre("B before 'x'", "B opened", "Inner opened"));

    // The console opens views through the root while it exists.
    Journal().clear();
    // The console's form has a leading slash, and what follows the command is split like any other
    // request, into C and '7'.
    EXPECT_TRUE(AppConsole::Instance().SendCommand("/openui C:7"));
    EXPECT_THAT(Journal(), ElementsAre("C before '7'", "C opened"));
}

}  // namespace
}  // namespace game::test
