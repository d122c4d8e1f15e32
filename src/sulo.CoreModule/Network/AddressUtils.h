#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sulo.CoreModule/Network/IPEndPoint.h"

namespace sulo::Utils {

struct HostAndPort {
    std::string host;
    std::uint16_t port = 0;
};

/// Splits "host:port" at its last colon.
std::optional<HostAndPort> ParseConnectString(std::string_view connStr);
/// Takes numeric addresses only.
std::optional<IPEndPoint> GetIPEndPoint(std::string_view connStr);
/// The host's first address. A name is looked up, which blocks, and raises an Error when it fails.
IPEndPoint Resolve(const HostAndPort& target);

/// The dotted form of an IPv4 address whose first number is the lowest byte.
std::string ConvertIP(std::int32_t value);
/// The address's last two numbers in the upper half, the port in the lower. Raises an Error unless it is IPv4.
std::int32_t CustomGenUID(const IPEndPoint& localEndPoint);
/// The first address of that family under this machine's name; empty when there is none.
std::string GetLocalIP(bool isIpV6);

}  // namespace sulo::Utils
