#pragma once

#include <cstdint>

/// The game's dice, for the main thread. A test seeds them. Not for keys.
namespace engine::Random {

void Seed(std::uint32_t seed);

/// From `min` up to but not including `max`; `min` when that range is empty.
int Range(int min, int max);
float Range(float min, float max);

}  // namespace engine::Random
