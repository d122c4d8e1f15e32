#pragma once

#include <cstdint>

namespace startup {

/// The layer numbers and masks that the world, the actors and the touch layer use for ray casts, collisions and the
/// placement of objects.
class LayerHelper {
public:
    static inline std::int32_t groundLayerValue = 0;
    static inline std::int32_t groundLayerMask = 0;
    static inline std::int32_t unitLayerValue = 0;
    static inline std::int32_t unitLayerMask = 0;
    static inline std::int32_t playerLayerValue = 0;
    static inline std::int32_t playerLayerMask = 0;
    static inline std::int32_t otherPlayerLayerValue = 0;
    static inline std::int32_t otherPlayerLayerMask = 0;
    static inline std::int32_t uiLayerValue = 0;
    static inline std::int32_t uiLayerMask = 0;

    /// Defines the game's own layers, "Ground", "Unit", "Player" and "OtherPlayer", beside the engine's "UI". Content
    /// that names them can be loaded only afterwards. Defining them again changes nothing.
    static void DefineLayers();

    /// Looks the five layers up. An undefined one has the number -1, and its mask then selects bit 31 alone.
    static void Init();

    /// The one bit of the layer number taken modulo 32; bit 31 makes it negative.
    static std::int32_t MaskOf(std::int32_t layerValue);
};

}  // namespace startup
