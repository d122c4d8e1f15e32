#include "gameCore/actors/logic/MoveCast.h"

namespace game {

CPlayerEntity::LogicStateUpdateFlag MoveCast::OnUpdate(bool isLockState) {
    using Flag = CPlayerEntity::LogicStateUpdateFlag;
    const CEntity* target = host.currentTarget();
    if (isLockState || !target || target->Dead() || !mUseSkill) return Flag::finished;
    return Flag::none;
}

}  // namespace game
