#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "sulo.CoreModule/Bytes.h"

namespace sulo {

/// The checksum behind type codes and server ids. The servers compute the same one, and it matches no standard CRC:
/// inputs of up to four bytes bypass the table, and no zero bytes are appended.
class CRC32 {
    // Ahead of its callers, or Clang 16 cannot run it at compile time.
    template <class ByteRange>
    static constexpr std::uint32_t Compute(const ByteRange& bytes) {
        constexpr std::size_t kHeadSize = 4;
        std::uint32_t crc = 0;
        for (std::size_t i = 0; i < kHeadSize; ++i) {
            crc = crc << 8 | (i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0U);
        }
        crc = ~crc;
        for (std::size_t i = kHeadSize; i < bytes.size(); ++i) {
            crc = (crc << 8 | static_cast<std::uint8_t>(bytes[i])) ^ crcTable[crc >> 24];
        }
        return ~crc;
    }

public:
    static constexpr std::uint32_t GetCRC32(ByteView bytes) { return Compute(bytes); }

    /// A character outside ASCII counts as '?'.
    static constexpr std::int32_t GetCRC32ASCII(std::string_view text) {
        for (const char unit : text) {
            if (static_cast<std::uint8_t>(unit) > 0x7F) return GetCRC32OfNonAscii(text);
        }
        return static_cast<std::int32_t>(Compute(text));
    }

    /// Over the text's UTF-16 little-endian bytes.
    static std::int32_t GetCRC32Unicode(std::string_view text);

private:
    static std::int32_t GetCRC32OfNonAscii(std::string_view text);

    static constexpr std::array<std::uint32_t, 256> crcTable = [] {
        constexpr std::uint32_t kPolynomial = 0x04C11DB7;
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t i = 0; i < table.size(); ++i) {
            std::uint32_t entry = i << 24;
            for (int bit = 0; bit < 8; ++bit) entry = entry << 1 ^ (entry >> 31 ? kPolynomial : 0);
            table[i] = entry;
        }
        return table;
    }();
};

}  // namespace sulo
