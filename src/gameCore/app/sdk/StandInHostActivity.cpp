/*
 * Answers the game's host calls in place of a real activity. The constructor registers one
 * callable per method name, and outcomes of a login, logout or payment go back as messages through
 * Answer. Install is the entry point: it reads the settings file and hands the object to the host
 * bridge. A login runs through DoLogin, which checks the account and the address, and then through
 * the ChannelLogin routine, which sends the request and reports the result. The two share mLogin,
 * which marks a request under way.
 */
#include "gameCore/app/sdk/StandInHostActivity.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "gameCore/app/AppConfig.h"
#include "gameCore/app/sdk/SDKCallBack.h"
#include "sulo.CoreModule/Files.h"

namespace game::SDK {
namespace {

using Text = std::string;
constexpr std::string_view kChannelPath = "/channel";
constexpr double kLoginTimeoutSeconds = 10;

/// "scheme://authority" of the address, followed by the path; none when the address has no such form.
std::optional<std::string> AtHostOf(std::string_view address, std::string_view path) {
    const std::size_t scheme = address.find("://");
    if (scheme == address.npos) return std::nullopt;
    const std::size_t end = address.find_first_of("/?#", scheme + 3);
    const std::string_view root = address.substr(0, end);
    if (root.size() == scheme + 3) return std::nullopt;
    return std::string(root) + std::string(path);
}

/// A member that is a text or a whole number, as text.
std::optional<std::string> TextOf(const nlohmann::json& reply, const char* key) {
    const auto found = reply.find(key);
    if (found == reply.end()) return std::nullopt;
    // A userId of 42 and one of "42" both give the text 42; a fraction, a boolean or null counts
    // as missing.
    if (found->is_string()) return found->get<std::string>();
    if (found->is_number_integer()) return std::to_string(found->get<std::int64_t>());
    return std::nullopt;
}

// A missing member is the default 0, while a wrong one throws, which makes ReadSettings drop the
// whole file.
std::int32_t IntOf(const nlohmann::json& settings, const char* key) {
    const auto found = settings.find(key);
    if (found == settings.end()) return 0;
    if (!found->is_number_integer()) throw std::runtime_error(std::string(key) + " is no whole number");
    const auto value = found->get<std::int64_t>();
    // The value is read at 64 bits first, so that 2147483648 is refused here and not wrapped by
    // the cast.
    if (value < INT32_MIN || value > INT32_MAX) throw std::runtime_error(std::string(key) + " is out of range");
    return static_cast<std::int32_t>(value);
}

}  // namespace

StandInHostActivity::StandInHostActivity(Settings settings) : mSettings(std::move(settings)) {
    // The callables that capture this may run only while the object lives.
    Define("getChannelId", std::function([this] { return mSettings.channelId; }));
    Define("getChannelName", std::function([] { return engine::HostValue(); }));
    Define("getAppId", std::function([] { return std::int32_t{0}; }));
    Define("isUseSDKLogin", std::function([this] { return mSettings.useSDKLogin; }));
    Define("onGameUpdateFinished", std::function([] {}));
    Define("doLogin", std::function([this] { DoLogin(); }));
    Define("doLogout", std::function([this] {
               // With mLogin empty, the next doLogin can start a new request. The logout itself
               // asks no server.
               mLogin = nullptr;
               Answer("OnSDKLogout", "");
           }));
    Define("pay", std::function([this](Text productId, Text, std::int64_t, Text, Text, Text) {
               engine::Log::Info("The stand-in host takes no payment for {0}", productId);
               Answer("OnPayFailed", "");
           }));
    Define("reportBI", std::function([](Text name, Text) { engine::Log::Info("Report {0}", name); }));
    // The inner callable keeps only a view of the report's name, so callers must pass text that
    // outlives this object, as string literals do.
    const auto reportRole = [](std::string_view report) {
        return std::function([report](std::int64_t, std::int32_t roleId, std::int32_t roleLevel, Text,
                                      std::int32_t serverId, Text) {
            engine::Log::Info("Report {0}: role {1} at level {2} on server {3}", report, roleId, roleLevel, serverId);
        });
    };
    Define("reportCreateRole", reportRole("role created"));
    Define("reportEnterGame", reportRole("game entered"));
    Define("reportRoleLevelup",
           std::function([](std::int32_t roleLevel) { engine::Log::Info("Report level {0}", roleLevel); }));
    Define("showCustomerServiceSystem", std::function([](bool) {}));
    // This host installs no program updates: the game offers its web site instead.
    Define("getEngineCodeUpdateFilePath", std::function([] { return engine::HostValue(); }));
    Define("restartApp", std::function([] {
               auto* device = engine::Device::TryInstance();
               // The result tells only that there was a device to ask, not that the restart has
               // happened.
               if (device) device->RequestRestart();
               return device != nullptr;
           }));
}

StandInHostActivity::Settings StandInHostActivity::ReadSettings(const std::filesystem::path& file) {
    std::error_code error;
    // This overload does not throw: a file whose state cannot be read counts as absent and gives
    // the defaults without a log entry.
    if (!std::filesystem::exists(file, error)) return {};
    try {
        const auto json = nlohmann::json::parse(sulo::AsText(sulo::ReadFile(file)));
        if (!json.is_object()) throw std::runtime_error("it is no JSON object");
        Settings settings{.channelId = IntOf(json, "channelId"), .useSDKLogin = IntOf(json, "useSDKLogin")};
        if (const auto user = json.find("user"); user != json.end()) {
            // A user of the wrong type also discards the two numbers read before it, since the
            // handler returns fresh defaults.
            if (!user->is_string()) throw std::runtime_error("user is no text");
            settings.user = user->get<std::string>();
        }
        return settings;
    } catch (const std::exception& failure) {
        engine::Log::Error("The stand-in host's settings {0} are unreadable: {1}", file.string(), failure.what());
        return {};
    }
}

void StandInHostActivity::Install() {
    auto* host = engine::HostBridge::TryInstance();
    if (!host || host->CurrentActivity()) return;
    const auto* device = engine::Device::TryInstance();
    // Without a device the defaults apply; they name no user, so a later login fails before any
    // request.
    Settings settings = device ? ReadSettings(device->DataFolder() / kSettingsFile) : Settings{};
    host->SetCurrentActivity(std::make_shared<StandInHostActivity>(std::move(settings)));
}

void StandInHostActivity::DoLogin() {
    // A repeated call during a request gets no answer of its own; the running routine reports for
    // both.
    if (mLogin) return;
    if (!mSettings.user) {
        Answer("OnSDKLoginFailed", "The channel has no account on this device");
        return;
    }
    const auto address = AtHostOf(AppConfig::Instance().LoginAddr, kChannelPath);
    if (!address) {
        Answer("OnSDKLoginFailed", "The channel's server is unknown");
        return;
    }
    // Its reply is the account's token.
    if (!AppConfig::Instance().IsGuardedAddress(*address)) {
        Answer("OnSDKLoginFailed", "Nothing was sent: the channel's server " + *address +
                                       " is neither HTTPS nor on this machine, and plain HTTP is not allowed.");
        return;
    }
    mLogin = engine::StartRoutine(this, ChannelLogin(*address, *mSettings.user));
}

// The parameters are values because the routine outlives DoLogin's locals; the coroutine's frame
// holds its own copies.
engine::Routine StandInHostActivity::ChannelLogin(std::string address, std::string user) {
    const std::string body = nlohmann::json{{"user", user}}.dump();
    const engine::HttpRequest request =
        engine::Http::Instance().Put(address, sulo::Bytes(body.begin(), body.end()), {.timeout = kLoginTimeoutSeconds});
    // The request lives in the coroutine's frame, so the reference stays valid while the routine
    // is suspended.
    co_await engine::WaitUntil([&request] { return request.IsDone(); });
    // Cleared before any answer goes out, so that a doLogin made in response to the answer is not
    // turned away as a repeat.
    mLogin = nullptr;
    if (request.HasFailed()) {
        Answer("OnSDKLoginFailed", std::string(request.ErrorText()));
        co_return;
    }
    // With exceptions off, malformed text gives a discarded value, which is no object. Both
    // members are then empty and the missing-token answer below covers this case too.
    const auto reply = nlohmann::json::parse(request.Text(), nullptr, false);
    const auto userId = reply.is_object() ? TextOf(reply, "userId") : std::nullopt;
    const auto token = reply.is_object() ? TextOf(reply, "token") : std::nullopt;
    if (!userId || !token) {
        Answer("OnSDKLoginFailed", "The channel's server gave no token");
        co_return;
    }
    // A reply with userId 42 and token "abc" becomes "userid:42,token:abc".
    Answer("OnSDKLoginSuccess", "userid:" + *userId + ",token:" + *token);
}

void StandInHostActivity::Answer(std::string_view message, std::string argument) {
    // Without a host bridge the answer is dropped.
    if (auto* host = engine::HostBridge::TryInstance()) {
        host->SendMessage(std::string(SDKCallBack::kNodeName), std::string(message), std::move(argument));
    }
}

}  // namespace game::SDK
