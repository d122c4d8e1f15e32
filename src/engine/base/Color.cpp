/*
 * Reads colours from text and blends them. Parse gives text after a # to ParseHex and looks up
 * anything else among the names, which must be in lower case for the comparison to work.
 */
#include "engine/base/Color.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

namespace engine {
namespace {

constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"black", 0x000000FF},  {"blue", 0x0000FFFF},   {"brown", 0xA52A2AFF}, {"cyan", 0x00FFFFFF},
    {"gray", 0x808080FF},   {"green", 0x00FF00FF},  {"grey", 0x808080FF},  {"magenta", 0xFF00FFFF},
    {"orange", 0xFF8000FF}, {"purple", 0xA020F0FF}, {"red", 0xFF0000FF},   {"white", 0xFFFFFFFF},
    {"yellow", 0xFFFF00FF},
};

std::optional<Color> ParseHex(std::string_view digits) {
    std::string full;
    // Up to four digits are doubled: F80 becomes FF8800, and the opaque alpha makes it FF8800FF.
    // Five digits stay five and are refused.
    for (const char digit : digits) full.append(digits.size() <= 4 ? 2 : 1, digit);
    if (full.size() == 6) full += "FF";
    if (full.size() != 8) return std::nullopt;

    std::uint32_t rgba = 0;
    const char* end = full.data() + full.size();
    // Parsing stops at the first character that is no hex digit, so 12G456FF does not reach the
    // end and is refused.
    if (std::from_chars(full.data(), end, rgba, 16).ptr != end) return std::nullopt;
    return Color::FromRgba(rgba);
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) return ParseHex(text.substr(1));

    const auto isSameLetter = [](unsigned char typed, char named) { return std::tolower(typed) == named; };
    for (const auto& [name, rgba] : kNamedColors) {
        if (std::ranges::equal(text, name, isSameLetter)) return FromRgba(rgba);
    }
    return std::nullopt;
}

Color Lerp(const Color& from, const Color& to, float t) {
    return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
            std::lerp(from.a, to.a, t)};
}

}  // namespace engine
