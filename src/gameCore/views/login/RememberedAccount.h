#pragma once

#include <string>
#include <string_view>

namespace game {

/// The account name and password that the login panel offers at the next start. The password is kept only sealed
/// with the platform's key store, never in clear; without a key store it is not kept at all.
struct RememberedAccount {
    static constexpr std::string_view kUsernameKey = "username";
    static constexpr std::string_view kPasswordKey = "password";

    /// Empty texts for what is not kept, or cannot be unsealed.
    static RememberedAccount Load();
    /// Into the preferences, which write to disk at their next save.
    static void Store(std::string_view username, std::string_view password);

    std::string username;
    std::string password;
};

}  // namespace game
