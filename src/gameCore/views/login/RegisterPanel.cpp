/*
 * Sends the texts of the register form as an account exchange and acts on its answer.
 * OnRegisterClicked collects the texts, StartRegister hands the exchange to mExchanges, and
 * OnUpdate polls it until it has a result. Success remembers the account and moves on to the
 * server list; failure shows the error and leaves the panel open.
 */
#include "gameCore/views/login/RegisterPanel.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/InputField.h"
#include "gameCore/ui/MessageBox.h"
#include "gameCore/views/login/AccountView.h"
#include "gameCore/views/login/LoginScene.h"
#include "gameCore/views/login/RememberedAccount.h"

namespace game {
namespace {

// A field that the scene leaves out reads as empty text, so the optional phone and identity need
// no check of their own.
std::string TextOf(const engine::Ref<engine::InputField>& field) {
    return field ? field->Text() : std::string();
}

}  // namespace

DAVO_COMPONENT(RegisterPanel, engine::Component);

// Both are looked up among the parents; where one is not found, the steps that need it are
// skipped.
void RegisterPanel::OnCreated() {
    mAccountView = GetNode().GetComponentInParents<AccountView>();
    mLoginScn = GetNode().GetComponentInParents<LoginScene>();
}

void RegisterPanel::OnRegisterClicked() {
    StartRegister(TextOf(mUsername), TextOf(mPassword), TextOf(mPhone), TextOf(mIdentity));
}

void RegisterPanel::OnReturnClicked() {
    if (mAccountView) mAccountView->ShowLoginPanel(std::nullopt, std::nullopt);
}

void RegisterPanel::StartRegister(std::string_view username, std::string_view password, std::string_view phone,
                                  std::string_view identity) {
    const RegisterData data{.username = std::string(username),
                            .password = std::string(password),
                            .phone = std::string(phone),
                            .identity = std::string(identity)};
    // The name and password are kept beside the exchange, so success stores what was sent even if
    // the fields were edited while waiting.
    mExchanges.Start(AccountExchange::StartRegister(data), {.username = data.username, .password = data.password});
}

void RegisterPanel::OnUpdate() {
    mExchanges.Poll(
        [this](AccountExchange::Result result, const std::string& errorText, const RunningExchanges::Sent& sent) {
            if (result == AccountExchange::Result::Succeeded) OnRegisterSuccessed(sent);
            if (result == AccountExchange::Result::Failed) OnRegisterFailed(errorText);
        });
}

void RegisterPanel::OnRegisterSuccessed(const RunningExchanges::Sent& sent) {
    RememberedAccount::Store(sent.username, sent.password);
    if (mAccountView) mAccountView->CloseView();
    if (mLoginScn) mLoginScn->ShowServerListView();
}

void RegisterPanel::OnRegisterFailed(std::string_view error) {
    MessageBox::Show(std::string(error));
}

}  // namespace game
