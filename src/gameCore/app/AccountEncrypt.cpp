/*
 * Builds the byte bodies of the account requests. The login and the registration share one start,
 * a length-prefixed client tag and the time factor, and then append their own length-prefixed
 * fields; the version check sends the tag alone. The time factor that is written into a body also
 * drives the mixing of its fields, so both must come from the same value. Nothing here keeps
 * state: callers take the factor once and pass it in.
 */
#include "gameCore/app/AccountEncrypt.h"

#include <nlohmann/json.hpp>

#include "engine/base/Clock.h"
#include "engine/platform/Device.h"
#include "gameCore/app/GameVersion.h"
#include "sulo.CoreModule/Error.h"
#include "sulo.CoreModule/Format.h"
#include "sulo.CoreModule/TimeUtil.h"
#include "sulo.CoreModule/Utils.h"

namespace game {

namespace {

/// Refuses what its length field cannot carry, rather than send a length that lies.
void CheckLength(std::size_t length, std::size_t most, std::string_view what) {
    if (length <= most) return;
    throw sulo::Error(sulo::ErrorKind::ArgumentOutOfRange,
                      sulo::Format("The {0} is too long: {1} bytes, of at most {2}.", what, length, most));
}

void Append(sulo::Bytes& to, sulo::ByteView bytes) {
    to.insert(to.end(), bytes.begin(), bytes.end());
}

/// The tag with its one-byte length, then the time factor: the start of the login and the registration.
sulo::Bytes StartBody(std::string_view act, std::int64_t timeFact, std::optional<std::string_view> config_md5) {
    const sulo::Bytes tag = AccountEncrypt::PackHeaderData(act, config_md5);
    // Must come before the cast below, which keeps only the low 8 bits: a tag of 300 bytes would
    // be announced as 44.
    CheckLength(tag.size(), AccountEncrypt::kMostShortLength, "client tag");
    sulo::Bytes body{static_cast<std::uint8_t>(tag.size())};
    Append(body, tag);
    Append(body, AccountEncrypt::LongToBytes(timeFact));
    return body;
}

std::string_view PlatformName() {
    // Without a device the tag still needs a platform, and Android stands in.
    const auto* device = engine::Device::TryInstance();
    return engine::ToString(device ? device->GetPlatform() : engine::Platform::Android);
}

}  // namespace

std::string RegisterData::ToJson() const {
    // The ordered variant writes the members as they are inserted; the plain json type would sort
    // them by name.
    nlohmann::ordered_json json;
    json["username"] = username;
    json["password"] = password;
    json["phone"] = phone;
    json["identity"] = identity;
    // An indent of -1 gives one line without spaces. Invalid UTF-8 in a typed field becomes the
    // replacement character, where the default handler would throw.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

sulo::Bytes AccountEncrypt::PackHeaderData(std::string_view act, std::optional<std::string_view> config_md5) {
    std::string tag =
        sulo::Format("{0}-{1}-{2}-{3}", GameVersion::loginAppName, act, PlatformName(), GameVersion::engineVersion);
    if (config_md5 && !config_md5->empty()) tag += sulo::Format("-{0}", *config_md5);
    return {tag.begin(), tag.end()};
}

sulo::Bytes AccountEncrypt::PackCheckBody() {
    const sulo::Bytes tag = PackHeaderData(kCheckAct, std::nullopt);
    CheckLength(tag.size(), kMostShortLength, "client tag");
    sulo::Bytes body{static_cast<std::uint8_t>(tag.size())};
    Append(body, tag);
    return body;
}

sulo::Bytes AccountEncrypt::EncryptLogin(std::int64_t timeFact, std::string_view username, std::string_view password,
                                         std::optional<std::string_view> config_md5) {
    sulo::Bytes body = StartBody(kLoginAct, timeFact, config_md5);
    const Factors factors = LongToBytes(timeFact);
    const sulo::Bytes name = EncryptUsername(factors, username);
    CheckLength(name.size(), kMostShortLength, "account name");
    body.push_back(static_cast<std::uint8_t>(name.size()));
    Append(body, name);
    // The digest has a fixed size, so its length needs no check, unlike the name's.
    body.push_back(kDigestLength);
    Append(body, EncryptPassword(factors, password));
    return body;
}

sulo::Bytes AccountEncrypt::EncryptRegister(std::int64_t timeFact, const RegisterData& rd,
                                            std::optional<std::string_view> config_md5) {
    sulo::Bytes body = StartBody(kRegisterAct, timeFact, config_md5);
    const sulo::Bytes text = EncryptUsername(LongToBytes(timeFact), rd.ToJson());
    CheckLength(text.size(), kMostRegisterLength, "registration");
    // The length goes low byte first: 300 is 0x012C and is written as 2C 01. The check above
    // ensures that two bytes are enough.
    body.push_back(static_cast<std::uint8_t>(text.size() & 0xFF));
    body.push_back(static_cast<std::uint8_t>(text.size() >> 8));
    Append(body, text);
    return body;
}

sulo::Bytes AccountEncrypt::EncryptUsername(const Factors& factors, std::string_view username) {
    const sulo::ByteView utf8 = sulo::AsBytes(username);
    sulo::Bytes mixed(utf8.begin(), utf8.end());
    Mixing(mixed, factors);
    return mixed;
}

AccountEncrypt::Digest AccountEncrypt::EncryptPassword(const Factors& factors, std::string_view password) {
    const sulo::Bytes mixed = EncryptUsername(factors, password);
    const std::string hex = sulo::Utils::CalculateMD5(sulo::ByteView(mixed));
    Digest digest{};
    for (std::size_t i = 0; i < digest.size(); ++i) {
        // Each byte comes from two hex digits, so byte 3 is read from characters 6 and 7, and 16
        // bytes use up the 32 digits of an MD5.
        digest[i] = static_cast<std::uint8_t>(std::stoi(hex.substr(i * 2, 2), nullptr, 16));
    }
    return digest;
}

void AccountEncrypt::Mixing(std::span<std::uint8_t> data, sulo::ByteView factors) {
    // Without factors the index below would be a remainder by zero.
    if (factors.empty()) return;
    for (std::size_t i = 0; i < data.size(); ++i) {
        // The sum is made as an int and cut back to a byte: 0x61 plus 0xF0 is 0x151 and leaves
        // 0x51. With 8 factors, the byte at index 8 takes factor 0 again.
        data[i] = static_cast<std::uint8_t>(data[i] + factors[i % factors.size()]);
    }
}

AccountEncrypt::Factors AccountEncrypt::LongToBytes(std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    Factors bytes{};
    // The shift picks the lowest byte first: 258 is 0x0102 and gives 02 01, then six zeros.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(bits >> (i * 8));
    return bytes;
}

std::int64_t AccountEncrypt::TimeFactor() {
    // Dividing one duration by another gives a plain count, and a started millisecond is dropped.
    return (engine::Clock::UtcNow() - sulo::TimeUtil::ReferenceTime) / std::chrono::milliseconds(1);
}

}  // namespace game
