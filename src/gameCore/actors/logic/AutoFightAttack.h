#pragma once

#include <cstdint>

#include "gameCore/actors/logic/AutoFight.h"
#include "gameCore/actors/logic/AutoQuest.h"
#include "gameCore/world/SkillCastParam.h"

namespace game {

/// Attacking during the automatic fight or quest: chooses the nearest monster, then walks into the range of the skill
/// that the automatic fight picks and casts it whenever the global cooldown allows, until the target is gone.
class AutoFightAttack : public AutoFight::Workable, public AutoQuest::Workable {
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

    void OnAutoQuestEnter(AutoQuest& /*af*/) override {}
    /// While the quest still needs kills, any monster near: what stands in the way is fought too.
    bool TryStartInAutoQuest(AutoQuest& af, const data::config::QuestTmpl& questTmpl, std::uint8_t questState) override;
    bool IsCanInterruptedByHighPriorityInAutoQuest() const override { return false; }
    void OnStopInAutoQuest(AutoQuest& /*af*/) override { mWatchedUid = 0; }
    void OnAutoQuestExit(AutoQuest& /*af*/) override {}

protected:
    CPlayerEntity& host;

private:
    /// False once the target has lost no health for the give-up time; a new target starts the time afresh.
    bool WatchHarm();
    void GiveUpTarget(const CEntity& target);

    SkillCastParam mSkillCastParam = SkillCastParam::Empty;
    /// The target watched for harm, its health at the last look, and the real time when it last lost some.
    std::int32_t mWatchedUid = 0;
    std::int32_t mWatchedHp = 0;
    double mLastHarmTime = 0;
};

}  // namespace game
