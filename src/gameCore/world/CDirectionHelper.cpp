/*
 * Sorts a vector into a direction by comparing its slope with the tangents of 22.5 and 67.5
 * degrees, so no angle is ever computed. The way back is a lookup in two tables indexed by the
 * direction's number, whose order must therefore match the enumeration.
 */
#include "gameCore/world/CDirectionHelper.h"

#include <cmath>
#include <optional>

namespace game {
namespace {

// (3, 2) normalised.
constexpr float kDiagonalX = 0.83205F;
constexpr float kDiagonalY = 0.5547F;

std::optional<std::size_t> IndexOf(CDirection d) {
    const auto value = static_cast<std::int32_t>(d);
    if (value < 0 || value >= static_cast<std::int32_t>(kDirectionCount)) return std::nullopt;
    return static_cast<std::size_t>(value);
}

/// The direction in one quadrant, from the slope as a positive ratio of the vertical to the horizontal.
CDirection InQuadrant(float slope, CDirection horizontal, CDirection diagonal, CDirection vertical) {
    if (slope <= CDirectionHelper::tan22_5) return horizontal;
    if (slope <= CDirectionHelper::tan67_5) return diagonal;
    return vertical;
}

}  // namespace

// The enumeration runs counter-clockwise and the angles clockwise, so entry i is 360 - 45 * i,
// with 0 for Up: Left is 2 and gives 270.
const std::array<float, kDirectionCount> CDirectionHelper::directionAngleValue{
    0, 315, 270, 225, 180, 135, 90, 45,
};

// A diagonal vector converts back to its own direction: its slope of 0.5547 / 0.83205, about
// 0.667, lies between the two tangents.
const std::array<engine::Vec2, kDirectionCount> CDirectionHelper::directionV2Value{
    engine::Vec2(0, 1),  engine::Vec2(-kDiagonalX, kDiagonalY),
    engine::Vec2(-1, 0), engine::Vec2(-kDiagonalX, -kDiagonalY),
    engine::Vec2(0, -1), engine::Vec2(kDiagonalX, -kDiagonalY),
    engine::Vec2(1, 0),  engine::Vec2(kDiagonalX, kDiagonalY),
};

CDirection CDirectionHelper::ConvertValue(engine::Vec2 v) {
    // NaN fails every comparison below and could otherwise come out as Up or Down.
    if (std::isnan(v.x) || std::isnan(v.y)) return CDirection::None;
    if (v.y == 0) {
        if (v.x > 0) return CDirection::Right;
        if (v.x < 0) return CDirection::Left;
        return CDirection::None;
    }
    if (v.y > 0) {
        if (v.x == 0) return CDirection::Up;
        if (v.x > 0) return InQuadrant(v.y / v.x, CDirection::Right, CDirection::UpRight, CDirection::Up);
        return InQuadrant(v.y / -v.x, CDirection::Left, CDirection::UpLeft, CDirection::Up);
    }
    if (v.x == 0) return CDirection::Down;
    if (v.x > 0) return InQuadrant(-v.y / v.x, CDirection::Right, CDirection::DownRight, CDirection::Down);
    // Both parts are negative here, so the ratio is already positive: (-2, -3) gives 1.5, hence
    // DownLeft.
    return InQuadrant(v.y / v.x, CDirection::Left, CDirection::DownLeft, CDirection::Down);
}

engine::Vec2 CDirectionHelper::ConvertValue(CDirection d) {
    const auto index = IndexOf(d);
    return index ? directionV2Value[*index] : engine::Vec2(0);
}

float CDirectionHelper::ConvertToAngle(CDirection d) {
    const auto index = IndexOf(d);
    return index ? directionAngleValue[*index] : 0.0F;
}

}  // namespace game
