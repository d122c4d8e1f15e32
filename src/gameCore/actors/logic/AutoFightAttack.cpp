#include "gameCore/actors/logic/AutoFightAttack.h"

#include "engine/base/Clock.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/GAMECFG.h"

namespace game {

bool AutoFightAttack::TryStartInAutoFight(AutoFight& /*af*/) {
    return host.TryAutoSelectNextMonsterEnemyTarget(kSameSelectTimeInterval, nullptr,
                                                    GAMECFG::Instance().autoFightExcludeOthersBelongingMonster, true);
}

bool AutoFightAttack::TryStartInAutoQuest(AutoQuest& /*af*/, const data::config::QuestTmpl& /*questTmpl*/,
                                          std::uint8_t questState) {
    // The quest never fights over another's loot.
    return questState == Constants::kQuestState_progressing &&
           host.TryAutoSelectNextMonsterEnemyTarget(kSameSelectTimeInterval, nullptr, true, true);
}

bool AutoFightAttack::WatchHarm() {
    const CEntity* target = host.currentTarget();
    const double now = engine::Clock::RealTime();
    if (!target || target->uid != mWatchedUid) {
        mWatchedUid = target ? target->uid : 0;
        mWatchedHp = target ? target->hp : 0;
        mLastHarmTime = now;
        return true;
    }
    // A monster that heals, going home, is harmed again from where it stands now.
    if (target->hp < mWatchedHp) mLastHarmTime = now;
    mWatchedHp = target->hp;
    return now - mLastHarmTime <= kNoHarmGiveUpTime;
}

void AutoFightAttack::GiveUpTarget(const CEntity& target) {
    // The choice passes over a unit that it picked less than its interval ago: dating the pick ahead keeps this one
    // out of the next choices for a while.
    host.autoSelectTargetRecord[target.uid] =
        engine::Clock::RealTimeFloat() + kGiveUpIgnoreTime - kSameSelectTimeInterval;
    host.SetCurrentTarget(nullptr, false);
    mWatchedUid = 0;
}

CPlayerEntity::LogicStateUpdateFlag AutoFightAttack::OnUpdate(bool isLockState) {
    using Flag = CPlayerEntity::LogicStateUpdateFlag;
    using Result = CPlayerEntity::GoToRangeError;
    if (isLockState) return Flag::none;
    const CEntity* target = host.currentTarget();
    // A dead target ends the work, and so does one that may not be attacked, such as a chest.
    if (!target || !host.IsCanbeEnemyTarget(*target)) return Flag::finished;
    if (!WatchHarm()) {
        GiveUpTarget(*target);
        return Flag::finished;
    }
    mSkillCastParam.isAutoFightCast = true;
    const data::config::SkillTmpl* skill = host.SelectAutoFightSkill(mSkillCastParam);
    if (!skill) return Flag::none;
    switch (host.GoToSkillCastRange(*skill, *target, kCollisionTimeout)) {
        case Result::collisioningTimeout: GiveUpTarget(*target); return Flag::collisioningTimeout;
        case Result::targetPathInvalid: GiveUpTarget(*target); return Flag::invalidPath;
        case Result::successed:
            if (host.gcd <= 0) host.RequestCast(*skill, mSkillCastParam);
            return Flag::none;
        default: return Flag::none;
    }
}

}  // namespace game
