#pragma once

#include "gameProtocal/guild/GuildRecords.h"
#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt::guild {

/// The own role's guild: the answer to ERIT_Guild.
struct NET_SIS_get_role_init_state_guild {
    tagGuildBase sGuildBase{};
    tagGuildMember sGuildMember{};
    std::vector<char16_t> szGuildTenet{};
};
DAVO_MESSAGE(NET_SIS_get_role_init_state_guild, sGuildBase, sGuildMember, szGuildTenet);

/// The new state of the guild.
struct NET_SIS_synchronize_guild_info {
    tagGuildBase sGuildInfo{};
};
DAVO_MESSAGE(NET_SIS_synchronize_guild_info, sGuildInfo);

/// The outcome of inviting another guild into a league.
struct NET_SIS_invite_league_result {
    std::int32_t dwInviteGuildID{};
    std::int32_t dwResGuildID{};  // the guild that answered
    bool bAgree{};
    std::int32_t dwError{};
};
DAVO_MESSAGE(NET_SIS_invite_league_result, dwInviteGuildID, dwResGuildID, bAgree, dwError);

/// A league has ended.
struct NET_SIS_relieve_league {
    std::int32_t dwGuildID{};  // the guild that ended it
    std::int32_t dwBeRelieveID{};
    std::int32_t dwError{};
};
DAVO_MESSAGE(NET_SIS_relieve_league, dwGuildID, dwBeRelieveID, dwError);

}  // namespace nolt::guild
