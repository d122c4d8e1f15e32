#include "gameCore/actors/logic/AutoMoveToArea.h"

#include "engine/base/Clock.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/world/GameScene.h"

namespace game {

bool AutoMoveToArea::TryStartInAutoFight(AutoFight& /*af*/) {
    if (GAMECFG::Instance().enableAutoFightPath <= 0) return false;
    const GameScene* scene = host.Scene();
    engine::Vec2 point{0};
    if (!scene || !scene->RandomNextFindMonsterPosition(point)) return false;
    mDestination = point;
    mAreaRange = kAreaRange;
    mStartTime = engine::Clock::RealTime();
    return true;
}

CPlayerEntity::LogicStateUpdateFlag AutoMoveToArea::OnUpdate(bool isLockState) {
    using Flag = CPlayerEntity::LogicStateUpdateFlag;
    using Result = CPlayerEntity::GoToRangeError;
    if (isLockState) return Flag::none;
    switch (host.GoToPointRange(mDestination, mAreaRange, kCollisionTimeout)) {
        case Result::successed: return Flag::finished;
        case Result::collisioningTimeout: return Flag::collisioningTimeout;
        case Result::targetPathInvalid: return Flag::invalidPath;
        default: break;
    }
    // A walk that keeps stopping short of the point, or a player who may not move, tries another point.
    if (engine::Clock::RealTime() - mStartTime > kGiveUpTime) return Flag::finished;
    return Flag::none;
}

}  // namespace game
