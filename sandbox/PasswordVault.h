#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "sulo.CoreModule/Bytes.h"

namespace sandbox {

/// Keeps the accounts' passwords, and their phone and identity numbers, sealed. The login check needs each password
/// itself, so they cannot be hashed; they are encrypted with AES-256-GCM under a key that lives in a file of the data
/// folder, readable by its owner only.
class PasswordVault {
public:
    static constexpr std::size_t kKeySize = 32;

    /// Reads the key file, or makes it when it is missing and `mayCreate` is true. Throws a SandboxError when the file
    /// cannot be made or read, has the wrong size, or is open to other users.
    static PasswordVault Open(const std::filesystem::path& keyFile, bool mayCreate);

    PasswordVault(const PasswordVault&) = delete;
    PasswordVault& operator=(const PasswordVault&) = delete;
    PasswordVault(PasswordVault&& other) noexcept;
    PasswordVault& operator=(PasswordVault&&) = delete;
    ~PasswordVault();

    /// The owner (the account's name) and what the secret is are bound into the seal, so a sealed secret opens as that
    /// owner's secret of that kind only. A password is the secret of no kind.
    sulo::Bytes Seal(std::string_view secret, std::string_view owner, std::string_view kind = {}) const;
    /// Nothing when the seal was not made by this key for this owner and kind, or was changed since.
    std::optional<std::string> Unseal(sulo::ByteView sealed, std::string_view owner, std::string_view kind = {}) const;

private:
    explicit PasswordVault(const std::array<std::uint8_t, kKeySize>& key) : mKey(key) {}

    std::array<std::uint8_t, kKeySize> mKey;
};

}  // namespace sandbox
