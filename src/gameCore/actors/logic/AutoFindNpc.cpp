#include "gameCore/actors/logic/AutoFindNpc.h"

#include "gameCore/world/GameScene.h"

namespace game {

bool AutoFindNpc::InitFindPath(std::int32_t npcTmplId, std::int32_t posthouseId) {
    GameScene* scene = host.Scene();
    if (const CEntity* npc = scene ? scene->FindNpcByNpcTmplId(npcTmplId) : nullptr) {
        isPausing = false;
        destination = npc->Position();
        return true;
    }
    if (posthouseId == 0 || !scene || scene->ContainsPosthouse(posthouseId)) return false;
    // The journey to the other map replaces the player, and this state with it.
    host.TryRequestPosthouseTeleport(0, posthouseId);
    isPausing = true;
    return true;
}

CPlayerEntity::LogicStateUpdateFlag AutoFindNpc::OnUpdate(bool isLockState) {
    using Flag = CPlayerEntity::LogicStateUpdateFlag;
    using Result = CPlayerEntity::GoToRangeError;
    if (isLockState || isPausing) return Flag::none;
    switch (host.GoToPointRange(destination, areaRange, kCollisionTimeout)) {
        case Result::successed: return Flag::finished;
        case Result::collisioningTimeout: return Flag::collisioningTimeout;
        case Result::targetPathInvalid: return Flag::invalidPath;
        default: return Flag::none;
    }
}

}  // namespace game
