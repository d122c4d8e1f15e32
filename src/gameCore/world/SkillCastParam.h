#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace game {

/// The aim of one cast: who or where it goes, which bag item it uses up, and whether the automatic fight chose it.
struct SkillCastParam {
    std::int32_t targetUnitId = 0;
    /// In world units.
    engine::Vec2 targetPoint{0};
    /// Of unit length, or zero.
    engine::Vec2 targetDirection{0};
    /// The serial of the item; 0 for none.
    std::int64_t consumeItem = 0;
    bool isAutoFightCast = false;

    /// Every field zero.
    static const SkillCastParam Empty;

    bool operator==(const SkillCastParam&) const = default;
};

inline const SkillCastParam SkillCastParam::Empty{};

}  // namespace game
