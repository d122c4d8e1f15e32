#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Fields.h"
#include "gameCore/ui/GameView.h"
#include "gameProtocal/session/AccountSecurity.h"

namespace engine {
class InputField;
class Label;
class RectNode;
}  // namespace engine

namespace game {

/// Binds a phone number to the account: the player asks for a code sent to the number, then enters the code. After
/// each request the request button stays hidden for a minute behind a countdown. The number and the code never reach
/// the log.
class VerificationView : public GameView {
public:
    static constexpr std::string_view kName = "VerificationView";
    /// How long a new code must wait, in seconds.
    static constexpr float kVerifyCodeWaitTime = 60;

    void OnOpend() override;
    void OnGetVerificationCodeClicked();
    void OnSendVerifyCodeClicked();
    void OnCloseClicked() { Close(); }
    /// The server has sent a code to the number.
    void OnGetVerificationCodeRequestSuccess();
    /// A phone came back bound; without one, the code request is over and the wait starts.
    void OnVerifyPhoneResultSuccess(const nolt::NET_S2C_VerifyPhoneResult& ret);

    void RefreshUI();
    void RefreshPhoneBindStateInfo();
    /// Hides the request button while seconds are left to wait, and shows them.
    void ShowNextGetVerifyCodeWaitTime(std::int32_t s);

    float NextGetVerifyCodeTime() const { return nextGetVerifyCodeTime; }

    engine::Ref<engine::InputField> mPhoneNumInput;
    engine::Ref<engine::InputField> mVerifyCodeInput;
    engine::Ref<engine::RectNode> mBtnGetVerifyCode;
    engine::Ref<engine::Label> phoneBindStateInfo;
    engine::Ref<engine::Label> NextGetVerifyCodeWait;

protected:
    void OnCreated() override;

private:
    void OnUpdate() override;
    void StartWait();

    /// In the engine's real time.
    float nextGetVerifyCodeTime = -kVerifyCodeWaitTime;
    std::string textFormatGetVerifyCodeWaitTime;
    std::int32_t preShowWaitSeconds = 0;

    DAVO_FIELDS(VerificationView, mPhoneNumInput, mVerifyCodeInput, mBtnGetVerifyCode, phoneBindStateInfo,
                NextGetVerifyCodeWait, OnGetVerificationCodeClicked, OnSendVerifyCodeClicked, OnCloseClicked);
};

}  // namespace game
