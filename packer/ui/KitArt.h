#pragma once

#include <string>
#include <vector>

#include "engine/render/Picture.h"
#include "packer/ui/Theme.h"

namespace packer::ui {

/// A sprite of the interface kit, drawn when the content is packed.
struct DrawnSprite {
    std::string name;
    engine::Picture picture;
    /// In pixels: left, bottom, right, top. Not zero, the sprite is meant to be sliced.
    engine::Vec4 border{0};
};

/// Changes whenever the drawing below changes, so that the kit is packed again.
inline constexpr std::string_view kKitArtVersion = "kit art 7";

/// Panels, frames, buttons, slots, bars, tab headers and small marks, in the theme's colours.
std::vector<DrawnSprite> DrawKitArt(const Theme& theme);

}  // namespace packer::ui
