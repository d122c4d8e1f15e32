#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace game::SDK {

/// What the platform offers beyond the engine: the identity of the distribution channel and of the device, the
/// channel's login, payment, reports of the role's progress, customer service, and installing a program update.
class ISDKImpl {
public:
    virtual ~ISDKImpl() = default;

    virtual std::int32_t GetChannelId() = 0;
    virtual std::string GetChannelName() = 0;
    virtual std::int32_t GetAppId() = 0;
    virtual std::string GetUDID() = 0;
    /// The channel's own login takes the place of the account server's.
    virtual bool IsUseSDKLogin() = 0;
    /// The updater has checked and downloaded everything and starts the game.
    virtual void OnGameUpdateFinished() = 0;
    /// Shows the channel's login; the answer comes later through the callback object.
    virtual void DoLogin() = 0;
    virtual void DoLogout() = 0;
    virtual void Pay(const std::string& productId, const std::string& goodsName, std::int64_t goodsPrice,
                     const std::string& orderId, const std::string& userId, const std::string& attach) = 0;
    virtual void ReportBI(const std::string& name, const std::string& jsonData) = 0;
    virtual void ReportCreateRole(std::int64_t roleCreateTime, std::int32_t roleId, std::int32_t roleLevel,
                                  const std::string& roleName, std::int32_t serverId,
                                  const std::string& serverName) = 0;
    virtual void ReportEnterGame(std::int64_t roleCreateTime, std::int32_t roleId, std::int32_t roleLevel,
                                 const std::string& roleName, std::int32_t serverId, const std::string& serverName) = 0;
    virtual void ReportRoleLevelUp(std::int32_t roleLevel) = 0;
    virtual void ShowCustomerService(bool bShow) = 0;
    /// Its folder is where an update of that version is unpacked, its file name the name of the update's archive on
    /// the download server. None where the platform cannot install updates.
    virtual std::optional<std::filesystem::path> GetEngineCodeUpdateFilePath(const std::string& engineCodeVersion) = 0;
    /// The update has been unpacked. Where the platform installs it here, a failure raises an Error whose text says
    /// what happened and that the earlier files are back.
    virtual void OnEngineCodeUpdateFinished(const std::string& engineCodeVersion) = 0;
    virtual void RestartApp() = 0;
};

}  // namespace game::SDK
