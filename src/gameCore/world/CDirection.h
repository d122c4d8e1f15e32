#pragma once

#include <cstddef>
#include <cstdint>

namespace game {

/// The eight directions that a unit can face, counter-clockwise from Up, and no direction. Each has its own animation
/// sheet.
enum class CDirection : std::int32_t {
    None = -1,
    Up = 0,
    UpLeft = 1,
    Left = 2,
    DownLeft = 3,
    Down = 4,
    DownRight = 5,
    Right = 6,
    UpRight = 7,
};

/// The directions other than None.
inline constexpr std::size_t kDirectionCount = 8;

}  // namespace game
