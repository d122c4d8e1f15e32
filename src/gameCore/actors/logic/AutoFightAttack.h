#pragma once

#include <cstdint>

#include "gameCore/actors/logic/AutoFight.h"
#include "gameCore/world/SkillCastParam.h"

namespace game {

/// Attacking during the automatic fight: chooses the nearest monster, then walks into the range of the skill that the
/// automatic fight picks and casts it whenever the global cooldown allows, until the target is gone.
class AutoFightAttack final : public AutoFight::Workable {
public:
    /// Seconds for which an automatic choice skips a unit that it chose before.
    static constexpr float kSameSelectTimeInterval = 5;
    /// Seconds of a blocked walk after which the target is given up.
    static constexpr float kCollisionTimeout = 2;
    /// Seconds without harming the target after which it is given up: it may stand where no skill reaches it, or the
    /// server may refuse every cast at it.
    static constexpr float kNoHarmGiveUpTime = 15;
    /// Seconds for which a target given up, or one that could not be reached, is not chosen again.
    static constexpr float kGiveUpIgnoreTime = 60;

    explicit AutoFightAttack(CPlayerEntity& host) : host(host) {}

    const SkillCastParam& skillCastParam() const { return mSkillCastParam; }

    void OnAutoFightEnter(AutoFight& /*af*/) override {}
    bool TryStartInAutoFight(AutoFight& af) override;
    bool IsCanInterruptedByHighPriorityInAutoFight() const override { return false; }
    /// The give-up time starts again when the work comes back.
    void OnStopInAutoFight(AutoFight& /*af*/) override { mWatchedUid = 0; }
    void OnAutoFightExit(AutoFight& /*af*/) override {}
    CPlayerEntity::LogicStateUpdateFlag OnUpdate(bool isLockState) override;

private:
    /// False once the target has lost no health for the give-up time; a new target starts the time afresh.
    bool WatchHarm();
    void GiveUpTarget(const CEntity& target);

    CPlayerEntity& host;
    SkillCastParam mSkillCastParam = SkillCastParam::Empty;
    /// The target watched for harm, its health at the last look, and the real time when it last lost some.
    std::int32_t mWatchedUid = 0;
    std::int32_t mWatchedHp = 0;
    double mLastHarmTime = 0;
};

}  // namespace game
