#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

namespace engine {

/// A name reduced to a number, for look-ups that happen every frame: animation states, material parameters.
class NameHash {
public:
    constexpr NameHash() = default;
    constexpr NameHash(const char* name) : NameHash(std::string_view(name)) {}

    constexpr explicit NameHash(std::string_view name) {
        for (const char unit : name) mValue = (mValue ^ static_cast<std::uint8_t>(unit)) * kFnvPrime;
    }

    constexpr auto operator<=>(const NameHash&) const = default;

private:
    static constexpr std::uint64_t kFnvOffset = 0xCBF29CE484222325;
    static constexpr std::uint64_t kFnvPrime = 0x100000001B3;

    std::uint64_t mValue = kFnvOffset;
};

}  // namespace engine
