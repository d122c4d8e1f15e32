#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/Service.h"
#include "sulo.CoreModule/Bytes.h"

namespace engine {

/// Turns a secret into a text that is safe to store, and back: AES-256-GCM under a random key, which is made at the
/// first need and kept in a file that only the user can read.
class KeyStore : public Service<KeyStore> {
public:
    explicit KeyStore(std::filesystem::path keyFile) : mKeyFile(std::move(keyFile)) {}

    /// Nothing, and an error in the log, when the key cannot be kept.
    std::optional<std::string> Seal(std::string_view secret) const;
    /// Nothing for a text that has been changed, or that was not sealed under this key.
    std::optional<std::string> Unseal(std::string_view sealed) const;

private:
    /// Nothing when the file is missing or damaged.
    std::optional<sulo::Bytes> ReadKey() const;
    sulo::Bytes ReadOrMakeKey() const;

    std::filesystem::path mKeyFile;
};

}  // namespace engine
