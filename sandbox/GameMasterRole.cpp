/*
 * Turns the text of a game master entry into an id or a server and name, and tests a role against
 * it. An entry holds one form only, and a nonzero roleId tells Is which one to compare.
 */
#include "sandbox/GameMasterRole.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "sandbox/ServerList.h"
#include "sandbox/Store.h"

namespace sandbox {

std::optional<GameMasterRole> GameMasterRole::Parse(std::string_view text) {
    if (!text.empty() && std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c) != 0; })) {
        std::int32_t id = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
        // A number too large for 32 bits is an error to from_chars, so "99999999999" is refused;
        // so is "0", which would mark a named role.
        if (error != std::errc() || id <= 0) return std::nullopt;
        return GameMasterRole{.roleId = id};
    }
    const std::size_t colon = text.find(':');
    if (colon == text.npos || colon + 1 == text.size()) return std::nullopt;
    const std::string_view server = text.substr(0, colon);
    const std::int32_t serverId = ServerList::ServerId(server);
    // Looking the name up again from the id refuses a text whose server is not the one that the id
    // stands for.
    if (ServerList::ServerName(serverId) != server) return std::nullopt;
    return GameMasterRole{.serverId = serverId, .name = std::string(text.substr(colon + 1))};
}

bool GameMasterRole::Is(const Role& role) const {
    if (roleId != 0) return role.id == roleId;
    const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    return role.serverId == serverId && std::ranges::equal(name, role.name, {}, lower, lower);
}

}  // namespace sandbox
