#include "gameCore/app/sdk/SDKForAndroid.h"

#include <array>

#include "engine/base/Log.h"
#include "gameCore/app/sdk/SDKImpl.h"
#include "gameCore/app/sdk/SDKTip.h"

namespace game::SDK {

SDKForAndroid::SDKForAndroid() {
    if (const auto* host = engine::HostBridge::TryInstance()) jo = host->CurrentActivity();
}

SDKForAndroid::SDKForAndroid(std::shared_ptr<engine::HostObject> activity) : jo(std::move(activity)) {}

template <class Result, class... Args>
Result SDKForAndroid::SDKCall(std::string_view method, const Args&... args) {
    try {
        if (!jo) throw engine::HostError("There is no host activity to ask for " + std::string(method));
        const std::array<engine::HostValue, sizeof...(Args)> arguments{
            engine::HostValue(std::in_place_type<Args>, args)...};
        const engine::HostValue result = jo->Call(method, arguments);
        if constexpr (std::is_void_v<Result>) {
            return;
        } else if constexpr (std::is_same_v<Result, std::optional<std::string>>) {
            if (std::holds_alternative<std::monostate>(result)) return std::nullopt;
            if (const auto* text = std::get_if<std::string>(&result)) return *text;
        } else {
            if (const auto* value = std::get_if<Result>(&result)) return *value;
        }
        throw engine::HostError("The host's " + std::string(method) + " answered with a value of another type");
    } catch (const std::exception& error) {
        engine::Log::Error("{0}", error.what());
        return Result();
    }
}

std::int32_t SDKForAndroid::GetChannelId() {
    if (channelId == 0) {
        const std::int32_t answer = SDKCall<std::int32_t>("getChannelId");
        channelId = answer == 0 ? kDefaultChannelId : answer;
    }
    return channelId;
}

std::string SDKForAndroid::GetChannelName() {
    if (!channelName) channelName = SDKCall<std::optional<std::string>>("getChannelName").value_or("");
    return *channelName;
}

std::int32_t SDKForAndroid::GetAppId() {
    return SDKCall<std::int32_t>("getAppId");
}

std::string SDKForAndroid::GetUDID() {
    return SDKImpl::GetUDID();
}

bool SDKForAndroid::IsUseSDKLogin() {
    if (isUseSDKLogin == -1) isUseSDKLogin = SDKCall<std::int32_t>("isUseSDKLogin");
    return isUseSDKLogin == 1;
}

void SDKForAndroid::OnGameUpdateFinished() {
    SDKCall("onGameUpdateFinished");
}

void SDKForAndroid::DoLogin() {
    SDKCall("doLogin");
}

void SDKForAndroid::DoLogout() {
    SDKCall("doLogout");
}

void SDKForAndroid::Pay(const std::string& productId, const std::string& goodsName, std::int64_t goodsPrice,
                        const std::string& orderId, const std::string& userId, const std::string& attach) {
    ShowTip("E_Client_14");
    SDKCall("pay", productId, goodsName, goodsPrice, orderId, userId, attach);
}

void SDKForAndroid::ReportBI(const std::string& name, const std::string& jsonData) {
    SDKCall("reportBI", name, jsonData);
}

void SDKForAndroid::ReportCreateRole(std::int64_t roleCreateTime, std::int32_t roleId, std::int32_t roleLevel,
                                     const std::string& roleName, std::int32_t serverId,
                                     const std::string& serverName) {
    SDKCall("reportCreateRole", roleCreateTime, roleId, roleLevel, roleName, serverId, serverName);
}

void SDKForAndroid::ReportEnterGame(std::int64_t roleCreateTime, std::int32_t roleId, std::int32_t roleLevel,
                                    const std::string& roleName, std::int32_t serverId, const std::string& serverName) {
    SDKCall("reportEnterGame", roleCreateTime, roleId, roleLevel, roleName, serverId, serverName);
}

void SDKForAndroid::ReportRoleLevelUp(std::int32_t roleLevel) {
    SDKCall("reportRoleLevelup", roleLevel);
}

void SDKForAndroid::ShowCustomerService(bool bShow) {
    SDKCall("showCustomerServiceSystem", bShow);
}

std::optional<std::filesystem::path> SDKForAndroid::GetEngineCodeUpdateFilePath(
    const std::string& /*engineCodeVersion*/) {
    if (!engineCodeUpdateSavePath) {
        const auto answer = SDKCall<std::optional<std::string>>("getEngineCodeUpdateFilePath");
        if (answer && !answer->empty()) engineCodeUpdateSavePath = *answer;
    }
    return engineCodeUpdateSavePath;
}

void SDKForAndroid::RestartApp() {
    static_cast<void>(SDKCall<bool>("restartApp"));
}

}  // namespace game::SDK
