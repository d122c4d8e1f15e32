/*
 * Runs the in-game interface on a simulated screen and checks that its parts can be read, touched
 * and told apart. A fixture packs the interface, creates the GameUI singleton from its template
 * and keeps it in root until the destructor takes it down. The tests then send pointer events or
 * call the interface's own objects, run frames so that the change shows, and look parts up by
 * their path under Canvas. Frames have to pass between a change and its check. The same helpers
 * serve the default screen and the wide one.
 */
#include "engine/anim/AnimationRunner.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Template.h"
#include "engine/render/Camera.h"
#include "engine/support/UiTest.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectComponent.h"
#include "gameCore/ui/GameConfirmBoxManager.h"
#include "gameCore/ui/GameCostConfirmBox.h"
#include "gameCore/ui/GameFloatingTips.h"
#include "gameCore/ui/GameScrollerTip.h"
#include "gameCore/ui/GameTextRecords.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/MenuPopup.h"
#include "gameCore/ui/PlayerMoveJoyStick.h"
#include "gameCore/views/items/QuestPanel.h"
#include "packer/ui/InterfacePlans.h"
#include "packer/ui/PackedScreen.h"

namespace packer {
namespace {

using engine::RectNode;
using engine::Vec2;

/// The in-game interface, packed from the content, over a dark world on a phone's screen.
class GameUIScreen : public PackedScreen {
protected:
    explicit GameUIScreen(engine::IVec2 size = engine::Screen::kDefaultSize) : PackedScreen(size) {
        Open(PlanInterface(DAVO_CONTENT_DIR));
        // Open has to come first, as the template is looked up in the library that it fills. The
        // result is dereferenced, so the content must hold gameui.
        game::GameUI::CreateInstance(*library.Find<engine::Template>("gameui"));
        root = game::GameUI::Instance();
        // The root starts without the script module.
        RunFrames();
        TakeErrors();
    }

    // This body runs before the members of PackedScreen are destroyed, so the interface goes while
    // the library is still there, and the next test creates its own.
    ~GameUIScreen() override { game::GameUI::DestoryInstance(); }

    const engine::Node& ScreenRoot() const override { return root->GetNode(); }

    /// The HUD as a player sees it walking: notices in the log, one repeated, an announcement, a rising tip and the
    /// joystick held to the left.
    void ShowHud(std::string_view shot) {
        root->textRecords->Show("You picked up 12 silver.", false);
        root->textRecords->Show("Ayla joined the team.", false);
        root->textRecords->Show("Your bag is full.", true);
        root->textRecords->Show("Your bag is full.", true);
        root->scrollerTip->Show("The market of Ashford opens at dawn; the smith buys old blades.");
        root->floatingTips->Show("The gate to Goblin Woods is open");
        RunFrames(40);
        // A thumb held left of the joystick's middle steers left, walking.
        const auto& joystick = *Part("Canvas/mainui/joystick").GetComponent<game::PlayerMoveJoyStick>();
        // Measured once, before the press, so that the press, both moves and the release all refer
        // to one point even if the joystick shifts under the thumb.
        const Vec2 middle = ScreenRectOf(Part("Canvas/mainui/joystick")).Center();
        Send(engine::PointerDown{middle});
        Send(engine::PointerMove{middle + Vec2(-30, 0)});
        Send(engine::PointerMove{middle + Vec2(-60, 0)});
        // The thumb ends at (-60, 0) from the middle; scaled to length one that is (-1, 0), with a
        // small tolerance for rounding.
        EXPECT_NEAR(joystick.rockerDircetion().x, -1, 1e-3F);
        EXPECT_NEAR(joystick.rockerDircetion().y, 0, 1e-3F);
        EXPECT_TRUE(joystick.rockerInArea());
        ExpectReadable("Canvas/mainui/joystick", true);
        ExpectReadable("Canvas/mainui/log");
        ExpectReadable("Canvas/mainui/scroller");
        ExpectReadable("Canvas/mainui/floating");
        ExpectApart(
            {"Canvas/mainui/joystick", "Canvas/mainui/log", "Canvas/mainui/scroller", "Canvas/mainui/floating"});
        Screenshot(shot);
        Send(engine::PointerUp{middle + Vec2(-60, 0)});
    }

    /// The cost box over the HUD, and then the popup menu.
    void ShowBoxAndMenu(std::string_view shot) {
        auto& boxes = *root->confirmBoxManager;
        // The box is placed under the manager's node and the list refreshed before OpenConfirmBox
        // asks for it by name.
        library.Find<engine::Template>("GameCostConfirmBox")->Instantiate(&boxes.GetNode());
        boxes.RefreshBoxList();
        root->OpenConfirmBox("GameCostConfirmBox", engine::Unowned([](game::GameConfirmBox& box) {
                                 dynamic_cast<game::GameCostConfirmBox&>(box).Init(
                                     "Shouting to the whole world costs 5 yuanbao. Go on?", {}, nullptr);
                                 return true;
                             }));
        RunFrames(2);
        const std::string box = "Canvas/boxes/GameCostConfirmBox";
        for (const std::string& part : {box, box + "/body/text", box + "/body/noRemind", box + "/body/answers"}) {
            ExpectReadable(part);
        }
        // The second argument is true for the parts that a finger works, here and for the
        // joystick, the social buttons and the quest panel's fold and unfold.
        ExpectReadable(box + "/body/answers/ok", true);
        ExpectReadable(box + "/body/answers/cancel", true);
        const std::string text = box + "/body/text";
        const std::string noRemind = box + "/body/noRemind";
        const std::string answers = box + "/body/answers";
        ExpectApart({text, noRemind, answers});
        Screenshot(std::string(shot) + "-box");

        // The box goes first, or it would still stand in the menu's picture.
        boxes.CloseAll();
        const std::vector<std::string> entries{"Whisper", "Invite to team", "Add friend", "View gear",
                                               "Trade",   "Block",          "Copy name"};
        root->menuPopup->Show(entries, nullptr, {}, Vec2(900, 500));
        RunFrames(2);
        ExpectReadable("Canvas/menu/panel");
        for (std::size_t i = 0; i < entries.size(); ++i) {
            RectNode& entry = *RectNode::From(&Part("Canvas/menu/panel").Child(i));
            EXPECT_GE(entry.Size().y, 44);
            const auto* caption = entry.GetComponentInChildren<engine::Label>();
            EXPECT_LE(caption->PreferredWidth(), caption->GetRect().width) << entries[i];
        }
        Screenshot(std::string(shot) + "-menu");
    }

    /// The social buttons, and the room that their row keeps for two more of the same size, lie clear of the rest of
    /// the HUD's top right.
    void ExpectSocialButtonsApart() const {
        const std::string row = "Canvas/mainui/social";
        ExpectReadable(row + "/team", true);
        ExpectReadable(row + "/friends", true);
        const engine::Rect team = ScreenRectOf(Part(row + "/team"));
        const engine::Rect friends = ScreenRectOf(Part(row + "/friends"));
        // The space between the right edge of team and the left edge of friends, which takes team
        // to be the left one. With team at x 100, 50 wide, and friends at 160, the gap is 10 and
        // the row must be at least 4 * 50 + 3 * 10 = 230 wide.
        const float gap = friends.x - team.x - team.width;
        EXPECT_GE(ScreenRectOf(Part(row)).width, 4 * team.width + 3 * gap);
        // The whole row is compared, not its two buttons, so the room kept for later ones has to
        // be free as well.
        ExpectApart({row, "Canvas/mainui/smallMap", "Canvas/mainui/fight", "Canvas/mainui/questPanel",
                     "Canvas/mainui/chat", "Canvas/mainui/scroller", "Canvas/mainui/floating",
                     "Canvas/mainui/targetHead"});
    }

    game::GameUI* root = nullptr;
};

/// On a phone of 20:9, which the HUD fills by its height.
class GameUIScreenWide : public GameUIScreen {
protected:
    GameUIScreenWide() : GameUIScreen({1600, 720}) {}
};

TEST_F(GameUIScreen, TheHudItsBoxAndItsMenuReadWell) {
    ASSERT_NE(root, nullptr);
    ShowHud("hud");
    ShowBoxAndMenu("hud");
}

TEST_F(GameUIScreenWide, TheHudItsBoxAndItsMenuReadWellOnAWidePhone) {
    ASSERT_NE(root, nullptr);
    ShowHud("hud-wide");
    ShowBoxAndMenu("hud-wide");
}

TEST_F(GameUIScreen, TheQuestPanelStandsClearOfTheHudAndFoldsAwayToItsButton) {
    ASSERT_NE(root, nullptr);
    const std::string panel = "Canvas/mainui/questPanel";
    ASSERT_TRUE(Part(panel).IsShown());
    ExpectReadable(panel);
    ExpectReadable(panel + "/body/fold", true);
    ExpectApart({panel, "Canvas/mainui/playerHead/panel", "Canvas/mainui/log", "Canvas/mainui/joystick"});

    // The kit's motion knows the states that the panel names.
    engine::AnimationRunner animations;
    // Switched off and on again after the runner is made, so whatever the panel does on being
    // enabled finds the runner there.
    root->DisableQuestPanel();
    root->EnableQuestPanel();
    auto& quests = *Part(panel).GetComponent<game::QuestPanel>();
    quests.Fold();
    // The body is looked at only after thirty frames, which leaves the motion time to end and hide
    // it.
    RunFrames(30);
    EXPECT_FALSE(Part(panel + "/body").IsShown());
    ASSERT_TRUE(Part(panel + "/unfold").IsShown());
    ExpectReadable(panel + "/unfold", true);
    quests.Expand();
    RunFrames(30);
    EXPECT_TRUE(Part(panel + "/body").IsShown());
    EXPECT_FALSE(Part(panel + "/unfold").IsShown());
}

TEST_F(GameUIScreen, TheSocialButtonsLeaveTheMinimapTheSwitchesTheQuestsAndTheChatFree) {
    ASSERT_NE(root, nullptr);
    ExpectSocialButtonsApart();
}

TEST_F(GameUIScreenWide, TheSocialButtonsLeaveTheMinimapTheSwitchesTheQuestsAndTheChatFreeOnAWidePhone) {
    ASSERT_NE(root, nullptr);
    ExpectSocialButtonsApart();
}

TEST_F(GameUIScreen, ItsCameraLeavesWhatTheWorldDrawsOverItsUnitsToTheWorld) {
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(root->uiCamera);
    const auto overlays = library.Find<engine::Template>("gamestatic");
    ASSERT_NE(overlays, nullptr);
    const std::unique_ptr<engine::Node> made = overlays->Build();
    // Bars and labels that the interface's camera saw too would be drawn a second time, over the joystick.
    const auto expectUnseen = [&](const engine::Node& node, const auto& self) -> void {
        // The layer is read from each node, so a parent on the right layer says nothing of its
        // children and the whole tree has to be walked.
        EXPECT_FALSE(root->uiCamera->Layers().Contains(node.GetLayer())) << node.Path();
        for (const auto& child : node.Children()) self(*child, self);
    };
    // A lambda cannot use its own variable while that is being initialised, so it is handed in as
    // an argument; the declared void return lets the inner call compile without a type to deduce.
    expectUnseen(*made, expectUnseen);
}

}  // namespace
}  // namespace packer
