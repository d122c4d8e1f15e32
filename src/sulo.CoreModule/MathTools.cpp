/*
 * Holds the helpers for percent bytes, distance checks and angles.
 */
#include "sulo.CoreModule/MathTools.h"

#include <cmath>

namespace sulo::MathTools {

std::uint8_t FloatPercentToByteValue(float percentValue) {
    if (std::isnan(percentValue) || percentValue <= 0) return 0;
    // Adding 0.5 rounds to the nearest percent, and fmod keeps the cast in range. 0.256 gives 26.1
    // and so 26, while 2.56 wraps to 0.5 and is raised to 1.
    const float lowByte = std::fmod(percentValue * 100 + 0.5F, 256.0F);
    return lowByte >= 1 ? static_cast<std::uint8_t>(lowByte) : 1;
}

bool IsInArea(float x, float y, float z, float areaX, float areaY, float areaZ, float areaRadius) {
    const float dx = std::abs(areaX - x);
    const float dy = std::abs(areaY - y);
    const float dz = std::abs(areaZ - z);
    // Spares the squares for distant points and also turns away a negative radius, whose square
    // would look positive.
    if (dx > areaRadius || dy > areaRadius || dz > areaRadius) return false;
    return dx * dx + dy * dy + dz * dz <= areaRadius * areaRadius;
}

bool IsInArea(float x, float y, float areaX, float areaY, float areaRadius) {
    return IsInArea(x, y, 0, areaX, areaY, 0, areaRadius);
}

float Atan2ByDeg(float x, float y) {
    return std::atan2(x, y) * Rad2Deg;
}

}  // namespace sulo::MathTools
