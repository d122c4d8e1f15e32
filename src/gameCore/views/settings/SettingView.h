#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/Fields.h"
#include "gameCore/ui/GameView.h"

namespace engine {
class Slider;
}

namespace gamebase {
class SelectableButton;
}

namespace game {

class SkillSettingPage;

/// The settings window, "SettingView": the thresholds of the automatic potion use, the volumes, the camera distance,
/// the shadows, the display and control switches, the device's resolution and quality levels, and the skill bar. Every
/// control changes the role's settings at once; the server gets them when the window closes. Each control is optional:
/// one that the layout leaves out is skipped.
class SettingView : public GameView {
public:
    static constexpr std::string_view kViewName = "SettingView";
    static constexpr std::string_view kFreeCameraRefusedKey = "E_Client_11";
    static constexpr std::string_view kLevelsNextStartKey = "E_Client_12";
    static constexpr std::string_view kReturnLoginKey = "E_Client_10";
    static constexpr std::string_view kIKnowKey = "IKnow";
    static constexpr std::string_view kIKnowFallback = "我知道了";
    static constexpr std::string_view kReturnLoginCommand = "/loadscene login";

    void OnOpend() override;
    void OnClosed() override;

    void OnHp1SettingValueChanged(float value);
    void OnHp2SettingValueChanged(float value);
    void OnMp1SettingValueChanged(float value);
    void OnMp2SettingValueChanged(float value);
    void OnRpSettingValueChanged(float value);
    void OnTpSettingValueChanged(float value);
    void OnMusicVolumeSettingValueChanged(float value);
    void OnAudioVolumeSettingValueChanged(float value);
    void OnFovSettingValueChanged(float value);
    void OnShadowSettingValueChanged(float value);
    void OnHideOtherEffectSelectedChanged(bool value);
    void OnHideOtherPlayerSelectedChanged(bool value);
    void OnOpenAutoAttackSelectedChanged(bool value);
    /// On a phone the free camera stays off, and the player is told why.
    void OnFreeCameraSelectedChanged(bool value);
    void OnResolutionLevelChanged(float value);
    void OnQualityLevelChanged(float value);
    void OnOpenClickMoveSelectedChanged(bool value);
    void OnSimpleAvatarShowSelectedChanged(bool value);
    /// Asks first, then goes back to the login scene.
    void OnReturnLoginClicked();
    /// Opens the phone binding.
    void OnBindPhoneClicked();
    void OnCloseClicked() { Close(); }

    /// Hooks every present control to its handler.
    void InitComponent();
    /// Every present control takes its setting's current value.
    void InitUI();

    engine::Ref<engine::Slider> hp1Setting;
    engine::Ref<engine::Slider> mp1Setting;
    engine::Ref<engine::Slider> hp2Setting;
    engine::Ref<engine::Slider> mp2Setting;
    engine::Ref<engine::Slider> rpSetting;
    engine::Ref<engine::Slider> tpSetting;
    engine::Ref<engine::Slider> musicVolumeSetting;
    engine::Ref<engine::Slider> audioVolumeSetting;
    engine::Ref<engine::Slider> fovSetting;
    engine::Ref<engine::Slider> shadowSetting;
    engine::Ref<gamebase::SelectableButton> hideOtherEffect;
    engine::Ref<gamebase::SelectableButton> hideOtherPlayer;
    engine::Ref<gamebase::SelectableButton> openAutoAttack;
    engine::Ref<gamebase::SelectableButton> freeCamera;
    engine::Ref<engine::Slider> resolutionLevel;
    engine::Ref<engine::Slider> qualityLevel;
    engine::Ref<gamebase::SelectableButton> openClickMove;
    engine::Ref<gamebase::SelectableButton> simpleAvatarShow;

    /// Set when the level changed since the view was last shown.
    bool hadChangedResolutionLevel = false;
    bool hadChangedQualityLevel = false;

protected:
    void OnCreated() override;

private:
    /// Found among the children, hidden ones too, on the first show.
    SkillSettingPage* FindSkillSettingPage();

    engine::Ref<SkillSettingPage> mSkillSettingPage;
    bool mHadFoundSkillSettingPage = false;

    DAVO_FIELDS(SettingView, hp1Setting, mp1Setting, hp2Setting, mp2Setting, rpSetting, tpSetting, musicVolumeSetting,
                audioVolumeSetting, fovSetting, shadowSetting, hideOtherEffect, hideOtherPlayer, openAutoAttack,
                freeCamera, resolutionLevel, qualityLevel, openClickMove, simpleAvatarShow, OnReturnLoginClicked,
                OnBindPhoneClicked, OnCloseClicked);
};

}  // namespace game
