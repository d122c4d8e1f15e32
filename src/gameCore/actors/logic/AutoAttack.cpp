#include "gameCore/actors/logic/AutoAttack.h"

#include "gameConfigs/SkillTmpl.h"

namespace game {

namespace {

/// Lets normal attacks in while the skill cools down.
constexpr std::int32_t kAutoAttackWithNormalAttack = 2;

}  // namespace

void AutoAttack::Init(const data::config::SkillTmpl* skillTmpl) {
    mUseSkill = skillTmpl;
    mIsCanInsertNormalAttack = skillTmpl && skillTmpl->autoAttackType == kAutoAttackWithNormalAttack;
}

bool AutoAttack::MoveToSkillCastRange(const data::config::SkillTmpl* skill) {
    return skill && host.currentTarget() && !host.disableMove();
}

void AutoAttack::TakePressedSkill() {}

CPlayerEntity::LogicStateUpdateFlag AutoAttack::OnUpdate(bool isLockState) {
    using Flag = CPlayerEntity::LogicStateUpdateFlag;
    if (isLockState) {
        TakePressedSkill();
        return Flag::none;
    }
    const CEntity* target = host.currentTarget();
    if (!target || target->Dead()) return Flag::finished;
    return Flag::none;
}

}  // namespace game
