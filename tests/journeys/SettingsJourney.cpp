#include <cmath>
#include <fstream>

#include "engine/render/Camera.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RectNode.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "gameBase/UIKit/SelectableButton.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/GamePickItemFilterSetting.h"
#include "gameCore/state/PlayerSetting.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/SkillItem.h"
#include "gameCore/views/settings/AutoFightSettingSkillItem.h"
#include "gameCore/views/settings/ItemPickSettingItem.h"
#include "gameCore/views/settings/SettingView.h"
#include "gameCore/views/settings/SkillSettingListItem.h"
#include "gameCore/world/GameAudioManager.h"
#include "gameCore/world/GameScene.h"
#include "gameCore/world/SVR2DCamera.h"
#include "journeys/support/Trade.h"
#include "sulo.CoreModule/Format.h"

namespace journey {
namespace {

using engine::Node;
using game::PlayerSetting;

constexpr std::string_view kSettings = "SettingView";
/// The phone's number and the code that the sandbox's phones receive by default.
constexpr std::string_view kPhoneNumber = "13912345678";
constexpr std::string_view kPhoneCode = "246810";
/// The warrior's skill whose place in the automatic fight the player changes.
constexpr std::string_view kWarCryName = "War Cry";
constexpr std::int32_t kWarCry = 11;

class Settings : public TradeJourney {
protected:
    /// A stroller or two, whom hiding the other players hides.
    std::vector<std::string> SandboxOptions() const override { return {"--stepped-clock", "--strollers", "2"}; }

    void OpenSettings() {
        Tap("Settings");
        WaitUntil([] { return IsViewShown(kSettings); }, "the settings window");
    }
    void ShowPage(std::string_view tab) { TapInView(kSettings, tab); }

    static game::SettingView* SettingsWindow() {
        game::GameUI* ui = game::GameUI::Instance();
        return ui ? ui->FindView<game::SettingView>(kSettings) : nullptr;
    }

    /// Taps the slider's track at that share of its length, as a finger sets it; the value that it took.
    float SetSlider(const engine::Ref<engine::Slider>& slider, float share) {
        Node& band = slider->GetNode();
        const engine::Rect area = AreaOnScreen(band);
        // The handle travels over the band less its own half width at either end.
        constexpr float kHandleMargin = 24;
        const float left = area.Min().x + kHandleMargin;
        const float width = area.Size().x - 2 * kHandleMargin;
        GetPlayer().TapAt({left + width * share, area.Center().y});
        RunFrames(2);
        return slider->Value();
    }

    /// Taps a switch of the settings window by its caption, until it shows the other state.
    void Toggle(const engine::Ref<gamebase::SelectableButton>& button, std::string_view caption) {
        const bool was = button->Selected();
        TapInView(kSettings, caption);
        WaitUntil([&] { return button->Selected() != was; }, "the switch \"" + std::string(caption) + "\" to turn");
    }

    static float CameraSize() { return Scene()->mSceneCamera()->CurSize(); }
    static bool OthersShown() {
        return Scene()->mSceneCamera()->GetCamera()->Layers().Contains(engine::Layer::Define("OtherPlayer"));
    }
    /// The skill that the main screen's skill bar shows at that place.
    static std::int32_t BarSkill(int slot) {
        // The settings' own skill-bar page names its places alike.
        const std::string name = "slot" + std::to_string(slot);
        for (Node* node : Player::ShownNodes()) {
            const auto* item = node->GetComponent<game::SkillItem>();
            if (item && node->Name() == name) return item->skillId();
        }
        return 0;
    }
    static game::AutoFightSettingSkillItem* FightRow(std::int32_t skillId) {
        return ShownWithin<game::AutoFightSettingSkillItem>(
            &SettingsWindow()->GetNode(),
            [&](game::AutoFightSettingSkillItem& row) { return row.skill_id == skillId; });
    }
    static game::ItemPickSettingItem* PickCell(std::string_view itemName) {
        return ShownWithin<game::ItemPickSettingItem>(
            &SettingsWindow()->GetNode(),
            [&](game::ItemPickSettingItem& cell) { return cell.itemName && cell.itemName->Text() == itemName; });
    }
};

/// What the player chose, as the first start leaves it for the second.
struct Chosen {
    int music = 0;
    int sound = 0;
    int fov = 0;
    std::int32_t firstBarSkill = 0;
    std::int32_t pickedOff = 0;
    /// Whether the automatic fight casts War Cry.
    bool warCry = false;
};

TEST_F(Settings, SoundDisplayCameraFightSkillBarAndPickupTakeEffectAndAreKeptAcrossARestartAndAPhoneIsBound) {
    EarlierStart([&] {
        EnterTownAs("Brann");
        WaitUntil([] { return UnitNamed("Brannoc") || UnitNamed("Isolde"); }, "a stroller");
        const float sizeBefore = CameraSize();
        OpenSettings();
        game::SettingView& window = *SettingsWindow();
        Chosen chosen;

        // The sound: the effects play at the slider's number; the music's number is kept with the role.
        const float music = SetSlider(window.musicVolumeSetting, 0.2F);
        const float sound = SetSlider(window.audioVolumeSetting, 0.8F);
        chosen.music = static_cast<int>(music);
        chosen.sound = static_cast<int>(sound);
        EXPECT_NE(chosen.music, 60) << "the music slider did not move off its default";
        EXPECT_EQ(PlayerSetting::Instance().musicEffectVolume, chosen.music);
        EXPECT_EQ(game::GameAudioManager::Instance().AudioEffectVolume(), chosen.sound);

        // The display: the camera draws back, and the other players go from view.
        ShowPage("Display");
        chosen.fov = static_cast<int>(SetSlider(window.fovSetting, 0.9F));
        WaitUntil([&] { return CameraSize() > sizeBefore; }, "the camera to draw back");
        ASSERT_TRUE(OthersShown());
        Toggle(window.hideOtherPlayer, "Hide other players");
        WaitUntil([] { return !OthersShown(); }, "the other players hidden");
        Toggle(window.simpleAvatarShow, "Simple figures");
        Toggle(window.openClickMove, "Tap the ground to walk");
        Toggle(window.openAutoAttack, "Walk up to a target out of reach");

        // The skill bar: the second skill of the bar goes to its first place.
        ShowPage("Skill bar");
        const std::int32_t second = BarSkill(2);
        ASSERT_NE(second, 0);

        GetPlayer().TapNodeWithin(kSettings, "slot1");
        game::SkillSettingListItem* row = nullptr;
        WaitUntil(
            [&] {
                row = ShownWithin<game::SkillSettingListItem>(&window.GetNode(), [&](game::SkillSettingListItem& r) {
                    return r.skillTmpl() && r.skillDataId() == second;
                });
                return row != nullptr;
            },
            "the bar's second skill among the candidates");
        GetPlayer().TapAt(AreaOnScreen(row->GetNode()).Center());
        WaitUntil([&] { return BarSkill(1) == second; }, "the skill in the bar's first place");
        chosen.firstBarSkill = BarSkill(1);

        // The automatic fight leaves one skill out, once the page is left.
        ShowPage("Auto fight");
        WaitUntil([] { return FightRow(kWarCry) != nullptr; }, "the warrior's skills");
        chosen.warCry = !FightRow(kWarCry)->IsSelected();
        TapInView(kSettings, kWarCryName);
        WaitUntil([&] { return FightRow(kWarCry)->IsSelected() == chosen.warCry; }, "War Cry's check to turn");

        // The pickup leaves the minor healing potions on the ground.
        ShowPage("Pickup");
        WaitUntil(
            [&] { return game::DataCache::Instance().GetOpenAutoFightSkills().contains(kWarCry) == chosen.warCry; },
            "War Cry's place in the automatic fight to change");
        WaitUntil([] { return PickCell("Minor Healing Potion") != nullptr; }, "the potions to pick up");
        TapInView(kSettings, "Minor Healing Potion");
        WaitUntil([] { return game::GamePickItemFilterSetting::Instance().GetItemFilterValue(1001) != 0; },
                  "the pickup to leave the potion");
        chosen.pickedOff = 1001;

        // A phone is bound in the verification view that the window's foot opens.
        TapInView(kSettings, "Bind phone");
        WaitUntil([] { return IsViewShown("VerificationView"); }, "the phone binding");
        // The tap on a push button clicks, at the effect volume chosen above.
        WaitUntil([] { return game::GameAudioManager::Instance().GetAudioClip("ui_click") != nullptr; },
                  "the button's click");
        WaitToSee("No phone number is bound to your account yet.");
        TypeIntoWithin("VerificationView", "phone", kPhoneNumber);
        TapInView("VerificationView", "Get code");
        WaitUntil([] { return ViewSees("VerificationView", "New code in"); }, "the code to go out");
        TypeIntoWithin("VerificationView", "code", kPhoneCode);
        TapInView("VerificationView", "Bind");
        WaitToSee("Your phone number is bound.");
        Tap("OK");
        WaitUntil([] { return ViewSees("VerificationView", "Your account is bound to the phone number"); },
                  "the bound number");
        CloseWindowOf("VerificationView");

        // Closing the window keeps the settings with the role; the player signs out from its foot.
        ShowPage("Display");
        Screenshot("settings");
        CloseWindowOf(std::string(kSettings));
        WaitUntil([] { return PlayerSetting::Instance().saveDataVersion == PlayerSetting::Instance().currDataVersion; },
                  "the settings sent");
        OpenSettings();
        TapInView(kSettings, "Return to login");
        Tap("OK");
        WaitForLoginScreen();
        std::ofstream(Folder() / "chosen")
            << chosen.music << ' ' << chosen.sound << ' ' << chosen.fov << ' ' << chosen.firstBarSkill << ' '
            << chosen.pickedOff << ' ' << chosen.warCry << '\n';
    });
    Chosen chosen;
    std::ifstream(Folder() / "chosen") >> chosen.music >> chosen.sound >> chosen.fov >> chosen.firstBarSkill >>
        chosen.pickedOff >> chosen.warCry;
    ASSERT_NE(chosen.firstBarSkill, 0);

    // The servers start again, and the player signs in anew: every choice holds, and acts.
    ComeBackAfterARestart("Brann");
    const PlayerSetting& kept = PlayerSetting::Instance();
    WaitUntil([&] { return kept.musicEffectVolume == chosen.music; }, "the role's settings");
    EXPECT_EQ(kept.audioEffectVolume, chosen.sound);
    EXPECT_EQ(kept.fov, chosen.fov);
    EXPECT_TRUE(kept.hideOtherPlayer);
    EXPECT_TRUE(kept.isShowSimpleAvatar);
    EXPECT_FALSE(kept.isOpenClickMove);
    EXPECT_FALSE(kept.isOpenAutoAttack);
    WaitUntil(
        [] {
            return game::GameAudioManager::Instance().AudioEffectVolume() ==
                   PlayerSetting::Instance().audioEffectVolume;
        },
        "the sounds at their kept volume");
    WaitUntil([] { return !OthersShown(); }, "the other players hidden again");
    WaitUntil([&] { return BarSkill(1) == chosen.firstBarSkill; }, "the kept order of the skill bar");
    EXPECT_EQ(game::DataCache::Instance().GetOpenAutoFightSkills().contains(kWarCry), chosen.warCry);
    EXPECT_NE(game::GamePickItemFilterSetting::Instance().GetItemFilterValue(chosen.pickedOff), 0);

    // The window shows them as they were left, and the phone stays bound.
    OpenSettings();
    ShowPage("Display");
    EXPECT_TRUE(SettingsWindow()->hideOtherPlayer->Selected());
    EXPECT_FALSE(SettingsWindow()->openClickMove->Selected());
    TapInView(kSettings, "Bind phone");
    WaitUntil([] { return ViewSees("VerificationView", "Your account is bound to the phone number"); },
              "the phone still bound");
}

}  // namespace
}  // namespace journey
