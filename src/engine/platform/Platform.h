#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// Whose branches of the game run. The numbers are those that the servers know.
enum class Platform { Windows = 2, Ios = 8, Android = 11 };

/// From "android", "windows" or "ios".
constexpr std::optional<Platform> ParsePlatform(std::string_view text) {
    if (text == "android") return Platform::Android;
    if (text == "windows") return Platform::Windows;
    if (text == "ios") return Platform::Ios;
    return std::nullopt;
}

/// The name that the servers know.
constexpr std::string_view ToString(Platform platform) {
    return platform == Platform::Windows ? "WindowsPlayer" : platform == Platform::Ios ? "IPhonePlayer" : "Android";
}

}  // namespace engine
