#pragma once

#include <string>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/render/Picture.h"
#include "packer/ui/Theme.h"

namespace packer::ui {

/// A texture that several sprites share, as meshes that draw many of them in one call need.
struct DrawnSheet {
    struct Piece {
        std::string name;
        /// In pixels from the bottom-left corner.
        engine::Rect region;
        /// In pixels: left, bottom, right, top.
        engine::Vec4 border{0};
    };

    std::string name;
    engine::Picture picture;
    std::vector<Piece> pieces;
};

/// Changes whenever the drawing below changes, so that the kit is packed again.
inline constexpr std::string_view kWorldArtVersion = "world art 6";

/// What the world draws over its units: the health bars (empty, enemy, friend, neutral) on one sheet, the round
/// shadow under a unit, the floating numbers' sheet, the minimap's markers and the world map's marks.
std::vector<DrawnSheet> DrawWorldArt(const Theme& theme);

}  // namespace packer::ui
