/*
 * Resolves an NPC template id into a walk target once, then advances that walk on each update. If
 * the scene lacks the NPC, a posthouse teleport is requested instead and the state idles in its
 * pause.
 */
#include "gameCore/actors/logic/AutoFindNpc.h"

#include "gameCore/actors/logic/WalkFlag.h"
#include "gameCore/world/GameScene.h"

namespace game {

bool AutoFindNpc::InitFindPath(std::int32_t npcTmplId, std::int32_t posthouseId) {
    GameScene* scene = host.Scene();
    if (const CEntity* npc = scene ? scene->FindNpcByNpcTmplId(npcTmplId) : nullptr) {
        isPausing = false;
        destination = npc->Position();
        return true;
    }
    // A posthouse already in this scene cannot lead to another map, so it fails like id 0, leaving
    // pause and destination untouched.
    if (posthouseId == 0 || !scene || scene->ContainsPosthouse(posthouseId)) return false;
    // The journey to the other map replaces the player, and this state with it.
    host.TryRequestPosthouseTeleport(0, posthouseId);
    isPausing = true;
    return true;
}

CPlayerEntity::LogicStateUpdateFlag AutoFindNpc::OnUpdate(bool isLockState) {
    if (isLockState || isPausing) return CPlayerEntity::LogicStateUpdateFlag::none;
    return FlagOfWalk(host.GoToPointRange(destination, areaRange, kCollisionTimeout));
}

}  // namespace game
