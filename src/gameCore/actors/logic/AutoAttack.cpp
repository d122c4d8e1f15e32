/*
 * Decides each frame whether the player walks after the current target or requests a cast at it.
 * While the state is locked it only collects a pressed skill; once free, it serves that single
 * cast before the standing skill, and the standing skill before a normal attack. The three share
 * one mSkillCastParam, and during the global cooldown the player only closes the distance.
 */
#include "gameCore/actors/logic/AutoAttack.h"

#include "gameConfigs/SkillTmpl.h"
#include "gameCore/actors/states/PlayerMoveTo.h"
#include "gameCore/world/GameWorldUI.h"

namespace game {

namespace {

using CastError = CPlayerEntity::CastError;

/// Lets normal attacks in while the skill cools down.
constexpr std::int32_t kAutoAttackWithNormalAttack = 2;
// Skills aimed at the caster or along a direction reach wherever the target stands.
constexpr std::int32_t kSkillTargetSelf = 1;
constexpr std::int32_t kSkillTargetDirection = 3;

}  // namespace

void AutoAttack::Init(const data::config::SkillTmpl* skillTmpl) {
    mUseSkill = skillTmpl;
    mIsCanInsertNormalAttack = skillTmpl && skillTmpl->autoAttackType == kAutoAttackWithNormalAttack;
    // The result may be null, which OnUpdate tests before it uses the normal attack.
    mNormalAttackSkill = CPlayerEntity::GetNormalAttackSkill();
}

bool AutoAttack::MoveToSkillCastRange(const data::config::SkillTmpl* skill) {
    const CEntity* target = host.currentTarget();
    if (!skill || !target) return false;
    if (!host.IsOutOfSkillAreaRange(*skill, *target)) return true;
    if (host.disableMove()) return false;
    bool isRunning = false;
    auto* moveTo = host.TryGetState<PlayerMoveTo>(CPlayerEntity::StateCode::moveTo, isRunning);
    if (!moveTo) return false;
    const float stopDistance = CPlayerEntity::GetSkillCastRange(*skill);
    // A walk in progress gets a new end point, since the target may have moved; a fresh one needs
    // its path before it becomes the player's state. Either way the answer is false, so the caller
    // casts in a later frame, once the range check passes.
    if (isRunning) {
        moveTo->UpdatePath(target->Position(), stopDistance);
    } else {
        moveTo->InitPath(target->Position(), stopDistance);
        host.SetState(moveTo);
    }
    return false;
}

void AutoAttack::TakePressedSkill() {
    GameWorldUI* ui = GameWorldUI::Installed();
    const data::config::SkillTmpl* pressed = nullptr;
    SkillCastParam param;
    if (!ui || !ui->GetCastSkill(pressed, param) || !pressed) return;
    // A skill with a non-zero autoAttackType replaces the standing skill and drops a waiting
    // single cast. With type 0 the standing skill stays, and the pressed one waits for the next
    // free frame.
    if (pressed->autoAttackType != 0) {
        mNextUseOnceSkill = nullptr;
        Init(pressed);
    } else {
        mNextUseOnceSkill = pressed;
    }
    mSkillCastParam = param;
}

CPlayerEntity::LogicStateUpdateFlag AutoAttack::OnUpdate(bool isLockState) {
    using Flag = CPlayerEntity::LogicStateUpdateFlag;
    // The target is not looked at while locked, so a target that dies meanwhile ends the attack in
    // the first unlocked frame.
    if (isLockState) {
        TakePressedSkill();
        return Flag::none;
    }
    const CEntity* target = host.currentTarget();
    if (!target || target->Dead()) return Flag::finished;

    // Without a row for the normal attack none is let in between.
    const bool canInsertNormalAttack = mIsCanInsertNormalAttack && mNormalAttackSkill;
    if (host.gcd > 0) {
        MoveToSkillCastRange(canInsertNormalAttack ? mNormalAttackSkill : mUseSkill);
        return Flag::none;
    }

    if (const data::config::SkillTmpl* once = mNextUseOnceSkill) {
        // A failed preparation keeps the single cast waiting, and the standing skill is not tried
        // in that frame.
        if (host.PrepareSkillCast(*once, mSkillCastParam) != CastError::None) return Flag::none;
        const bool reachesAnywhere =
            once->skillTarget == kSkillTargetSelf || once->skillTarget == kSkillTargetDirection;
        if (!reachesAnywhere && host.IsOutOfSkillAreaRange(*once, *target)) {
            MoveToSkillCastRange(once);
        } else {
            host.RequestCast(*once, mSkillCastParam);
        }
        mNextUseOnceSkill = nullptr;
        return Flag::none;
    }

    // Once the standing skill can be prepared, the frame belongs to it, even if it is spent on
    // walking. A normal attack gets its turn only when this preparation fails.
    if (mUseSkill && host.PrepareSkillCast(*mUseSkill, mSkillCastParam) == CastError::None) {
        if (MoveToSkillCastRange(mUseSkill)) host.RequestCast(*mUseSkill, mSkillCastParam);
        return Flag::none;
    }
    if (canInsertNormalAttack && host.PrepareSkillCast(*mNormalAttackSkill, mSkillCastParam) == CastError::None &&
        MoveToSkillCastRange(mUseSkill)) {
        host.RequestCast(*mNormalAttackSkill, mSkillCastParam);
    }
    return Flag::none;
}

}  // namespace game
