/*
 * Handles role selection, map changes, the stored settings and the move to another server, mostly
 * by handing the result to GameSceneManager. A map message is compared with the previous one kept
 * in DataCache to choose between moving the player and changing the scene. For a move between
 * servers, one message answers whether it is possible and another brings the address to connect
 * to.
 */
#include "gameCore/state/DataCache.h"
#include "gameCore/state/GameSceneManager.h"
#include "gameCore/state/PlayerSetting.h"
#include "gameCore/state/dispatch/DispatchTable.h"
#include "gameCore/ui/Tip.h"
#include "gameCore/world/GameWorldUI.h"
#include "gameProtocal/login/RoleList.h"
#include "gameProtocal/session/CrossServer.h"
#include "gameProtocal/session/Settings.h"
#include "sulo.CoreModule/CodingHelper.h"
#include "sulo.CoreModule/Format.h"

namespace game::dispatch {
namespace {

/// A map message leads to another scene, or moves the player within the current one.
void OnGotoNewMap(const nolt::NET_SIS_goto_new_map& msg) {
    DataCache& cache = DataCache::Instance();
    // This points at data held by the cache, so everything needed from it is worked out before
    // SetGoToNewMapData replaces that data.
    const nolt::NET_SIS_goto_new_map* previous = cache.GoToNewMapData();
    const bool isFirstScene = previous == nullptr;
    // The server's flag and equal map ids are both required. Going from map 5 to map 7 changes the
    // scene even with the flag set, and the first map message does so too, as it has no
    // predecessor.
    const bool isSameMap = previous && msg.bSameMap && previous->dwMapID == msg.dwMapID;
    const std::uint8_t oldCrossType = previous ? previous->byCrossType : 0;
    cache.SetGoToNewMapData(msg);
    if (isSameMap) {
        GameSceneManager::Instance().TransportPlayer(msg);
        return;
    }
    GameSceneManager::Instance().ChangeScene(msg, isFirstScene, oldCrossType);
}

}  // namespace

void AddSceneRows(DispatchTable& table) {
    using namespace nolt;
    table.Take<NET_SIS_select_role>([](const auto& msg) {
        if (msg->dw_error_code != 0) Tip::ShowError("E_SelectRole", msg->dw_error_code);
    });
    table.Take<NET_SIS_goto_new_map>([](const auto& msg) { OnGotoNewMap(*msg); });
    table.Take<NET_S2C_Get_Operation_Data>([](const auto& msg) {
        PlayerSetting::Instance().Setup(*msg);
        // The skill bar's slots are part of the settings.
        if (GameWorldUI* ui = GameWorldUI::Installed()) ui->RefreshSkillPanel();
    });
    table.Take<NET_S2C_can_connect_ret>([](const auto& msg) {
        if (msg->dwErrorCode != 0) Tip::ShowError("E_Cross", msg->dwErrorCode);
        // Called after an error tip as well, so the manager hears of either outcome.
        GameSceneManager::Instance().OnCanConnectCrossServResult(msg->bCross, msg->nJoinType);
    });
    table.Take<NET_S2C_connect_server>([](const auto& msg) {
        // ConnectCrossServer takes a single string, so the decoded host and the port are joined
        // with a colon.
        const std::string host = sulo::Format("{0}:{1}", sulo::CodingHelper::DecodeUnicode(msg->szIP), msg->dwPort);
        GameSceneManager::Instance().ConnectCrossServer(host);
    });
}

}  // namespace game::dispatch
