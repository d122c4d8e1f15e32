#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Fields.h"

namespace game {

/// A look that the role-creation page dresses its preview in, for one class and sex: the resource ids of the
/// figure's layers by display position.
struct RoleCreateAvatar {
    std::int32_t prof = 0;
    std::uint8_t sex = 0;
    /// At most one id per display position; more are ignored.
    std::vector<std::int32_t> replacements;

    DAVO_FIELDS(RoleCreateAvatar, prof, sex, replacements)
};

}  // namespace game
