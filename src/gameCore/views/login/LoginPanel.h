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
struct LoginResponse;

/// Signing in with an account name and a password. The panel remembers both after a successful login, the password
/// sealed, and offers them at its first showing.
class LoginPanel : public engine::Component {
public:
    static constexpr std::string_view kWaitLogin = Waitting::kWaitLogin;

    void SetDefaultUsernamePassword();
    void SetUsernamePassword(std::string_view username, std::string_view password);
    void OnLoginClicked();
    void OnRegisterClicked();
    void StartLogin(std::string_view username, std::string_view password);
    void OnLoginSuccessed(const RunningExchanges::Sent& sent);
    void OnLoginFailed(std::string_view error);

    engine::Ref<engine::InputField> mUsername;
    engine::Ref<engine::InputField> mPassword;

private:
    void OnCreated() override;
    void OnStart() override;
    void OnUpdate() override;

    engine::Ref<AccountView> mAccountView;
    RunningExchanges mExchanges{kWaitLogin};

    DAVO_FIELDS(LoginPanel, mUsername, mPassword, OnLoginClicked, OnRegisterClicked);
};

}  // namespace game
