#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "sulo.CoreModule/Bytes.h"

namespace sandbox {

/// A version text split into its two to four numbers. A shorter one sorts before a longer one that it begins.
using Version = std::vector<int>;
std::optional<Version> ParseVersion(std::string_view text);

/// The text that opens every account request: client, action, platform, version and configuration checksum.
struct ClientTag {
    char action = 0;
    std::string platform;
    Version version;
};

/// The version check.
struct CheckBody {
    ClientTag tag;
};

/// A sign-in. The password itself never travels; the digest of its mixed bytes does.
struct LoginBody {
    ClientTag tag;
    std::int64_t timeFactor = 0;
    std::string userName;
    std::array<std::uint8_t, 16> digest{};
};

/// A new account; `text` is the form as JSON.
struct RegisterBody {
    ClientTag tag;
    std::int64_t timeFactor = 0;
    std::string text;
};

using AccountBody = std::variant<CheckBody, LoginBody, RegisterBody>;

/// Nothing when the bytes are not one whole request of the kind that its tag names.
std::optional<AccountBody> ReadAccountBody(sulo::ByteView body);

/// The digest that a client sends for this password with this time factor.
std::array<std::uint8_t, 16> PasswordDigest(std::string_view password, std::int64_t timeFactor);

}  // namespace sandbox
