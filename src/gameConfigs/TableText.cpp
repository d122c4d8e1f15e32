/*
 * Reads whole decimal numbers out of table text, ignoring white space around them. Both widths
 * share one template, which accepts a text only if all of it is a number that fits the type.
 */
#include "gameConfigs/TableText.h"

#include <charconv>

namespace game::data::config::TableText {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    auto digits = Trimmed(text);
    // std::from_chars takes a minus sign but no plus, so the plus is removed here; without the
    // next test "+-5" would then read as -5.
    if (digits.starts_with('+')) {
        digits.remove_prefix(1);
        if (digits.starts_with('-')) return std::nullopt;
    }
    Number number{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Stopping before the end means trailing characters, so "12a" is refused and not read as 12.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

}  // namespace

bool IsBlank(std::string_view text) {
    return Trimmed(text).empty();
}

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    return Parse<std::int32_t>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

}  // namespace game::data::config::TableText
