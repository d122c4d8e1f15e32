#pragma once

#include "packer/ui/Theme.h"
#include "packer/ui/WorldArt.h"

namespace packer::ui {

/// The minimap's unit markers on one sheet, in the order of their kinds: the player's arrow, then the dots of
/// teammates, hostile roles, other roles, the player's own creatures, NPCs, monsters, elites and bosses
/// ("minimap-player" to "minimap-boss").
DrawnSheet DrawMinimapMarkers(const Theme& theme);

}  // namespace packer::ui
