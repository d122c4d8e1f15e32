#pragma once

#include <string_view>

#include "engine/assets/BundleWriter.h"

namespace packer::ui {

/// Changes whenever the masks below change, so that the built-in resources are packed again.
inline constexpr std::string_view kAreaMaskVersion = "area masks 1";

/// The material that marks the safe circles on the map pictures of the interface, "game/AreaMask_UIRedSafe", with its
/// shader of the same name: red outside the circles, fading in over the blur length, with a bright rim on each edge.
void WriteAreaMasks(engine::BundleWriter& writer);

}  // namespace packer::ui
