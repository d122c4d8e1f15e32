/*
 * Connects the sliders and switches of the settings window to PlayerSetting and
 * GameQualitySetting. Creation hooks each control to its handler, and each opening fills the
 * controls from the stored values. From then on a change goes through its handler straight to the
 * store, without waiting for the window to close. Closing requests the save to the server and, if
 * a resolution or quality level was changed, tells the player when it takes effect.
 */
#include "gameCore/views/settings/SettingView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/platform/Device.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Slider.h"
#include "gameBase/UIKit/SelectableButton.h"
#include "gameCore/app/AppConsole.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/GameQualitySetting.h"
#include "gameCore/state/PlayerSetting.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/MessageBox.h"
#include "gameCore/views/settings/SkillSettingPage.h"

namespace game {

DAVO_COMPONENT(SettingView, GameView);

namespace {

constexpr std::string_view kVerificationViewName = "VerificationView";
constexpr std::uint8_t kOk = 1;

/// A slider's value as the byte that the settings keep: cut toward zero, and held within a byte.
std::uint8_t ToByte(float value) {
    // Clamping leaves NaN as it is, and casting NaN to an integer is undefined, so this test has
    // to come first. It also turns both infinities into 0, not 255.
    if (!std::isfinite(value)) return 0;
    const float whole = std::trunc(value);
    // For example, 300.7 is cut to 300 and held at 255, while -4.2 is cut to -4 and held at 0.
    return static_cast<std::uint8_t>(
        std::clamp(whole, 0.0F, static_cast<float>(std::numeric_limits<std::uint8_t>::max())));
}

// Unlike ToByte this keeps negative values: 2.9 gives 2 and -1.5 gives -1. The limit of 1000
// either way keeps the cast in range; it does not check that such a level exists.
std::int32_t ToLevel(float value) {
    if (!std::isfinite(value)) return 0;
    constexpr float kMostLevel = 1000;
    return static_cast<std::int32_t>(std::clamp(std::trunc(value), -kMostLevel, kMostLevel));
}

// Without a device object the platform counts as Android, so the answer is true and the free
// camera is refused.
bool IsPhone() {
    const auto* device = engine::Device::TryInstance();
    const engine::Platform platform = device ? device->GetPlatform() : engine::Platform::Android;
    return platform == engine::Platform::Android || platform == engine::Platform::Ios;
}

/// Hooks a slider's change to a handler of the view.
void Hook(SettingView& view, const engine::Ref<engine::Slider>& slider, void (SettingView::*handler)(float)) {
    // A control that the layout leaves unset is skipped, here and in Fill, so a layout may lack
    // some of them.
    if (slider)
        slider->onValueChanged.Add(engine::Bind(&view, [&view, handler](float value) { (view.*handler)(value); }));
}

void Hook(SettingView& view, const engine::Ref<gamebase::SelectableButton>& button,
          void (SettingView::*handler)(bool)) {
    if (button) {
        button->OnSelecteChanged.Add(engine::Bind(&view, [&view, handler](bool value) { (view.*handler)(value); }));
    }
}

void Fill(const engine::Ref<engine::Slider>& slider, float value) {
    if (slider) slider->SetValue(value);
}

// A float holds each byte value exactly, so a setting shown on a slider comes back through ToByte
// unchanged unless the slider itself alters it.
void Fill(const engine::Ref<engine::Slider>& slider, std::uint8_t value) {
    Fill(slider, static_cast<float>(value));
}

void Fill(const engine::Ref<gamebase::SelectableButton>& button, bool value) {
    if (button) button->SetSelected(value);
}

void OnReturnLoginAnswered(std::uint8_t result, const std::any& /*param*/) {
    // Any answer but OK leaves the player in the game, with nothing saved or sent.
    if (result != kOk) return;
    // The window goes with the interface before it could close, so what changed is sent now.
    PlayerSetting::Instance().RequestSaveToServer();
    AppConsole::Instance().SendCommand(AppConsole::kBackToLogin);
}

// Made once: it touches nothing that could be gone.
const MessageBoxView::ResultCallback& ReturnLoginAnswered() {
    // Built on the first call and kept until the program ends, so the returned reference outlives
    // the window that asked for it.
    static const MessageBoxView::ResultCallback callback(engine::Unowned(&OnReturnLoginAnswered));
    return callback;
}

// A key without a text gives an empty string, which OnClosed tests for to choose its fallback.
std::string Text(std::string_view key) {
    return StringConfig::GetValue(key).value_or(std::string());
}

}  // namespace

void SettingView::OnCreated() {
    GameView::OnCreated();
    // The hooks are added here and not at each opening: InitComponent removes none, so running it
    // again would hook each control a second time.
    InitComponent();
}

void SettingView::InitComponent() {
    Hook(*this, hp1Setting, &SettingView::OnHp1SettingValueChanged);
    Hook(*this, hp2Setting, &SettingView::OnHp2SettingValueChanged);
    Hook(*this, mp1Setting, &SettingView::OnMp1SettingValueChanged);
    Hook(*this, mp2Setting, &SettingView::OnMp2SettingValueChanged);
    Hook(*this, rpSetting, &SettingView::OnRpSettingValueChanged);
    Hook(*this, tpSetting, &SettingView::OnTpSettingValueChanged);
    Hook(*this, musicVolumeSetting, &SettingView::OnMusicVolumeSettingValueChanged);
    Hook(*this, audioVolumeSetting, &SettingView::OnAudioVolumeSettingValueChanged);
    Hook(*this, fovSetting, &SettingView::OnFovSettingValueChanged);
    Hook(*this, shadowSetting, &SettingView::OnShadowSettingValueChanged);
    Hook(*this, hideOtherEffect, &SettingView::OnHideOtherEffectSelectedChanged);
    Hook(*this, hideOtherPlayer, &SettingView::OnHideOtherPlayerSelectedChanged);
    Hook(*this, openAutoAttack, &SettingView::OnOpenAutoAttackSelectedChanged);
    Hook(*this, freeCamera, &SettingView::OnFreeCameraSelectedChanged);
    Hook(*this, resolutionLevel, &SettingView::OnResolutionLevelChanged);
    Hook(*this, qualityLevel, &SettingView::OnQualityLevelChanged);
    Hook(*this, openClickMove, &SettingView::OnOpenClickMoveSelectedChanged);
    Hook(*this, simpleAvatarShow, &SettingView::OnSimpleAvatarShowSelectedChanged);
}

// The controls are filled at each opening, so they also show settings that changed elsewhere while
// the window was closed.
void SettingView::OnOpend() {
    InitUI();
}

void SettingView::InitUI() {
    const PlayerSetting& setting = PlayerSetting::Instance();
    Fill(hp1Setting, setting.autoUseHpItem);
    Fill(mp1Setting, setting.autoUseMpItem);
    Fill(hp2Setting, setting.autoUseHp2Item);
    Fill(mp2Setting, setting.autoUseMp2Item);
    Fill(rpSetting, setting.autoUseRpItem);
    Fill(tpSetting, setting.autoUseTpItem);
    Fill(musicVolumeSetting, setting.musicEffectVolume);
    Fill(audioVolumeSetting, setting.audioEffectVolume);
    Fill(fovSetting, setting.fov);
    Fill(shadowSetting, setting.realTimeShadowLevel);
    Fill(hideOtherEffect, setting.hideOtherEffect);
    Fill(hideOtherPlayer, setting.hideOtherPlayer);
    Fill(openAutoAttack, setting.isOpenAutoAttack);
    Fill(freeCamera, setting.freeCamera);
    Fill(openClickMove, setting.isOpenClickMove);
    Fill(simpleAvatarShow, setting.isShowSimpleAvatar);

    Fill(resolutionLevel, static_cast<float>(GameQualitySetting::GetResolutionLevel()));
    // Cleared only after the fill: if setting the slider reports a change, its handler may have
    // raised the flag although the player moved nothing. The quality flag below follows the same
    // order.
    hadChangedResolutionLevel = false;
    Fill(qualityLevel, static_cast<float>(GameQualitySetting::GetQualityLevel()));
    hadChangedQualityLevel = false;

    if (SkillSettingPage* page = FindSkillSettingPage()) page->InitUI();
}

// The page is looked for once, hidden children included, and the outcome is kept even when there
// is none. Callers must therefore test for null.
SkillSettingPage* SettingView::FindSkillSettingPage() {
    if (!mHadFoundSkillSettingPage) {
        mHadFoundSkillSettingPage = true;
        mSkillSettingPage = GetNode().GetComponentInChildren<SkillSettingPage>(engine::Hidden::Include);
    }
    return mSkillSettingPage.Get();
}

void SettingView::OnClosed() {
    // Comes before the early return, so the save is requested at each close, whether or not a
    // level changed.
    PlayerSetting::Instance().RequestSaveToServer();
    if (!hadChangedResolutionLevel && !hadChangedQualityLevel) return;
    // The levels were stored without being applied: they take effect at the next start.
    hadChangedResolutionLevel = false;
    // With both flags down, the next close stays silent unless a level is changed again.
    hadChangedQualityLevel = false;
    std::string iKnow = Text(kIKnowKey);
    // The notice has this one button text, so a missing entry is replaced and the button is not
    // left blank.
    if (iKnow.empty()) iKnow = kIKnowFallback;
    MessageBox::Show(Text(kLevelsNextStartKey), std::move(iKnow), std::nullopt);
}

// The slider handlers from here to OnShadowSettingValueChanged pass the value through ToByte and
// give it to PlayerSetting at once. This view asks for the save to the server only on closing or
// on a confirmed return to the login.
void SettingView::OnHp1SettingValueChanged(float value) {
    PlayerSetting::Instance().ChangeAutoUseHpItem(ToByte(value));
}

void SettingView::OnHp2SettingValueChanged(float value) {
    PlayerSetting::Instance().ChangeAutoUseHp2Item(ToByte(value));
}

void SettingView::OnMp1SettingValueChanged(float value) {
    PlayerSetting::Instance().ChangeAutoUseMpItem(ToByte(value));
}

void SettingView::OnMp2SettingValueChanged(float value) {
    PlayerSetting::Instance().ChangeAutoUseMp2Item(ToByte(value));
}

void SettingView::OnRpSettingValueChanged(float value) {
    PlayerSetting::Instance().ChangeAutoUseRpItem(ToByte(value));
}

void SettingView::OnTpSettingValueChanged(float value) {
    PlayerSetting::Instance().ChangeAutoUseTpItem(ToByte(value));
}

void SettingView::OnMusicVolumeSettingValueChanged(float value) {
    PlayerSetting::Instance().ChangeMusicEffectVolume(ToByte(value));
}

void SettingView::OnAudioVolumeSettingValueChanged(float value) {
    PlayerSetting::Instance().ChangeAudioEffectVolume(ToByte(value));
}

void SettingView::OnFovSettingValueChanged(float value) {
    PlayerSetting::Instance().ChangeFov(ToByte(value));
}

void SettingView::OnShadowSettingValueChanged(float value) {
    PlayerSetting::Instance().ChangeShadowLevel(ToByte(value));
}

// Switch values need no conversion and go to PlayerSetting as they are.
void SettingView::OnHideOtherEffectSelectedChanged(bool value) {
    PlayerSetting::Instance().ChangeHideOtherEffect(value);
}

void SettingView::OnHideOtherPlayerSelectedChanged(bool value) {
    PlayerSetting::Instance().ChangeHideOtherPlayer(value);
}

void SettingView::OnOpenAutoAttackSelectedChanged(bool value) {
    PlayerSetting::Instance().ChangeIsOpenAutoAttack(value);
}

void SettingView::OnFreeCameraSelectedChanged(bool value) {
    // Off a phone the choice is stored like any other switch; on a phone this handler never
    // changes the setting.
    if (!IsPhone()) {
        PlayerSetting::Instance().ChangeFreeCamera(value);
        return;
    }
    // If the reset below reports its own change to off, the handler is entered again and stops
    // here, so the message is not shown twice.
    if (!value) return;
    MessageBox::Show(Text(kFreeCameraRefusedKey));
    // The switch goes back to what the setting says; turning it off changes nothing here.
    if (freeCamera) freeCamera->SetSelected(PlayerSetting::Instance().freeCamera);
}

void SettingView::OnResolutionLevelChanged(float value) {
    // The false asks for the level to be stored without being applied. The flag goes up only when
    // the call returns true, and moving the slider back does not lower it: going from 2 to 3 and
    // back to 2 can still bring the notice on closing.
    if (GameQualitySetting::SetResolutionLevel(ToLevel(value), false)) hadChangedResolutionLevel = true;
}

void SettingView::OnQualityLevelChanged(float value) {
    // Either level's flag is enough for the notice, which is shown once even when both changed.
    if (GameQualitySetting::SetQualityLevel(ToLevel(value), false)) hadChangedQualityLevel = true;
}

void SettingView::OnOpenClickMoveSelectedChanged(bool value) {
    PlayerSetting::Instance().ChangeIsOpenClickMove(value);
}

void SettingView::OnSimpleAvatarShowSelectedChanged(bool value) {
    PlayerSetting::Instance().ChangeShowSimpleAvatar(value);
}

void SettingView::OnReturnLoginClicked() {
    // Nothing happens until the player answers. The callback is a free function that holds no
    // pointer to this view, so the answer may come after the window is gone.
    MessageBox::Show(Text(kReturnLoginKey), StringConfig::GetValue("OK"), StringConfig::GetValue("Cancel"),
                     ReturnLoginAnswered());
}

void SettingView::OnBindPhoneClicked() {
    OpenAnotherView(kVerificationViewName);
}

}  // namespace game
