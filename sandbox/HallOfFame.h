#pragma once

#include <cstdint>
#include <vector>

#include "sulo.CoreModule/DataCore/DataObject.h"

namespace sandbox {

class Store;

/// One role of the hall of fame.
struct tagHallOfFameRole {
    std::int32_t dwRoleID{};
    std::uint8_t byClass{};
    std::uint8_t bySex{};
    std::int32_t nLevel{};
    std::vector<char16_t> szName{};
};
DAVO_MESSAGE(tagHallOfFameRole, dwRoleID, byClass, bySex, nLevel, szName);

/// The roles of the highest level on the player's server. The client has no such message: the game's script module
/// defines it and sends it, so the sandbox keeps its own copy of the pair.
struct NET_SIC_get_hall_of_fame {
    std::int32_t dwCount{};  // how many roles the list wants
};
DAVO_MESSAGE(NET_SIC_get_hall_of_fame, dwCount);

struct NET_SIS_get_hall_of_fame {
    std::int32_t dwErrorCode{};
    std::vector<tagHallOfFameRole> roles{};
};
DAVO_MESSAGE(NET_SIS_get_hall_of_fame, dwErrorCode, roles);

namespace HallOfFame {

/// A list asks for 1 to this many roles; a count outside is taken to the nearer end.
inline constexpr std::int32_t kMostRoles = 50;

/// Adds the pair to the type codes, once for the process.
void Register();

/// The answer to a role of `serverId`: the roles of every account there, highest level first and then by name.
NET_SIS_get_hall_of_fame Answer(Store& store, std::int32_t serverId, const NET_SIC_get_hall_of_fame& request);

}  // namespace HallOfFame

}  // namespace sandbox
