#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace game {

/// The target of one cast: a unit, a point or a direction, and what the cast uses up.
struct SkillCastParam {
    std::int32_t targetUnitId = 0;
    /// In world units.
    engine::Vec2 targetPoint{0};
    /// Of unit length, or zero.
    engine::Vec2 targetDirection{0};
    std::int64_t consumeItem = 0;
    bool isAutoFightCast = false;

    /// Every field zero.
    static const SkillCastParam Empty;

    bool operator==(const SkillCastParam&) const = default;
};

inline const SkillCastParam SkillCastParam::Empty{};

}  // namespace game
