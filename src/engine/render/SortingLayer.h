#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// A named band of the drawing order: whatever its depth, a renderer is drawn over those in layers of a lower rank.
class SortingLayer {
public:
    /// Makes the layer, or gives the one of that name a new rank.
    static SortingLayer Define(std::string_view name, int rank);
    static std::optional<SortingLayer> Find(std::string_view name);

    /// The layer "Default", of rank 0.
    constexpr SortingLayer() = default;

    std::string_view Name() const;
    int Rank() const;
    bool operator==(const SortingLayer&) const = default;

private:
    constexpr explicit SortingLayer(std::size_t index) : mIndex(static_cast<std::uint32_t>(index)) {}

    std::uint32_t mIndex = 0;
};

}  // namespace engine
