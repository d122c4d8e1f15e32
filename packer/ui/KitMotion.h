#pragma once

#include <string>
#include <vector>

namespace packer::ui {

/// An animation controller of the interface kit, as the engine's JSON.
struct KitController {
    std::string name;
    std::string json;
};

/// Changes whenever the motions below change, so that the kit is packed again.
inline constexpr std::string_view kKitMotionVersion = "kit motion 2";

/// The motions that panels of the interface share, such as folding a HUD panel away.
std::vector<KitController> KitControllers();

}  // namespace packer::ui
