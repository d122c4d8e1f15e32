#pragma once

#include "gameCore/app/sdk/ISDKImpl.h"

namespace game::SDK {

/// For platforms without services of their own: the development editor, iOS and any other. Payment shows that it is
/// not offered, and no program update can be installed.
class SDKForDefault : public ISDKImpl {
public:
    static constexpr std::int32_t kChannelId = 1021;
    static constexpr std::int32_t kAppId = 80;

    std::int32_t GetChannelId() override { return kChannelId; }
    std::string GetChannelName() override { return std::to_string(kChannelId); }
    std::int32_t GetAppId() override { return kAppId; }
    std::string GetUDID() override;
    bool IsUseSDKLogin() override { return false; }
    void OnGameUpdateFinished() override {}
    void DoLogin() override {}
    void DoLogout() override {}
    /// Shows the tip "E_Client_15" and pays nothing.
    void Pay(const std::string& productId, const std::string& goodsName, std::int64_t goodsPrice,
             const std::string& orderId, const std::string& userId, const std::string& attach) override;
    void ReportBI(const std::string& /*name*/, const std::string& /*jsonData*/) override {}
    void ReportCreateRole(std::int64_t /*roleCreateTime*/, std::int32_t /*roleId*/, std::int32_t /*roleLevel*/,
                          const std::string& /*roleName*/, std::int32_t /*serverId*/,
                          const std::string& /*serverName*/) override {}
    void ReportEnterGame(std::int64_t /*roleCreateTime*/, std::int32_t /*roleId*/, std::int32_t /*roleLevel*/,
                         const std::string& /*roleName*/, std::int32_t /*serverId*/,
                         const std::string& /*serverName*/) override {}
    void ReportRoleLevelUp(std::int32_t /*roleLevel*/) override {}
    void ShowCustomerService(bool /*bShow*/) override {}
    std::optional<std::filesystem::path> GetEngineCodeUpdateFilePath(const std::string& /*version*/) override {
        return std::nullopt;
    }
    void OnEngineCodeUpdateFinished(const std::string& /*engineCodeVersion*/) override {}
    /// Quits.
    void RestartApp() override;
};

}  // namespace game::SDK
