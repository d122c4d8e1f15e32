#include "gameCore/state/DataPool.h"
#include "gameCore/state/dispatch/DispatchTable.h"
#include "gameProtocal/stall/StallTitles.h"
#include "gameProtocal/world/Names.h"
#include "sulo.CoreModule/CodingHelper.h"

namespace game::dispatch {

void AddNameRows(DispatchTable& table) {
    using namespace nolt;
    table.Take<NET_SIS_role_get_some_name>([](const auto& msg) {
        for (const tagRoleIDName& entry : msg->IdName) {
            std::string name = sulo::CodingHelper::DecodeUTF8(entry.szName);
            DataPool::Instance().SetRoleName(entry.dwID, std::move(name));
        }
    });
    table.Take<NET_SIS_get_guild_name>([](const auto& msg) {
        for (const tagGuildIDName& entry : msg->szGuildName) {
            std::string name = sulo::CodingHelper::DecodeUnicode(entry.szName);
            DataPool::Instance().SetGuildName(entry.dwID, std::move(name));
        }
    });
    table.Take<NET_SIS_stall_get_title>([](const auto& msg) {
        DataPool::Instance().SetStallName(msg->dwStallRoleID, sulo::CodingHelper::DecodeUnicode(msg->szTitle));
    });
}

}  // namespace game::dispatch
