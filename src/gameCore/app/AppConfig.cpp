/*
 * Loads the application settings in layers and judges which addresses may carry code or account
 * data. The built-in resource for the platform is laid over the defaults, and on Windows a loose
 * file is then laid over that, so the later layer wins. Every layer passes through
 * OverwriteInstance, which fills a copy and swaps it in only when all members were valid. The
 * address check takes the scheme and the host apart itself and reads AllowPlainHttp from the
 * loaded settings, so its answer depends on loading having been done first.
 */
#include "gameCore/app/AppConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/DataFile.h"
#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "sulo.CoreModule/Error.h"
#include "sulo.CoreModule/Files.h"
#include "sulo.CoreModule/Format.h"

namespace game {

// OverwriteInstance walks this list and takes the JSON member names from it. A field that is
// missing here keeps its default whatever the configuration says.
BOOST_DESCRIBE_STRUCT(AppConfig, (),
                      (LoginAddr, UpdateConfigURL, UpdateABURL, GameWebSite, ABPath, ConfigsPath, HotFixPath,
                       AllowPlainHttp))

namespace {

std::string_view ResourceName(const engine::Device* device) {
    if (!device) return "configs/appConfig";
    switch (device->GetPlatform()) {
        case engine::Platform::Windows: return "configs/appConfig-win";
        case engine::Platform::Android: return "configs/appConfig-android";
        case engine::Platform::Ios: return "configs/appConfig-ios";
    }
    return "configs/appConfig";
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The parameter is an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

/// Four decimal numbers of 0 to 255, the first 127. A leading zero is refused, since some resolvers read it as octal.
bool IsLoopbackIpv4(std::string_view host) {
    for (int part = 0; part < 4; ++part) {
        const std::size_t dot = host.find('.');
        // The first three numbers must be followed by a dot and the fourth must not. So "127.1"
        // fails at its second number, and "127.0.0.1.5" at its fourth.
        if ((dot == host.npos) != (part == 3)) return false;
        const std::string_view number = host.substr(0, dot);
        if (number.empty() || number.size() > 3 || (number.size() > 1 && number[0] == '0')) return false;
        int value = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        // Parsing stops at the first character that does not fit, so the end is compared too:
        // "12a" would otherwise pass as 12.
        if (error != std::errc() || end != number.data() + number.size() || value > 255) return false;
        if (part == 0 && value != 127) return false;
        host.remove_prefix(part == 3 ? host.size() : dot + 1);
    }
    return true;
}

/// The host of "scheme://[user@]host[:port][/…]" as written (brackets kept), or none when the form is broken.
std::optional<std::string_view> HostOf(std::string_view afterScheme) {
    // Path, query and fragment are cut off first, so that an "@" or ":" in them cannot be taken
    // for part of the host.
    std::string_view authority = afterScheme.substr(0, afterScheme.find_first_of("/?#"));
    // Parsers differ on where a host ends at a backslash or a space, so such an address names no host.
    if (std::ranges::any_of(authority, [](unsigned char c) { return c == '\\' || c <= ' ' || c >= 0x7f; })) {
        return std::nullopt;
    }
    // Everything up to the last "@" is user information: "localhost:80@other" names the host
    // "other", and without this step it would be read as localhost.
    if (const std::size_t at = authority.rfind('@'); at != authority.npos) authority.remove_prefix(at + 1);
    std::string_view host = authority;
    std::string_view port;
    // An IPv6 address has colons of its own, so brackets are handled before the search for a port:
    // "[::1]:8080" splits into "[::1]" and ":8080".
    if (authority.starts_with('[')) {
        const std::size_t close = authority.find(']');
        if (close == authority.npos) return std::nullopt;
        host = authority.substr(0, close + 1);
        port = authority.substr(close + 1);
    } else if (const std::size_t colon = authority.find(':'); colon != authority.npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon);
    }
    if (!port.empty()) {
        // Only text after a closing bracket can fail here, as in "[::1]x".
        if (!port.starts_with(':')) return std::nullopt;
        port.remove_prefix(1);
        // A lone colon passes, since no digits are left to check.
        if (!std::ranges::all_of(port, [](unsigned char c) { return std::isdigit(c); })) return std::nullopt;
    }
    if (host.empty()) return std::nullopt;
    return host;
}

}  // namespace

AppConfig& AppConfig::Instance() {
    static AppConfig instance;
    return instance;
}

void AppConfig::InitInstance() {
    InitInstance("./appConfig.json");
}

void AppConfig::InitInstance(const std::filesystem::path& overrideFile) {
    const auto* device = engine::Device::TryInstance();
    const std::string_view name = ResourceName(device);
    const auto* library = engine::AssetLibrary::TryInstance();
    const auto text = library ? library->BuiltIn<engine::DataFile>(std::string(name)) : nullptr;
    if (!text) {
        engine::Log::Error("InitAppConfig failed! [Resources/{0}]", name);
    } else {
        engine::Log::Info("InitAppConfig! [Resources/{0}]", name);
        // A malformed built-in configuration raises its Error through this call, and the override
        // file is then not looked at.
        OverwriteInstance(text->Text());
    }

    if (device && device->GetPlatform() == engine::Platform::Windows) {
        std::error_code error;
        // With the error code, a missing or unreachable file gives false instead of an exception,
        // so the override stays optional.
        if (std::filesystem::is_regular_file(overrideFile, error)) OverwriteFromFile(overrideFile);
    }
}

void AppConfig::OverwriteInstance(std::string_view fileContent) {
    if (fileContent.empty()) return;
    // The last argument turns parse exceptions off; broken text gives a discarded value, which is
    // tested next.
    const auto json = nlohmann::json::parse(fileContent, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        throw sulo::Error(sulo::ErrorKind::Data, "The application configuration is no JSON object");
    }

    // Members are written to a copy, so an Error at the fifth member does not leave the first four
    // changed in the instance.
    AppConfig loaded = Instance();
    boost::mp11::mp_for_each<boost::describe::describe_members<AppConfig, boost::describe::mod_public>>(
        [&](auto member) {
            const auto found = json.find(member.name);
            if (found == json.end()) return;
            auto& field = loaded.*member.pointer;
            using Field = std::remove_reference_t<decltype(field)>;
            // The lambda is compiled once for each field type, so the branch must be chosen at
            // compile time: the body for texts would not fit a bool.
            if constexpr (std::is_same_v<Field, bool>) {
                // Null is refused for a switch, whereas a text field takes it as empty.
                if (!found->is_boolean()) {
                    throw sulo::Error(sulo::ErrorKind::Data,
                                      sulo::Format("The application setting {0} is true or false, not {1}", member.name,
                                                   found->dump()));
                }
                field = found->template get<bool>();
            } else {
                if (!found->is_string() && !found->is_null()) {
                    throw sulo::Error(
                        sulo::ErrorKind::Data,
                        sulo::Format("The application setting {0} is a text, not {1}", member.name, found->dump()));
                }
                field = found->is_null() ? std::string() : found->template get<std::string>();
            }
        });
    Instance() = std::move(loaded);
}

void AppConfig::OverwriteFromFile(const std::filesystem::path& file) {
    const sulo::Bytes bytes = sulo::ReadFile(file);
    OverwriteInstance(sulo::AsText(bytes));
    engine::Log::Info("OverwriteAppConfig [{0}]", file.string());
}

bool AppConfig::IsGuardedAddress(std::string_view address) const {
    const std::size_t schemeEnd = address.find("://");
    if (schemeEnd == address.npos) return false;
    const std::string scheme = Lower(address.substr(0, schemeEnd));
    if (scheme != "https" && scheme != "http") return false;
    const auto host = HostOf(address.substr(schemeEnd + 3));
    if (!host) return false;
    // The host has been parsed by now even for HTTPS, so a malformed address is refused under
    // either scheme and AllowPlainHttp does not let it through.
    if (scheme == "https" || AllowPlainHttp) return true;
    const std::string lower = Lower(*host);
    // HostOf keeps the brackets, so the IPv6 loopback is compared with them. Only this spelling
    // counts; a longer form of the same address is refused.
    return lower == "localhost" || lower == "[::1]" || IsLoopbackIpv4(lower);
}

}  // namespace game
