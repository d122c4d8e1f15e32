#include "gameCore/actors/logic/AutoFightAttack.h"

#include "engine/base/Clock.h"

namespace game {

bool AutoFightAttack::TryStartInAutoFight(AutoFight& /*af*/) {
    return false;
}

bool AutoFightAttack::WatchHarm() {
    const CEntity* target = host.currentTarget();
    const double now = engine::Clock::RealTime();
    if (!target || target->uid != mWatchedUid || target->hp < mWatchedHp) {
        mWatchedUid = target ? target->uid : 0;
        mWatchedHp = target ? target->hp : 0;
        mLastHarmTime = now;
        return true;
    }
    return now - mLastHarmTime <= kNoHarmGiveUpTime;
}

CPlayerEntity::LogicStateUpdateFlag AutoFightAttack::OnUpdate(bool isLockState) {
    using Flag = CPlayerEntity::LogicStateUpdateFlag;
    if (isLockState) return Flag::none;
    const CEntity* target = host.currentTarget();
    if (!target || target->Dead()) return Flag::finished;
    mSkillCastParam.isAutoFightCast = true;
    return Flag::none;
}

}  // namespace game
