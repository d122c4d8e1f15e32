/*
 * Packs the game's shell with its backgrounds and checks on two sizes of screen that its boxes,
 * loading screen and tip can be read and do not cover one another. The fixture opens the bundles
 * and creates AppGUI from its template; ShowAndCheck then brings up the message box over a loading
 * view, closes it, and goes on to the input box with a tip. Both tests run the same steps and
 * differ in the screen's size and the names of their screenshots.
 */
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Template.h"
#include "engine/support/UiTest.h"
#include "engine/ui/Label.h"
#include "gameCore/ui/AppGUI.h"
#include "gameCore/ui/DefaultLoadingView.h"
#include "gameCore/ui/MessageBox.h"
#include "gameCore/ui/MessageInputBox.h"
#include "gameCore/ui/Tip.h"
#include "packer/art/ArtPlans.h"
#include "packer/ui/InterfacePlans.h"
#include "packer/ui/PackedScreen.h"

namespace packer {
namespace {

/// Holds a loading view at one place.
class Halfway : public game::LoadingView::LoadingTask {
    // Sets the same values at each update, so the bar stands still at 45. The tip is long on
    // purpose of the check: it has to fit its label.
    void OnTaskUpdate(game::LoadingView::ProgressInfo& progressInfo) override {
        progressInfo.progressValue = 45;
        progressInfo.tipsInfo = "Potions of the same kind stack up to twenty in one slot of the satchel.";
    }
};

/// The game's shell, packed from the content with the backgrounds of the art package, on a phone's screen.
class ShellScreen : public PackedScreen {
protected:
    explicit ShellScreen(engine::IVec2 size = engine::Screen::kDefaultSize) : PackedScreen(size) {
        // A match of 1 scales the canvas by the screen's height, so a wider screen gives more room
        // at the sides and not larger parts.
        canvas.SetMatch(1);
        std::vector<BundlePlan> plans = PlanInterface(DAVO_CONTENT_DIR);
        for (BundlePlan& plan : PlanArt(DAVO_CONTENT_DIR, DAVO_ART_DIR)) {
            // From the art only the backgrounds are taken; the other plans are dropped without
            // being built.
            if (plan.name.starts_with("ui/bg/")) plans.push_back(std::move(plan));
        }
        // The bundles have to be open before the library is asked for the shell's template.
        Open(plans);
        const auto shell = library.Find<engine::Template>(game::AppGUI::kTemplateName);
        gui = game::AppGUI::CreateInstance(*shell);
    }

    const engine::Node& ScreenRoot() const override { return gui->GetNode(); }

    /// A box over the loading screen, as a failed download shows it, and then the input box and a tip.
    void ShowAndCheck(std::string_view shot) {
        // The loading view is started first and stays up under the box, so that the two can be
        // checked against each other.
        gui->GetDefaultLoadingView()->StartLoadingTask(std::make_shared<Halfway>());
        game::MessageBox::Show(
            "The download failed: the server did not answer. Check the connection and try again, or quit and start "
            "the game later.",
            "Retry", "Quit");
        RunFrames(2);
        for (const auto path : {"defaultLoading/tip", "defaultLoading/progressBar",
                                "defaultLoading/progressBar/progressText", "messageBox/box", "messageBox/box/content",
                                "messageBox/box/answers/okBtn/caption", "messageBox/box/answers/cancelBtn/caption"}) {
            ExpectReadable(path);
        }
        ExpectApart({"defaultLoading/tip", "defaultLoading/progressBar", "messageBox/box"});
        ExpectApart({"messageBox/box/content", "messageBox/box/answers"});
        Screenshot(shot);

        // The message box is closed before the input box opens, so the second picture does not
        // show both.
        game::MessageBox::CloseAll();
        game::MessageInputBox::Show("Ayla", "OK", "Cancel", nullptr);
        game::Tip::Show("That name is taken.", 3);
        RunFrames(2);
        for (const auto path : {"inputBox/box", "inputBox/box/content", "tip", "tip/text"}) ExpectReadable(path);
        ExpectApart({"inputBox/box", "tip"});
        ExpectApart({"inputBox/box/content", "inputBox/box/answers"});
        Screenshot(std::string(shot) + "-input");
    }

    game::AppGUI* gui = nullptr;
};

/// On a phone of 20:9, which the canvas fills by its height.
class ShellScreenWide : public ShellScreen {
protected:
    // 1600 by 720 is 20:9, as 1600 / 80 = 20 and 720 / 80 = 9.
    ShellScreenWide() : ShellScreen({1600, 720}) {}
};

TEST_F(ShellScreen, ABoxOverTheLoadingScreenReadsWell) {
    ASSERT_NE(gui, nullptr);
    ShowAndCheck("shell-box");
}

TEST_F(ShellScreenWide, ABoxOverTheLoadingScreenReadsWellOnAWidePhone) {
    ASSERT_NE(gui, nullptr);
    ShowAndCheck("shell-box-wide");
}

}  // namespace
}  // namespace packer
