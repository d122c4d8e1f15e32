#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sandbox/AccountBody.h"

/// The zones and servers that the sandbox offers. One game server stands behind all of them, and the roles of each
/// server are its own.
namespace sandbox::ServerList {

/// The id that the client computes from the server's name.
std::int32_t ServerId(std::string_view name);
/// The name of the server with that id.
std::optional<std::string> ServerName(std::int32_t serverId);

/// Whether the servers let a client of that version in.
bool SupportsVersion(const Version& version);

/// The answer to the version check: zones, servers, the recommended server and the notices.
std::string Json(std::uint16_t loginPort);

}  // namespace sandbox::ServerList
