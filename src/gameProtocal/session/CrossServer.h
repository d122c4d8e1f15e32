#pragma once

#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt {

/// Asks whether a hop to the cross server is possible.
struct NET_C2S_can_connect {
    bool bCross{};
    std::int32_t nJoinType{};
};
DAVO_MESSAGE(NET_C2S_can_connect, bCross, nJoinType);

/// Says which way the hop goes.
struct NET_S2C_can_connect_ret {
    std::int32_t dwErrorCode{};  // names an E_Cross text
    bool bCross{};               // true: to the cross server; false: back from it
    std::int32_t nJoinType{};
};
DAVO_MESSAGE(NET_S2C_can_connect_ret, dwErrorCode, bCross, nJoinType);

/// Requests the hop to the cross server.
struct NET_C2S_join_cross_request {
    std::int32_t nJoinType{};
};
DAVO_MESSAGE(NET_C2S_join_cross_request, nJoinType);

/// Requests the return from the cross server.
struct NET_C2S_quit_cross_request {};
DAVO_MESSAGE(NET_C2S_quit_cross_request);

/// Sends the client to another game server.
struct NET_S2C_connect_server {
    std::int32_t dwPort{};
    sulo::Utf16Text<24> szIP{};  // an address or a domain name, without the port
    bool bGuard{};
    sulo::Utf8Text<128> szThirdID{};
    std::int32_t nThirdType{};
};
DAVO_MESSAGE(NET_S2C_connect_server, dwPort, szIP, bGuard, szThirdID, nThirdType);

}  // namespace nolt
