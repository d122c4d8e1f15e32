#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace game {

/// Block values of a cell. Only a blocked cell stops walks, paths and rays; a unit on an alpha cell shows through what
/// stands in front of it.
inline constexpr std::uint8_t kGridFree = 0;
inline constexpr std::uint8_t kGridBlocked = 1;
inline constexpr std::uint8_t kGridAlpha = 2;

/// One cell of a map grid: its place, its centre in pixels and its block value.
struct TilemapGrid {
    std::int32_t col = 0;
    std::int32_t row = 0;
    float center_x = 0;
    float center_y = 0;
    std::uint8_t blockValue = 0;

    engine::IVec2 Cell() const { return {col, row}; }
    engine::Vec2 Center() const { return {center_x, center_y}; }
    bool operator==(const TilemapGrid&) const = default;
};

}  // namespace game
