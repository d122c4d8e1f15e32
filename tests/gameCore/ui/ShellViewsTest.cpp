/*
 * Checks the shell and its views on the fixture's node tree: lookup and the single-instance rule,
 * timed tips, counted waiting keys and the screen fade. The tests act through the game's own entry
 * points, such as Tip::Show and Waitting::Start, then advance time with RunSeconds or RunFrames
 * and read visibility, opacity or text back. Expected error messages are taken and compared as
 * part of the behaviour.
 */
#include "engine/scene/World.h"
#include "engine/ui/GroupOpacity.h"
#include "engine/ui/Image.h"
#include "gameCore/ui/DefaultLoadingView.h"
#include "gameCore/ui/FadeLoadingView.h"
#include "gameCore/ui/MessageBoxView.h"
#include "gameCore/ui/MessageInputBoxView.h"
#include "gameCore/ui/ScreenFade.h"
#include "gameCore/ui/ShellFixture.h"
#include "gameCore/ui/Tip.h"
#include "gameCore/ui/TippingView.h"
#include "gameCore/ui/WaitingView.h"
#include "gameCore/ui/Waitting.h"

namespace game {
namespace {

using testing::ElementsAre;

class ShellViewsTest : public test::ShellFixture {};

TEST_F(ShellViewsTest, TheShellIsOneAndFindsEachViewBelowIt) {
    EXPECT_EQ(AppGUI::Instance(), &shell);
    EXPECT_EQ(shell.GetNode().GetScene(), &world.PersistentScene());
    const engine::Node& root = shell.GetNode();
    EXPECT_EQ(&shell.GetDefaultLoadingView()->GetNode(), root.Find("defaultLoading"));
    EXPECT_EQ(&shell.GetFadeLoadingView()->GetNode(), root.Find("fadeLoading"));
    EXPECT_EQ(shell.GetTransitionView(), shell.GetFadeLoadingView());
    EXPECT_EQ(&shell.GetMessageBoxView()->GetNode(), root.Find("messageBox"));
    EXPECT_EQ(&shell.GetMessageInputBoxView()->GetNode(), root.Find("inputBox"));
    EXPECT_EQ(&shell.GetWaitingView()->GetNode(), root.Find("waiting"));
    EXPECT_EQ(&shell.GetTippingView()->GetNode(), root.Find("tip"));
    EXPECT_EQ(&shell.GetScreenFadeView()->GetNode(), root.Find("screenFade"));

    // The shell sits in the persistent scene, so replacing the current scene must leave it in
    // place.
    world.ReplaceScene("next", {});
    RunFrames();
    world.PersistentScene().AddRoot("again").AddComponent<AppGUI>();
    EXPECT_THAT(TakeErrors(), ElementsAre("AppGUI is Singleton!"));
    RunFrames();
    EXPECT_EQ(AppGUI::Instance(), &shell);
    // The refused second instance is gone together with its root "again", which leaves the shell's
    // root alone.
    EXPECT_EQ(world.PersistentScene().Roots().size(), 1);
}

TEST_F(ShellViewsTest, ATipStaysUntilItsLastHalfSecondAndThenFadesOut) {
    // Without a text there is no tip, whatever the duration.
    Tip::Show(std::nullopt, 3);
    EXPECT_FALSE(Shows("tip"));

    Tip::Show("Gathered 3 moonwort", 3);
    auto& opacity = *Find("tip").GetComponent<engine::GroupOpacity>();
    // The width is read straight after Show with no frame in between, so Show itself has to have
    // sized the tip.
    const float width = engine::RectNode::From(&Find("tip"))->Size().x;
    EXPECT_FLOAT_EQ(width, Find("tip/text").GetComponent<engine::Label>()->PreferredWidth() + TippingView::kPadding);
    RunSeconds(2.5);
    EXPECT_EQ(opacity.Opacity(), 1);
    // A tip of 3 s starts to fade at 2.5 s, so at 2.75 s half of its opacity is left. At 3 s it
    // still shows, and the next frame hides it.
    RunSeconds(0.25);
    EXPECT_NEAR(opacity.Opacity(), 0.5, 0.05);
    RunSeconds(0.25);
    EXPECT_TRUE(Shows("tip"));
    RunFrames();
    EXPECT_FALSE(Shows("tip"));

    // A new tip starts its time again.
    Tip::Show("one", 3);
    RunSeconds(2);
    Tip::Show("two", 3);
    RunSeconds(2);
    // Four seconds have passed since "one" but only two since "two", which is before the second
    // tip's fade at 2.5 s.
    EXPECT_EQ(TextOf("tip/text"), "two");
    EXPECT_EQ(opacity.Opacity(), 1);
}

TEST_F(ShellViewsTest, TheWaitingViewShowsWhileAKeyIsPendingAndItsTimeOutHasNotLapsed) {
    Waitting::Start(Waitting::kWaitLogin, Waitting::kLoginTimeOut);
    Waitting::Start(Waitting::kWaitLogin, Waitting::kLoginTimeOut);
    Waitting::Start(Waitting::kWaitRegister, 1);
    auto& view = *shell.GetWaitingView();
    // Starting the same key twice counts twice (2 + 1 = 3), and a single End removes both entries
    // of that key.
    EXPECT_EQ(view.ConditionsCount(), 3);
    Waitting::End(Waitting::kWaitLogin);
    EXPECT_EQ(view.ConditionsCount(), 1);
    EXPECT_TRUE(Shows("waiting"));
    // The register key was given 1 s and is not ended by hand, so its lapse alone hides the view.
    RunSeconds(1.1);
    EXPECT_EQ(view.ConditionsCount(), 0);
    EXPECT_FALSE(Shows("waiting"));

    Waitting::Start("", 5);
    Waitting::End("");
    EXPECT_THAT(TakeErrors(), ElementsAre("add waitKey is empty!", "rmv waitKey is empty!"));
    EXPECT_FALSE(Shows("waiting"));
}

TEST_F(ShellViewsTest, TheScreenFadesInOnlyThenOut) {
    auto& fade = *shell.GetScreenFadeView();
    const auto& image = *Find("screenFade").GetComponent<engine::Image>();
    std::vector<std::string> calls;
    // There is nothing to fade out before a fade in. The refused call also drops its callback,
    // since "out" is missing from the list checked after the fade in.
    EXPECT_FALSE(fade.FadeOut(1, Bind(&shell, [&] { calls.emplace_back("out"); })));
    EXPECT_FALSE(Shows("screenFade"));

    fade.SetFadeColor(engine::Color(1, 0, 0));
    // A time of 0 does not jump to the end: the fade runs over about a second, with alpha near 0.5
    // after 0.5 s.
    fade.FadeIn(0, Bind(&shell, [&] { calls.emplace_back("in"); }));
    EXPECT_TRUE(Shows("screenFade"));
    RunSeconds(0.5);
    EXPECT_NEAR(image.GetColor().a, 0.5, 0.05);
    EXPECT_EQ(image.GetColor().r, 1);
    EXPECT_THAT(calls, testing::IsEmpty());
    RunSeconds(0.6);
    EXPECT_EQ(image.GetColor().a, 1);
    EXPECT_THAT(calls, ElementsAre("in"));

    EXPECT_TRUE(fade.FadeOut(2, Bind(&shell, [&] { calls.emplace_back("out"); })));
    RunSeconds(1);
    // With a time of 2 s, one second leaves half of the alpha.
    EXPECT_NEAR(image.GetColor().a, 0.5, 0.05);
    RunSeconds(1.1);
    EXPECT_EQ(fade.Mode(), ScreenFade::FadeMode::fadeNo);
    EXPECT_THAT(calls, ElementsAre("in", "out"));
    EXPECT_FALSE(Shows("screenFade"));
}

}  // namespace
}  // namespace game
