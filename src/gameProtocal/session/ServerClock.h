#pragma once

#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt {

/// The ping.
struct NET_SIC_heartbeat {
    std::int64_t sendTime{};  // the client's estimate of the server's time, in Unix milliseconds
};
DAVO_MESSAGE(NET_SIC_heartbeat, sendTime);

/// The echo of a ping.
struct NET_SIS_heartbeat {
    std::int64_t sendTime{};
};
DAVO_MESSAGE(NET_SIS_heartbeat, sendTime);

/// Asks for the server's time.
struct NET_SIC_synchronize_time {
    std::int64_t cTime{};  // the device's time, in Unix milliseconds
};
DAVO_MESSAGE(NET_SIC_synchronize_time, cTime);

/// The server's time.
struct NET_SIS_synchronize_time {
    std::int64_t cTime{};  // echoed from the request
    std::int64_t sTime{};  // Unix milliseconds
};
DAVO_MESSAGE(NET_SIS_synchronize_time, cTime, sTime);

}  // namespace nolt
