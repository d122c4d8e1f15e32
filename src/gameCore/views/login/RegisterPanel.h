#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "gameCore/ui/Waitting.h"
#include "gameCore/views/login/RunningExchanges.h"

namespace engine {
class InputField;
}  // namespace engine

namespace game {

class AccountView;
class LoginScene;

/// Making an account. A new account is signed in at once and remembered like a login; the server list follows.
class RegisterPanel : public engine::Component {
public:
    static constexpr std::string_view kWaitRegister = Waitting::kWaitRegister;

    void OnRegisterClicked();
    void OnReturnClicked();
    void StartRegister(std::string_view username, std::string_view password, std::string_view phone,
                       std::string_view identity);
    void OnRegisterSuccessed(const RunningExchanges::Sent& sent);
    void OnRegisterFailed(std::string_view error);

    engine::Ref<engine::InputField> mUsername;
    engine::Ref<engine::InputField> mPassword;
    /// These two may be left out of the scene.
    engine::Ref<engine::InputField> mPhone;
    engine::Ref<engine::InputField> mIdentity;

private:
    void OnCreated() override;
    void OnUpdate() override;

    engine::Ref<AccountView> mAccountView;
    engine::Ref<LoginScene> mLoginScn;
    RunningExchanges mExchanges{kWaitRegister};

    DAVO_FIELDS(RegisterPanel, mUsername, mPassword, mPhone, mIdentity, OnRegisterClicked, OnReturnClicked);
};

}  // namespace game
