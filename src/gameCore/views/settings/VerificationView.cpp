/*
 * Binds a phone in two requests, first the number and then the code, with a countdown in between.
 * The click handlers check the typed text and send it only when it parses. The server's answers
 * arrive in the two success handlers, which either move the shared deadline or store the bound
 * phone. OnUpdate measures that deadline against the engine's real time and redraws the label and
 * the button when the whole seconds change.
 */
#include "gameCore/views/settings/VerificationView.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/base/Clock.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectNode.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/ui/MessageBox.h"
#include "gameCore/ui/Tip.h"
#include "sulo.CoreModule/Format.h"

namespace game {

DAVO_COMPONENT(VerificationView, GameView);

namespace {

constexpr std::string_view kBoundKey = "E_Verify_1";
constexpr std::string_view kNotBoundKey = "E_Verify_2";
constexpr std::string_view kBadCodeKey = "E_Verify_3";
constexpr std::string_view kNoCodeKey = "E_Verify_4";
constexpr std::string_view kBadNumberKey = "E_Verify_5";
constexpr std::string_view kNoNumberKey = "E_Verify_6";
constexpr std::string_view kWaitKey = "E_Verify_7";
constexpr std::string_view kBindDoneKey = "E_Verify_8";
/// A number must be longer than this, and a code too.
constexpr std::size_t kShortestNumber = 11;
constexpr std::size_t kShortestCode = 6;

/// Whole decimal text as it stands; anything else is no number.
template <class T>
std::optional<T> Parse(std::string_view text) {
    T value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so "123abc" yields 123 without an
    // error; comparing the end is what rejects it. A value too large for T comes back as an error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void ShowTip(std::string_view key) {
    Tip::Show(StringConfig::GetValue(key), Tip::kShowTime);
}

}  // namespace

void VerificationView::OnCreated() {
    // Looked up once and kept, so the countdown can format it each second without another lookup;
    // a missing text becomes an empty format.
    textFormatGetVerifyCodeWaitTime = StringConfig::GetValue(kWaitKey).value_or(std::string());
}

void VerificationView::OnOpend() {
    RefreshPhoneBindStateInfo();
}

void VerificationView::RefreshUI() {
    RefreshPhoneBindStateInfo();
}

void VerificationView::RefreshPhoneBindStateInfo() {
    if (!phoneBindStateInfo) return;
    const std::int64_t phone = DataCache::Instance().bindPhone();
    // A phone of 0 stands for none bound.
    phoneBindStateInfo->SetText(phone == 0 ? StringConfig::GetFormatValue(kNotBoundKey)
                                           : StringConfig::GetFormatValue(kBoundKey, phone));
}

void VerificationView::OnGetVerificationCodeClicked() {
    if (!mPhoneNumInput) return;
    const std::string& text = mPhoneNumInput->Text();
    if (text.empty()) {
        ShowTip(kNoNumberKey);
        return;
    }
    // Digits are one UTF-16 unit each, and anything else does not parse.
    const auto number = text.size() >= kShortestNumber ? Parse<std::int64_t>(text) : std::nullopt;
    if (!number) {
        ShowTip(kBadNumberKey);
        return;
    }
    // Sending starts no wait by itself: the button stays until an answer from the server runs
    // StartWait.
    NetManager::Send(nolt::NET_C2S_VerifyPhone{.n64Number = *number});
}

void VerificationView::OnSendVerifyCodeClicked() {
    if (!mVerifyCodeInput) return;
    const std::string& text = mVerifyCodeInput->Text();
    if (text.empty()) {
        ShowTip(kNoCodeKey);
        return;
    }
    // Six characters are enough, as the comparison is >=: "123456" is parsed, while "12345" is
    // turned away by its length. Digits beyond the range of std::int32_t, such as "9999999999",
    // get the bad-code tip too.
    const auto code = text.size() >= kShortestCode ? Parse<std::int32_t>(text) : std::nullopt;
    if (!code) {
        ShowTip(kBadCodeKey);
        return;
    }
    NetManager::Send(nolt::NET_C2S_VerifyPhoneKey{.nKey = *code});
}

void VerificationView::OnGetVerificationCodeRequestSuccess() {
    StartWait();
}

void VerificationView::OnVerifyPhoneResultSuccess(const nolt::NET_S2C_VerifyPhoneResult& ret) {
    if (ret.n64Phone == 0) {
        StartWait();
        return;
    }
    // The cache has to be updated before the refresh, which reads the phone back from it.
    DataCache::Instance().UpdateBindPhone(ret.n64Phone);
    RefreshPhoneBindStateInfo();
    // When the text is missing, the key itself is shown, so the player still gets a message.
    MessageBox::Show(StringConfig::GetValue(kBindDoneKey).value_or(std::string(kBindDoneKey)));
}

void VerificationView::StartWait() {
    // Only the deadline moves here; the label and the button follow on the next OnUpdate. A
    // further call during a wait starts the full time again.
    nextGetVerifyCodeTime = engine::Clock::RealTimeFloat() + kVerifyCodeWaitTime;
}

void VerificationView::OnUpdate() {
    const float left = nextGetVerifyCodeTime - engine::Clock::RealTimeFloat();
    // The fraction is cut off: 59.9 seconds left show as 59, and 0.9 counts as 0, so the button
    // returns up to a second before the deadline itself.
    const std::int32_t seconds = left > 0 ? static_cast<std::int32_t>(std::trunc(left)) : 0;
    // The remembered value starts at 0 and the initial deadline lies in the past, so nothing is
    // drawn until a first wait begins; until then the label and button look as the layout has
    // them.
    if (seconds == preShowWaitSeconds) return;
    preShowWaitSeconds = seconds;
    ShowNextGetVerifyCodeWaitTime(seconds);
}

void VerificationView::ShowNextGetVerifyCodeWaitTime(std::int32_t s) {
    // The label and the button take turns: one is hidden whenever the other is shown, and either
    // may be missing from the layout.
    if (s <= 0) {
        if (NextGetVerifyCodeWait) {
            NextGetVerifyCodeWait->SetText(std::string_view());
            NextGetVerifyCodeWait->GetNode().SetShown(false);
        }
        if (mBtnGetVerifyCode) mBtnGetVerifyCode->SetShown(true);
        return;
    }
    if (NextGetVerifyCodeWait) {
        NextGetVerifyCodeWait->SetText(sulo::Format(textFormatGetVerifyCodeWaitTime, s));
        NextGetVerifyCodeWait->GetNode().SetShown(true);
    }
    if (mBtnGetVerifyCode) mBtnGetVerifyCode->SetShown(false);
}

}  // namespace game
