#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

/// What a lasting thing shows in place of its end.
inline constexpr std::string_view kValidForeverText = "<color=#00e600>有效期:永久";

/// "有效期至" and the month, day, hour and minute, on the device's clock, at which something that started at a packed
/// server date runs out, in red. The colour is left open so that it runs to the end of the text: the time left is
/// always the last thing a text shows.
void AppendValidUntil(std::string& sb, std::int32_t packedStart, std::chrono::seconds validFor);
std::string ValidUntilText(std::int32_t packedStart, std::chrono::seconds validFor);

}  // namespace game
