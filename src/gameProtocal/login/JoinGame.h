#pragma once

#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt {

/// Opens a session on a game server with the proof from the login server.
struct NET_SIC_join_game {
    std::int32_t dw_account_id{};
    sulo::Utf8Text<128> sz_Third_id{};
    std::int32_t n_ThirdType{};  // the channel's id
    std::int32_t dwVerifyCode{};
    sulo::Utf8Text<128> deviceId{};
    std::int32_t appId{};
    sulo::Utf8Text<128> appVersion{};
    sulo::Utf8Text<128> szChannelType{};  // the application's package identifier
    std::int32_t nOSType{};               // 11 Android, 8 iOS, 2 Windows
    sulo::Utf8Text<32> szServerName{};    // empty, except on a cross-server hop
    std::int32_t dwRoleID{};              // 0, except on a cross-server hop
    bool bRobot{};
};
DAVO_MESSAGE(NET_SIC_join_game, dw_account_id, sz_Third_id, n_ThirdType, dwVerifyCode, deviceId, appId, appVersion,
             szChannelType, nOSType, szServerName, dwRoleID, bRobot);
DAVO_SECRET(NET_SIC_join_game, dwVerifyCode);

/// The answer to a join.
struct NET_SIS_join_game {
    std::int32_t dw_error_code{};  // names an E_SelectRole text
    std::uint8_t nGMPrivilege{};
};
DAVO_MESSAGE(NET_SIS_join_game, dw_error_code, nGMPrivilege);

}  // namespace nolt
