#pragma once

#include "gameCore/actors/CPlayerEntity.h"

namespace game {

/// What a walk of a logic state means for the state: arrived, blocked too long, no way there; `none` while the walk
/// goes on or the player may not move.
constexpr CPlayerEntity::LogicStateUpdateFlag FlagOfWalk(CPlayerEntity::GoToRangeError result) {
    using Flag = CPlayerEntity::LogicStateUpdateFlag;
    using Result = CPlayerEntity::GoToRangeError;
    switch (result) {
        case Result::successed: return Flag::finished;
        case Result::collisioningTimeout: return Flag::collisioningTimeout;
        case Result::targetPathInvalid: return Flag::invalidPath;
        default: return Flag::none;
    }
}

}  // namespace game
