#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/base/Math.h"

namespace engine {

/// Channels from 0 to 1, alpha not multiplied in. White unless told otherwise.
struct Color {
    static constexpr Color FromRgba(std::uint32_t rgba) {
        const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
        return {channel(24), channel(16), channel(8), channel(0)};
    }

    /// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a name such as "green", in either letter case.
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;

    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kTransparent{0, 0, 0, 0};

Color Lerp(const Color& from, const Color& to, float t);

/// A colour as vertices and pictures store it.
struct Color32 {
    constexpr Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    constexpr Color32(const Color& color)
        : Color32(ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)) {}

    bool operator==(const Color32&) const = default;

    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

private:
    static constexpr std::uint8_t ToByte(float channel) {
        return static_cast<std::uint8_t>((static_cast<int>(Clamp01(channel) * 510) + 1) / 2);
    }
};

}  // namespace engine
