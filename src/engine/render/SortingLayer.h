#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace engine {

/// A named band of the drawing order: whatever its depth, a renderer is drawn over those of the layers before its own.
class SortingLayer {
public:
    static constexpr std::string_view kDefaultName = "Default";

    /// Sets the order from back to front, and makes the layers that are new. Layers that are left out, which may be
    /// the default one, lie behind all of these.
    static void Define(std::initializer_list<std::string_view> names);
    static std::optional<SortingLayer> Find(std::string_view name);

    /// The default layer.
    constexpr SortingLayer() = default;

    std::string_view Name() const;
    /// A higher rank is drawn later.
    std::uint32_t Rank() const;
    bool operator==(const SortingLayer&) const = default;

private:
    constexpr explicit SortingLayer(std::size_t index) : mIndex(static_cast<std::uint32_t>(index)) {}

    std::uint32_t mIndex = 0;
};

}  // namespace engine
