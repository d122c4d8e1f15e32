/*
 * Turns a layer's index into one bit of a 32-bit mask, so that sets of layers are joined, inverted
 * and tested with plain integer operations. A Layer holds its index alone; the name is looked up
 * when asked for.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace engine {

/// One of 32 named groups of nodes, by which cameras and collider queries choose.
class Layer {
public:
    // Declared const only, as the class is still incomplete here; the constexpr definitions follow
    // it.
    static const Layer kDefault;
    static const Layer kTransparentFX;
    static const Layer kUI;

    /// The layer of that name, made if it is new. Throws when all 32 are taken.
    static Layer Define(std::string_view name);
    static std::optional<Layer> Find(std::string_view name);

    constexpr Layer() = default;

    constexpr int Index() const { return mIndex; }
    std::string_view Name() const;
    bool operator==(const Layer&) const = default;

private:
    constexpr explicit Layer(std::size_t index) : mIndex(static_cast<std::uint8_t>(index)) {}

    std::uint8_t mIndex = 0;
};

// These indices must match the order in which the table of names begins.
inline constexpr Layer Layer::kDefault{0};
inline constexpr Layer Layer::kTransparentFX{1};
inline constexpr Layer Layer::kUI{2};

class LayerMask {
public:
    static constexpr LayerMask All() { return ~LayerMask(); }

    constexpr LayerMask() = default;
    // Implicit, so that a Layer can stand where a mask is asked for. Layer 2 gives 1 << 2, which
    // is 4.
    constexpr LayerMask(Layer layer) : mBits(1U << layer.Index()) {}
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) mBits |= LayerMask(layer).mBits;
    }

    // The shift binds tighter than the &: for layer 2, a mask of 5 gives 5 >> 2 = 1, and 1 & 1 is
    // true.
    constexpr bool Contains(Layer layer) const { return mBits >> layer.Index() & 1; }
    constexpr LayerMask operator|(LayerMask other) const { return LayerMask(mBits | other.mBits); }
    constexpr LayerMask operator~() const { return LayerMask(~mBits); }
    bool operator==(const LayerMask&) const = default;

private:
    constexpr explicit LayerMask(std::uint32_t bits) : mBits(bits) {}

    std::uint32_t mBits = 0;
};

}  // namespace engine
