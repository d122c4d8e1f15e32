/*
 * Each update checks that the cast can still happen, has the host walk towards its target and
 * requests the cast on arrival; the returned flag tells the caller how the walk stands.
 */
#include "gameCore/actors/logic/MoveCast.h"

namespace game {

CPlayerEntity::LogicStateUpdateFlag MoveCast::OnUpdate(bool isLockState) {
    using Flag = CPlayerEntity::LogicStateUpdateFlag;
    using Result = CPlayerEntity::GoToRangeError;
    const CEntity* target = host.currentTarget();
    if (isLockState || !target || target->Dead() || !mUseSkill) return Flag::finished;
    // A refusal ends only this update and not the state, so the preparation can be tried again.
    if (host.PrepareSkillCast(*mUseSkill, mSkillCastParam) != CPlayerEntity::CastError::None) return Flag::none;
    switch (host.GoToSkillCastRange(*mUseSkill, *target, kCollisionTimeout)) {
        case Result::collisioningTimeout: return Flag::collisioningTimeout;
        case Result::targetPathInvalid: return Flag::invalidPath;
        case Result::successed: host.RequestCast(*mUseSkill, mSkillCastParam); return Flag::finished;
        default: return Flag::none;
    }
}

}  // namespace game
