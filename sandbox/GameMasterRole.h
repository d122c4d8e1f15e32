#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sandbox {

struct Role;

/// A role whose game master's commands are carried out. Names are unique on one server only, so a role is named by its
/// server and name ("Ashford:Ayla"), or by its id ("17"); a name alone would grant the rights to whoever makes a role
/// of that name on another server.
struct GameMasterRole {
    /// Nothing for a text of neither form, or of a server that the sandbox does not offer.
    static std::optional<GameMasterRole> Parse(std::string_view text);

    /// By id, or by server and name, the name's letter case aside as the store compares names.
    bool Is(const Role& role) const;

    bool operator==(const GameMasterRole&) const = default;

    /// 0 when the role is named instead.
    std::int32_t roleId = 0;
    std::int32_t serverId = 0;
    std::string name;
};

}  // namespace sandbox
