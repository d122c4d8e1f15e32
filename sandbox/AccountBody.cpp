/*
 * Decodes the binary body of an account request into one of three structs, and computes the digest
 * that a sign-in is compared with. ReadAccountBody wraps the bytes in a reader; ReadBody takes the
 * tag first, whose action letter decides which fields follow. The time factor has to be read
 * before the user name or the registration text, since its bytes undo their mixing. A bad field
 * gives an empty result, and a sulo::Error from the reader is turned into the same.
 */
#include "sandbox/AccountBody.h"

#include <charconv>

#include <openssl/evp.h>

#include "sulo.CoreModule/ByteReader.h"
#include "sulo.CoreModule/Error.h"

namespace sandbox {
namespace {

constexpr std::string_view kClientName = "davo_reks";
constexpr std::string_view kPlatforms[] = {"Android", "IPhonePlayer", "WindowsPlayer", "WindowsEditor"};
constexpr std::size_t kMinVersionNumbers = 2;
constexpr std::size_t kMaxVersionNumbers = 4;
constexpr std::uint8_t kDigestSize = 16;
constexpr std::size_t kFactorCount = 8;

using Factors = std::array<std::uint8_t, kFactorCount>;

// The bytes of the time factor, lowest first: 258 gives 2, 1 and six zeros.
Factors FactorsOf(std::int64_t timeFactor) {
    Factors factors{};
    for (std::size_t i = 0; i < factors.size(); ++i) {
        factors[i] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(timeFactor) >> (8 * i));
    }
    return factors;
}

/// Undoes the client's mixing: it added the factors, byte by byte, modulo 256.
std::string Unmixed(sulo::ByteView mixed, const Factors& factors) {
    std::string text(mixed.size(), '\0');
    for (std::size_t i = 0; i < mixed.size(); ++i) {
        // The cast back to eight bits wraps the difference: a mixed byte 5 with the factor 10
        // becomes 251. The factors repeat after eight bytes.
        text[i] = static_cast<char>(static_cast<std::uint8_t>(mixed[i] - factors[i % factors.size()]));
    }
    return text;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        // For the last part `end` is npos, and substr cuts the oversized length down to what is
        // left. Neighbouring separators give an empty part, and an empty text gives one empty
        // part. The parts are views into `text`.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::optional<ClientTag> ParseTag(std::string_view text) {
    const auto parts = Split(text, '-');
    // The checksum is the optional fifth part.
    if (parts.size() < 4 || parts.size() > 5 || parts[0] != kClientName || parts[1].size() != 1) return std::nullopt;
    if (std::ranges::find(kPlatforms, parts[2]) == std::end(kPlatforms)) return std::nullopt;
    auto version = ParseVersion(parts[3]);
    if (!version) return std::nullopt;
    return ClientTag{parts[1][0], std::string(parts[2]), std::move(*version)};
}

std::optional<AccountBody> ReadBody(sulo::ByteReader& reader) {
    // The inner ReadByte runs first and gives the length, so a tag has at most 255 bytes.
    const auto tag = ParseTag(sulo::AsText(reader.ReadBytes(reader.ReadByte())));
    if (!tag) return std::nullopt;
    switch (tag->action) {
        case 'C': return CheckBody{*tag};
        case 'L': {
            LoginBody login{*tag, reader.ReadInt64()};
            login.userName = Unmixed(reader.ReadBytes(reader.ReadByte()), FactorsOf(login.timeFactor));
            if (reader.ReadByte() != kDigestSize) return std::nullopt;
            const auto digest = reader.ReadBytes(kDigestSize);
            std::ranges::copy(digest, login.digest.begin());
            return login;
        }
        case 'R': {
            RegisterBody registration{*tag, reader.ReadInt64()};
            // Without the unsigned cast a text longer than 32,767 bytes would have a negative
            // length: 40,000 arrives as -25,536 and is turned back here.
            const auto length = static_cast<std::uint16_t>(reader.ReadInt16());
            registration.text = Unmixed(reader.ReadBytes(length), FactorsOf(registration.timeFactor));
            return registration;
        }
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<Version> ParseVersion(std::string_view text) {
    Version version;
    for (const std::string_view part : Split(text, '.')) {
        int number = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
        // from_chars accepts a minus sign, hence the test for negative numbers, and it stops
        // quietly at a foreign character, hence the test of `end`. As numbers, 1.10 sorts after
        // 1.9, which it would not do as text.
        if (part.empty() || error != std::errc() || end != part.data() + part.size() || number < 0) {
            return std::nullopt;
        }
        version.push_back(number);
    }
    if (version.size() < kMinVersionNumbers || version.size() > kMaxVersionNumbers) return std::nullopt;
    return version;
}

std::optional<AccountBody> ReadAccountBody(sulo::ByteView body) {
    sulo::ByteReader reader(body);
    try {
        auto request = ReadBody(reader);
        // Bytes after the request mean that it is not one the client made.
        if (!request || reader.Available() != 0) return std::nullopt;
        return request;
    } catch (const sulo::Error&) {
        return std::nullopt;
    }
}

// Adds the factors that Unmixed would subtract, then takes the MD5 of the result. The time factor
// goes into the digest, so the plain password is needed for each comparison; a digest kept from an
// earlier request would match only the same factors.
std::array<std::uint8_t, 16> PasswordDigest(std::string_view password, std::int64_t timeFactor) {
    const Factors factors = FactorsOf(timeFactor);
    sulo::Bytes mixed(password.begin(), password.end());
    for (std::size_t i = 0; i < mixed.size(); ++i)
        mixed[i] = static_cast<std::uint8_t>(mixed[i] + factors[i % factors.size()]);
    std::array<std::uint8_t, 16> digest{};
    unsigned int size = 0;
    if (EVP_Digest(mixed.data(), mixed.size(), digest.data(), &size, EVP_md5(), nullptr) != 1 || size != 16) {
        throw std::runtime_error("MD5 failed");
    }
    // The password can be had back from the mixed bytes by subtracting the factors, so this copy
    // is wiped with a call that the optimizer does not drop.
    OPENSSL_cleanse(mixed.data(), mixed.size());
    return digest;
}

}  // namespace sandbox
