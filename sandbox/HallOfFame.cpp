/*
 * Answers a request for a server's leading roles from the store and enters the request and answer
 * types in the current type code table.
 */
#include "sandbox/HallOfFame.h"

#include <algorithm>
#include <mutex>

#include "sandbox/Store.h"
#include "sulo.CoreModule/DataCore/DataCodecImpl.h"
#include "sulo.CoreModule/DataCore/TypeCodeTable.h"
#include "sulo.CoreModule/Unicode.h"

DAVO_INSTANTIATE_CODEC(sandbox::tagHallOfFameRole)
DAVO_INSTANTIATE_CODEC(sandbox::NET_SIC_get_hall_of_fame)
DAVO_INSTANTIATE_CODEC(sandbox::NET_SIS_get_hall_of_fame)

namespace sandbox::HallOfFame {

void Register() {
    static std::once_flag once;
    // Concurrent callers wait here until the first has finished, so each returns with both types
    // in the table.
    std::call_once(once, [] {
        auto& table = sulo::TypeCodeTable::Current();
        table.AddType<NET_SIC_get_hall_of_fame>(sulo::kTypeCode<NET_SIC_get_hall_of_fame>);
        table.AddType<NET_SIS_get_hall_of_fame>(sulo::kTypeCode<NET_SIS_get_hall_of_fame>);
    });
}

NET_SIS_get_hall_of_fame Answer(Store& store, std::int32_t serverId, const NET_SIC_get_hall_of_fame& request) {
    NET_SIS_get_hall_of_fame answer{};
    // A count of 0 or -5 asks the store for 1 role, and 200 asks for 50.
    for (const Role& role : store.TopRoles(serverId, std::clamp(request.dwCount, 1, kMostRoles))) {
        // The record holds the name as UTF-16 units, so the stored string is converted first.
        const std::u16string name = sulo::ToUtf16(role.name);
        answer.roles.push_back({role.id, static_cast<std::uint8_t>(role.classType), role.sex, role.level,
                                std::vector<char16_t>(name.begin(), name.end())});
    }
    return answer;
}

}  // namespace sandbox::HallOfFame
