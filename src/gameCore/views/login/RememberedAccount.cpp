/*
 * Keeps one account in the platform preferences, the name as plain text and the password sealed.
 */
#include "gameCore/views/login/RememberedAccount.h"

#include "engine/platform/KeyStore.h"
#include "engine/platform/Preferences.h"

namespace game {

// The name loads even when the password cannot: that needs both a stored sealed text and a key
// store.
RememberedAccount RememberedAccount::Load() {
    RememberedAccount account;
    const auto* preferences = engine::Preferences::TryInstance();
    if (!preferences) return account;
    account.username = preferences->GetText(kUsernameKey).value_or("");
    const auto sealed = preferences->GetText(kPasswordKey);
    const auto* keys = engine::KeyStore::TryInstance();
    if (sealed && keys) account.password = keys->Unseal(*sealed).value_or("");
    return account;
}

// The name is written first and stays even if sealing fails; then the old password is removed, so
// Load gives the new name with an empty password.
void RememberedAccount::Store(std::string_view username, std::string_view password) {
    auto* preferences = engine::Preferences::TryInstance();
    if (!preferences) return;
    preferences->SetText(kUsernameKey, std::string(username));
    const auto* keys = engine::KeyStore::TryInstance();
    const auto sealed = keys ? keys->Seal(password) : std::nullopt;
    if (sealed) {
        preferences->SetText(kPasswordKey, *sealed);
    } else {
        // An older password must not stand in for this account's.
        preferences->Remove(kPasswordKey);
    }
}

}  // namespace game
