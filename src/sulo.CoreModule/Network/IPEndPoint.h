/*
 * Holds a numeric address with its port and writes both as text, bracketing IPv6 so that the
 * port's colon stands apart.
 */
#pragma once

#include <cstdint>
#include <string>

namespace sulo {

struct IPEndPoint {
    std::string ToString() const {
        const bool isIpV6 = address.find(':') != address.npos;
        return (isIpV6 ? '[' + address + ']' : address) + ':' + std::to_string(port);
    }
    bool operator==(const IPEndPoint&) const = default;

    /// In numbers, IPv4 or IPv6.
    std::string address;
    std::uint16_t port = 0;
};

}  // namespace sulo
