#pragma once

#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/world/SkillCastParam.h"

namespace game::data::config {
struct SkillTmpl;
}

namespace game {

/// Keeps attacking the current target with one skill, walking after it when it leaves the skill's range. A skill
/// that allows it lets normal attacks in while it cools down; a skill that the player presses meanwhile is cast once.
class AutoAttack final : public CPlayerEntity::LogicState {
public:
    explicit AutoAttack(CPlayerEntity& host) : host(host) {}

    /// The skill to attack with.
    void Init(const data::config::SkillTmpl* skillTmpl);
    /// True when the target stands within the skill's range; otherwise starts or steers the walk towards it, unless
    /// the player may not move, and gives false.
    bool MoveToSkillCastRange(const data::config::SkillTmpl* skill);

    const data::config::SkillTmpl* useSkill() const { return mUseSkill; }
    const data::config::SkillTmpl* normalAttackSkill() const { return mNormalAttackSkill; }
    const data::config::SkillTmpl* nextUseOnceSkill() const { return mNextUseOnceSkill; }
    bool isCanInsertNormalAttack() const { return mIsCanInsertNormalAttack; }
    const SkillCastParam& skillCastParam() const { return mSkillCastParam; }

    void OnEnter() override {}
    CPlayerEntity::LogicStateUpdateFlag OnUpdate(bool isLockState) override;
    void OnExit() override {}

private:
    /// A skill that the player pressed during a cast.
    void TakePressedSkill();

    CPlayerEntity& host;
    const data::config::SkillTmpl* mUseSkill = nullptr;
    SkillCastParam mSkillCastParam = SkillCastParam::Empty;
    const data::config::SkillTmpl* mNormalAttackSkill = nullptr;
    bool mIsCanInsertNormalAttack = true;
    const data::config::SkillTmpl* mNextUseOnceSkill = nullptr;
};

}  // namespace game
