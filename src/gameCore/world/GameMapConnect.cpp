/*
 * Turns one trigger record of the server into a rectangle of the scene plane and sends the trigger
 * message when the player moves into it.
 */
#include "gameCore/world/GameMapConnect.h"

#include "gameCore/app/NetManager.h"
#include "gameProtocal/map/Triggers.h"

namespace game {

// The record gives the box by its centre, so half the size comes off for the corner: centre 10 and
// size 4 span 8 to 12.
GameMapConnect::GameMapConnect(const nolt::map::tag_map_trigger_info& sInfo, std::int32_t mapId)
    : areaRect{sInfo.boxPos[0] - sInfo.boxSize[0] * 0.5F, sInfo.boxPos[2] - sInfo.boxSize[2] * 0.5F, sInfo.boxSize[0],
               sInfo.boxSize[2]},
      uid(sInfo.dw_att_id),
      mapId(mapId),
      e_type(sInfo.e_type),
      dst_map_id(sInfo.dw_map_id),
      dst_way_point_id(sInfo.dw_way_point_id),
      dst_quest_id(sInfo.dw_quest_id) {}

bool GameMapConnect::TestCollision(float pos_x, float pos_y, float dt) {
    constexpr float kSamePlace = 1e-10F;
    if (trigWaitTime > 0) {
        trigWaitTime -= dt;
        return false;
    }
    const engine::Vec2 pos(pos_x, pos_y);
    // The last position starts at minus infinity, so the first test never counts as standing
    // still.
    const engine::Vec2 moved = pos - preSendPlayerPos;
    if (moved.x * moved.x + moved.y * moved.y < kSamePlace) return false;
    if (!areaRect.Contains(pos)) return false;

    NetManager::Send(nolt::map::NET_SIC_role_map_trigger{.dwMapID = mapId, .dwTriggerID = uid, .dwMisc = 0});
    trigWaitTime = kTrigWaitTime;
    preSendPlayerPos = pos;
    return true;
}

}  // namespace game
