#pragma once

#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt {

/// The name of one role.
struct tagRoleIDName {
    std::int32_t dwID{};
    sulo::Utf8Text<32> szName{};
};
DAVO_MESSAGE(tagRoleIDName, dwID, szName);

/// Asks for the names of roles; it sets nothing.
struct NET_SIC_role_set_some_name {
    std::vector<std::int32_t> dwAllID{};
};
DAVO_MESSAGE(NET_SIC_role_set_some_name, dwAllID);

/// The names of roles.
struct NET_SIS_role_get_some_name {
    std::vector<tagRoleIDName> IdName{};
};
DAVO_MESSAGE(NET_SIS_role_get_some_name, IdName);

/// The name of one guild.
struct tagGuildIDName {
    std::int32_t dwID{};
    sulo::Utf16Text<32> szName{};
};
DAVO_MESSAGE(tagGuildIDName, dwID, szName);

/// Asks for the names of guilds.
struct NET_SIC_get_guild_name {
    std::vector<std::int32_t> dwGuildID{};
};
DAVO_MESSAGE(NET_SIC_get_guild_name, dwGuildID);

/// The names of guilds.
struct NET_SIS_get_guild_name {
    std::vector<tagGuildIDName> szGuildName{};
};
DAVO_MESSAGE(NET_SIS_get_guild_name, szGuildName);

}  // namespace nolt
