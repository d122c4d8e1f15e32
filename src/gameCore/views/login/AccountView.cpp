/*
 * Switches between the login and register panels by showing one node and hiding the other,
 * starting from the login panel with blank fields on each enabling. Either panel may be unset and
 * is then skipped.
 */
#include "gameCore/views/login/AccountView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameCore/views/login/LoginPanel.h"
#include "gameCore/views/login/RegisterPanel.h"

namespace game {

DAVO_COMPONENT(AccountView, engine::Component);

void AccountView::OnEnabled() {
    ShowLoginPanel(std::nullopt, std::nullopt);
}

void AccountView::ShowLoginPanel(std::optional<std::string_view> username, std::optional<std::string_view> password) {
    // Done before the login panel is checked, so without a login panel neither one stays on
    // screen.
    if (mRegisterPanel) mRegisterPanel->GetNode().SetShown(false);
    if (!mLoginPanel) return;
    mLoginPanel->GetNode().SetShown(true);
    mLoginPanel->SetUsernamePassword(username.value_or(""), password.value_or(""));
}

void AccountView::ShowRegisterPanel() {
    if (mLoginPanel) mLoginPanel->GetNode().SetShown(false);
    if (mRegisterPanel) mRegisterPanel->GetNode().SetShown(true);
}

void AccountView::ShowView() {
    GetNode().SetShown(true);
}

void AccountView::CloseView() {
    GetNode().SetShown(false);
}

}  // namespace game
