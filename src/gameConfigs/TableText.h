#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// Reading the text columns that hold numbers, and telling blank ones.
namespace game::data::config::TableText {

/// Nothing but white space, or nothing at all.
bool IsBlank(std::string_view text);
/// A decimal number with an optional sign and surrounding white space, or nothing when the text is not one or the
/// number does not fit.
std::optional<std::int32_t> ParseInt32(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);

}  // namespace game::data::config::TableText
