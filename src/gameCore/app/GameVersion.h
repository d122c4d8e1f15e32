#pragma once

#include <string_view>

namespace game {

/// Who this client is to the servers.
struct GameVersion {
    /// Names this client in account requests and its folders on the download servers.
    static constexpr std::string_view loginAppName = "davo_reks";
    /// The program's own version: it names the configuration and bundle folders on the download servers, picks the
    /// usable game servers of the server list, and is shown to the player.
    static constexpr std::string_view engineVersion = "1.0.1";
};

}  // namespace game
