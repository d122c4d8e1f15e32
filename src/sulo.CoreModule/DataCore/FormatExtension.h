#pragma once

#include <cstdint>
#include <span>
#include <string>

/// The debug text of an array of plain values: {72,105}, or {null} for one without elements.
namespace sulo::FormatExtension {

std::string ToFormatStr(std::span<const bool> arr);
std::string ToFormatStr(std::span<const std::uint8_t> arr);
std::string ToFormatStr(std::span<const std::int16_t> arr);
/// UTF-16 units print as the signed numbers that they are on the wire.
std::string ToFormatStr(std::span<const char16_t> arr);
std::string ToFormatStr(std::span<const std::int32_t> arr);
std::string ToFormatStr(std::span<const std::int64_t> arr);
std::string ToFormatStr(std::span<const float> arr);
std::string ToFormatStr(std::span<const std::string> arr);

/// The debug text of a single value, as it would appear in an array.
std::string ToFormatValue(bool value);
std::string ToFormatValue(std::int32_t value);
std::string ToFormatValue(std::int64_t value);
std::string ToFormatValue(float value);

}  // namespace sulo::FormatExtension
