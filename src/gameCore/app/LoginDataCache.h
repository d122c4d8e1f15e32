#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>

#include "gameCore/app/LoginResponse.h"
#include "gameProtocal/login/Proof.h"
#include "gameProtocal/login/RoleList.h"

namespace game {

/// The record of the current login, which outlives the login scene: the account, the login server's answers, the
/// entered server and the chosen role. The login scene fills it; the role screen, the platform services, payments and
/// the cross-server join read it later. Main thread only.
class LoginDataCache {
public:
    /// Made on first use and never replaced.
    static LoginDataCache& Instance();

    bool HadNoLoginedData() const { return !loginedData; }
    void SetLoginedData(LoginResponse data) { loginedData = std::move(data); }
    /// Null while nobody is signed in.
    const LoginResponse* GetLoginedData() const { return loginedData ? &*loginedData : nullptr; }
    void ClearLoginedData() { loginedData.reset(); }
    /// What a channel login left, when it is a T; null otherwise, and while nobody is signed in.
    template <class T>
    const T* GetThirdLoginedData() const {
        return loginedData ? std::any_cast<T>(&loginedData->thirdData) : nullptr;
    }

    void SetSDKProofResult(const nolt::NET_C2L_proof_sdk_ticketid_result& result) { sdk_proof_result = result; }
    const std::optional<nolt::NET_C2L_proof_sdk_ticketid_result>& GetSDKProofResult() const { return sdk_proof_result; }
    void SetProofResult(const nolt::NET_L2C_proof_result& result) { proof_result = result; }
    /// The account id, verify code and game server of the last login.
    const std::optional<nolt::NET_L2C_proof_result>& GetProofResult() const { return proof_result; }

    void SetEnterServInfo(std::string name, std::int32_t id) {
        enterServName = std::move(name);
        enterServId = id;
    }
    const std::string& GetEnterServName() const { return enterServName; }
    std::int32_t GetEnterServId() const { return enterServId; }

    /// Also names the chosen role, or names none when there is no record.
    void SetPlayerSimRoleData(std::optional<nolt::tagSimRole> role);
    const std::optional<nolt::tagSimRole>& PlayerSimRoleData() const { return mPlayerSimRoleData; }
    const std::string& playerRoleName() const { return mPlayerRoleName; }
    std::int32_t playerRoleId() const { return mPlayerRoleId; }

private:
    std::optional<LoginResponse> loginedData;
    std::optional<nolt::NET_C2L_proof_sdk_ticketid_result> sdk_proof_result;
    std::optional<nolt::NET_L2C_proof_result> proof_result;
    std::string enterServName;
    std::int32_t enterServId = 0;
    std::optional<nolt::tagSimRole> mPlayerSimRoleData;
    std::string mPlayerRoleName;
    std::int32_t mPlayerRoleId = 0;
};

}  // namespace game
