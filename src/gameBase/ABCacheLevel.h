#pragma once

#include <cstdint>

namespace gamebase {

/// How long a bundle stays open, read from its name. Only one line counts: a bundle above `High`, and everything it
/// needs, stays open for good; every other one is unloaded when the game is idle.
struct ABCacheLevel {
    static constexpr std::uint8_t None = 0;
    static constexpr std::uint8_t VeryLow = 1;
    static constexpr std::uint8_t Low = 2;
    static constexpr std::uint8_t Nomal = 3;
    static constexpr std::uint8_t High = 4;
    static constexpr std::uint8_t VeryHigh = 5;
    static constexpr std::uint8_t Global = 6;
};

}  // namespace gamebase
