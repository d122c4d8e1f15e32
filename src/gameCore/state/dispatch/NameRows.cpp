/*
 * Decodes the names that the server sends for roles, guilds and stalls, stores them in DataPool
 * and passes them to the scene. The pool is written first and without regard to the scene, so a
 * name that arrives while no scene exists is still kept.
 */
#include "gameCore/actors/CEntity.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/state/dispatch/DispatchTable.h"
#include "gameCore/world/GameScene.h"
#include "gameProtocal/stall/StallTitles.h"
#include "gameProtocal/world/Names.h"
#include "sulo.CoreModule/CodingHelper.h"

namespace game::dispatch {

void AddNameRows(DispatchTable& table) {
    using namespace nolt;
    table.Take<NET_SIS_role_get_some_name>([](const auto& msg) {
        for (const tagRoleIDName& entry : msg->IdName) {
            // Role names are decoded as UTF-8, but guild names and stall titles below go through
            // DecodeUnicode. The decoders cannot be exchanged without garbling the text.
            const std::string name = sulo::CodingHelper::DecodeUTF8(entry.szName);
            DataPool::Instance().SetRoleName(entry.dwID, name);
            if (GameScene* scene = GameScene::Current()) scene->OnUpdateActorName(entry.dwID, name);
        }
    });
    table.Take<NET_SIS_get_guild_name>([](const auto& msg) {
        for (const tagGuildIDName& entry : msg->szGuildName) {
            const std::string name = sulo::CodingHelper::DecodeUnicode(entry.szName);
            DataPool::Instance().SetGuildName(entry.dwID, name);
            if (GameScene* scene = GameScene::Current()) scene->OnUpdateGuildName(entry.dwID, name);
        }
    });
    table.Take<NET_SIS_stall_get_title>([](const auto& msg) {
        const std::string title = sulo::CodingHelper::DecodeUnicode(msg->szTitle);
        DataPool::Instance().SetStallName(msg->dwStallRoleID, title);
        // Without a unit for this role the title stays in the pool alone.
        if (CEntity* unit = SceneUnit(msg->dwStallRoleID)) unit->SetStallName(title);
    });
}

}  // namespace game::dispatch
