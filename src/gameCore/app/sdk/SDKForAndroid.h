#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/HostBridge.h"
#include "gameCore/app/sdk/ISDKImpl.h"

namespace game::SDK {

/// The services of the Android host activity, whose methods it calls by name. The channel's id and name, the login
/// mode and the update path are asked once each, until the host gives a usable answer.
class SDKForAndroid : public ISDKImpl {
public:
    /// The channel kind of a host that names none.
    static constexpr std::int32_t kDefaultChannelId = 1020;

    /// Takes the activity that the engine's host offers; without one every call fails and is logged.
    SDKForAndroid();
    explicit SDKForAndroid(std::shared_ptr<engine::HostObject> activity);

    std::int32_t GetChannelId() override;
    std::string GetChannelName() override;
    std::int32_t GetAppId() override;
    std::string GetUDID() override;
    /// Only for the host's answer 1.
    bool IsUseSDKLogin() override;
    void OnGameUpdateFinished() override;
    void DoLogin() override;
    void DoLogout() override;
    /// Shows the tip "E_Client_14", then hands the payment to the host.
    void Pay(const std::string& productId, const std::string& goodsName, std::int64_t goodsPrice,
             const std::string& orderId, const std::string& userId, const std::string& attach) override;
    void ReportBI(const std::string& name, const std::string& jsonData) override;
    void ReportCreateRole(std::int64_t roleCreateTime, std::int32_t roleId, std::int32_t roleLevel,
                          const std::string& roleName, std::int32_t serverId, const std::string& serverName) override;
    void ReportEnterGame(std::int64_t roleCreateTime, std::int32_t roleId, std::int32_t roleLevel,
                         const std::string& roleName, std::int32_t serverId, const std::string& serverName) override;
    void ReportRoleLevelUp(std::int32_t roleLevel) override;
    void ShowCustomerService(bool bShow) override;
    /// The host's path, whatever the version; a host without one is asked again next time.
    std::optional<std::filesystem::path> GetEngineCodeUpdateFilePath(const std::string& engineCodeVersion) override;
    /// The host installs the update itself.
    void OnEngineCodeUpdateFinished(const std::string& /*engineCodeVersion*/) override {}
    void RestartApp() override;

private:
    /// Calls the host's method with the arguments, whose types pick its signature. Result is void, std::int32_t,
    /// bool or std::optional<std::string>. A failed call is logged and gives 0, false or none.
    template <class Result = void, class... Args>
    Result SDKCall(std::string_view method, const Args&... args);

    std::shared_ptr<engine::HostObject> jo;
    std::int32_t channelId = 0;
    std::optional<std::string> channelName;
    std::int32_t isUseSDKLogin = -1;
    std::optional<std::filesystem::path> engineCodeUpdateSavePath;
};

}  // namespace game::SDK
