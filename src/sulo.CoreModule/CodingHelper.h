#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sulo.CoreModule/Bytes.h"
#include "sulo.CoreModule/IWritableBuffer.h"

/// Texts and floats as message fields hold them.
///
/// A fixed text has no terminator: it ends at its last non-zero unit. Encoding leaves the rest of the field alone, so a
/// field that is reused for a shorter text must be cleared first, which encoding the empty text does.
namespace sulo::CodingHelper {

std::string DecodeUnicode(std::span<const char16_t> data);
/// Cuts a text that is too long.
void EncodeUnicode(std::string_view str, std::span<char16_t> data);
std::vector<char16_t> GetUnicodeChars(std::string_view str);

std::string DecodeUTF8(ByteView data);
/// A text that is too long is logged, and the field stays as it was.
void EncodeUTF8(std::string_view str, ByteSpan data);

/// The whole range, zeros included.
std::string DecodeUTF8(ByteView bytes, std::size_t index, std::size_t count);
Bytes EncodeUTF8(std::string_view str);
void EncodeUTF8(std::string_view str, IWritableBuffer& buffer);
std::size_t GetByteCountUTF8(std::string_view str);

/// The length of a fixed text, or -1 when the field is all zeros.
int GetStringDataCount(std::span<const char16_t> data);
int GetStringDataCount(ByteView data);

constexpr std::int32_t EncodeFloat32(float value) {
    return std::bit_cast<std::int32_t>(value);
}

constexpr float DecodeFloat32(std::int32_t bits) {
    return std::bit_cast<float>(bits);
}

/// Fixed point, in steps of 0.005, cut toward zero. Raises an Error for NaN and for values beyond about ±163.8.
std::int16_t EncodeFloat16(float value);
float DecodeFloat16(std::int16_t steps);

}  // namespace sulo::CodingHelper
