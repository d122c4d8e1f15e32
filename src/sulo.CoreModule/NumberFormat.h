#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The numeric formats of Format. A format is a letter with an optional precision of up to 99 (D, X, F, N, P, G), or a
/// pattern of 0 # . and , with any text before and after it. Halves round away from zero.
/// A format that is unknown, or does not suit the number, gives nothing.
namespace sulo {

std::optional<std::string> FormatNumber(std::int32_t value, std::string_view format);
std::optional<std::string> FormatNumber(std::int64_t value, std::string_view format);
std::optional<std::string> FormatNumber(std::uint64_t value, std::string_view format);
/// Seven significant digits count.
std::optional<std::string> FormatNumber(float value, std::string_view format);
/// Fifteen significant digits count.
std::optional<std::string> FormatNumber(double value, std::string_view format);

}  // namespace sulo
