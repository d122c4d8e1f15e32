#include "startup/LayerHelper.h"

#include <array>
#include <string_view>

#include "engine/scene/Layer.h"

namespace startup {
namespace {

constexpr std::array<std::string_view, 4> kGameLayers{"Ground", "Unit", "Player", "OtherPlayer"};

std::int32_t LayerValue(std::string_view name) {
    const auto layer = engine::Layer::Find(name);
    return layer ? layer->Index() : -1;
}

void Resolve(std::string_view name, std::int32_t& value, std::int32_t& mask) {
    value = LayerValue(name);
    mask = LayerHelper::MaskOf(value);
}

}  // namespace

void LayerHelper::DefineLayers() {
    for (const std::string_view name : kGameLayers) engine::Layer::Define(name);
}

void LayerHelper::Init() {
    Resolve("Ground", groundLayerValue, groundLayerMask);
    Resolve("Unit", unitLayerValue, unitLayerMask);
    Resolve("Player", playerLayerValue, playerLayerMask);
    Resolve("OtherPlayer", otherPlayerLayerValue, otherPlayerLayerMask);
    Resolve("UI", uiLayerValue, uiLayerMask);
}

std::int32_t LayerHelper::MaskOf(std::int32_t layerValue) {
    constexpr std::uint32_t kBitsOfAMask = 31;
    return static_cast<std::int32_t>(std::uint32_t{1} << (static_cast<std::uint32_t>(layerValue) & kBitsOfAMask));
}

}  // namespace startup
