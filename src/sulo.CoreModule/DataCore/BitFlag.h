#pragma once

#include <cstdint>

/// Eight flags in a byte. An index outside 0..7 names no flag.
namespace sulo::BitFlag {

constexpr std::uint8_t AddByteFlag(std::uint8_t value, int bitIndex) {
    return bitIndex >= 0 && bitIndex < 8 ? static_cast<std::uint8_t>(value | 1 << bitIndex) : value;
}

constexpr bool TestByteFlag(std::uint8_t value, int bitIndex) {
    return (value & AddByteFlag(0, bitIndex)) != 0;
}

}  // namespace sulo::BitFlag
