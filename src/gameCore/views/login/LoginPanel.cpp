/*
 * Sends the typed name and password as an account exchange and polls for its result in OnUpdate.
 * The fields are first filled from the remembered account in OnStart. Success remembers the pair
 * that was sent and closes the account view; failure shows the error text and leaves the panel
 * open.
 */
#include "gameCore/views/login/LoginPanel.h"

#include "engine/platform/Preferences.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/InputField.h"
#include "gameCore/ui/MessageBox.h"
#include "gameCore/views/login/AccountView.h"
#include "gameCore/views/login/RememberedAccount.h"

namespace game {

DAVO_COMPONENT(LoginPanel, engine::Component);

void LoginPanel::OnCreated() {
    mAccountView = GetNode().GetComponentInParents<AccountView>();
}

void LoginPanel::OnStart() {
    SetDefaultUsernamePassword();
}

void LoginPanel::SetDefaultUsernamePassword() {
    const RememberedAccount account = RememberedAccount::Load();
    SetUsernamePassword(account.username, account.password);
}

void LoginPanel::SetUsernamePassword(std::string_view username, std::string_view password) {
    if (mUsername) mUsername->SetText(username);
    if (mPassword) mPassword->SetText(password);
}

void LoginPanel::OnLoginClicked() {
    StartLogin(mUsername ? mUsername->Text() : std::string(), mPassword ? mPassword->Text() : std::string());
}

void LoginPanel::OnRegisterClicked() {
    if (mAccountView) mAccountView->ShowRegisterPanel();
}

void LoginPanel::StartLogin(std::string_view username, std::string_view password) {
    // The texts are copied to travel with the exchange: the views may point at temporaries, as
    // they do from OnLoginClicked, and the fields may be edited before the answer comes.
    mExchanges.Start(AccountExchange::StartLogin(username, password),
                     {.username = std::string(username), .password = std::string(password)});
}

void LoginPanel::OnUpdate() {
    mExchanges.Poll(
        [this](AccountExchange::Result result, const std::string& errorText, const RunningExchanges::Sent& sent) {
            if (result == AccountExchange::Result::Succeeded) OnLoginSuccessed(sent);
            if (result == AccountExchange::Result::Failed) OnLoginFailed(errorText);
        });
}

void LoginPanel::OnLoginSuccessed(const RunningExchanges::Sent& sent) {
    // Stores what was sent with this login, not what the fields hold by now.
    RememberedAccount::Store(sent.username, sent.password);
    // Follows Store and is skipped when there is no Preferences instance; the view closes either
    // way.
    if (auto* preferences = engine::Preferences::TryInstance()) preferences->Save();
    if (mAccountView) mAccountView->CloseView();
}

void LoginPanel::OnLoginFailed(std::string_view error) {
    MessageBox::Show(std::string(error));
}

}  // namespace game
