#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace game {

class LoginPanel;
class RegisterPanel;

/// The account panels of the login scene: signing in, and making an account. Each time it shows, it starts on the
/// login panel.
class AccountView : public engine::Component {
public:
    /// The login panel with these texts in its fields, empty for none.
    void ShowLoginPanel(std::optional<std::string_view> username, std::optional<std::string_view> password);
    void ShowRegisterPanel();
    void ShowView();
    void CloseView();

    engine::Ref<LoginPanel> mLoginPanel;
    engine::Ref<RegisterPanel> mRegisterPanel;

private:
    void OnEnabled() override;

    DAVO_FIELDS(AccountView, mLoginPanel, mRegisterPanel, CloseView);
};

}  // namespace game
