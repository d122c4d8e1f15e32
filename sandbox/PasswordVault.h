#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "sulo.CoreModule/Bytes.h"

namespace sandbox {

/// Keeps the accounts' passwords sealed. The login check needs each password itself, so they cannot be hashed; they
/// are encrypted with AES-256-GCM under a key that lives in a file of the data folder, readable by its owner only.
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

    /// The account's name is bound into the seal, so a sealed password opens for that account only.
    sulo::Bytes Seal(std::string_view password, std::string_view accountName) const;
    /// Nothing when the seal was not made by this key for this account, or was changed since.
    std::optional<std::string> Unseal(sulo::ByteView sealed, std::string_view accountName) const;

private:
    explicit PasswordVault(const std::array<std::uint8_t, kKeySize>& key) : mKey(key) {}

    std::array<std::uint8_t, kKeySize> mKey;
};

}  // namespace sandbox
