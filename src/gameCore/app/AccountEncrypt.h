#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "sulo.CoreModule/Bytes.h"

namespace game {

/// The form of a new account, sent to the account server as a compact JSON object.
struct RegisterData {
    /// The four members in this order, each a text.
    std::string ToJson() const;

    std::string username;
    std::string password;
    std::string phone;
    std::string identity;
};

/// Builds the bodies of the account server's three requests. Each begins with the client tag, "davo_reks-ACT-PLATFORM-
/// VERSION" and, when a configuration checksum is given, "-CHECKSUM". The login and the registration carry a time
/// factor, the milliseconds since 2018 as 8 bytes least significant first, whose bytes also mix the account name,
/// the password and the registration text: so the password itself never travels, only the digest of its mixed bytes.
///
/// A length that its field cannot carry (a tag or an account name over 255 bytes, a registration text over 65,535)
/// raises a sulo::Error whose text can be shown to the player.
class AccountEncrypt {
public:
    static constexpr std::string_view kCheckAct = "C";
    static constexpr std::string_view kLoginAct = "L";
    static constexpr std::string_view kRegisterAct = "R";
    static constexpr std::size_t kMostShortLength = 255;
    static constexpr std::size_t kMostRegisterLength = 65535;
    static constexpr std::size_t kFactorCount = 8;
    static constexpr std::uint8_t kDigestLength = 16;

    using Factors = std::array<std::uint8_t, kFactorCount>;
    using Digest = std::array<std::uint8_t, kDigestLength>;

    /// The UTF-8 client tag for the platform that runs; an empty checksum adds nothing.
    static sulo::Bytes PackHeaderData(std::string_view act, std::optional<std::string_view> config_md5);
    /// The version check's whole body: the tag's length and the tag.
    static sulo::Bytes PackCheckBody();
    static sulo::Bytes EncryptLogin(std::int64_t timeFact, std::string_view username, std::string_view password,
                                    std::optional<std::string_view> config_md5);
    static sulo::Bytes EncryptRegister(std::int64_t timeFact, const RegisterData& rd,
                                       std::optional<std::string_view> config_md5);

    /// The UTF-8 bytes, mixed.
    static sulo::Bytes EncryptUsername(const Factors& factors, std::string_view username);
    /// The MD5 of the mixed UTF-8 bytes.
    static Digest EncryptPassword(const Factors& factors, std::string_view password);
    /// Adds the factors to the bytes in turn, modulo 256, from the first factor for every text.
    static void Mixing(std::span<std::uint8_t> data, sulo::ByteView factors);
    static Factors LongToBytes(std::int64_t value);
    /// The device's UTC clock now, in whole milliseconds since 2018-01-01 00:00 UTC.
    static std::int64_t TimeFactor();
};

}  // namespace game
