#pragma once

#include <cstdint>
#include <random>

namespace sulo::MathTools {

inline constexpr float Deg2Rad = 0.0174532924F;
inline constexpr float Rad2Deg = 57.2957802F;

/// Unlike std::clamp, it takes limits that are the wrong way round: `min` is tested first.
template <class Number>
constexpr Number Clamp(Number value, Number min, Number max) {
    return value < min ? min : value > max ? max : value;
}

/// One of 10,000 even steps from 0 up to, and without, `maxValue`.
float NextFloat(std::uniform_random_bit_generator auto& ran, float maxValue = 1) {
    return static_cast<float>(std::uniform_int_distribution(0, 9999)(ran)) * 0.0001F * maxValue;
}

/// A fraction from 0 to 2.55 as whole percent. Whatever is above 0 gives at least 1.
std::uint8_t FloatPercentToByteValue(float percentValue);

/// The edge counts as inside.
bool IsInArea(float x, float y, float z, float areaX, float areaY, float areaZ, float areaRadius);
bool IsInArea(float x, float y, float areaX, float areaY, float areaRadius);

/// Degrees from the positive y axis toward the positive x axis, from -180 to 180.
float Atan2ByDeg(float x, float y);

}  // namespace sulo::MathTools
