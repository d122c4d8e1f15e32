#pragma once

#include "packer/ui/Theme.h"
#include "packer/ui/WorldArt.h"

namespace packer::ui {

/// The world map's marks on one sheet, since its path is one mesh of one texture: the band of the path
/// ("map-path", a round cap on each side of its middle column), the mark of the destination ("map-path-end"), and
/// the markers of the player ("map-player") and of a teammate ("map-mate").
DrawnSheet DrawMapArt(const Theme& theme);

}  // namespace packer::ui
