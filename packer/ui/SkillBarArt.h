#pragma once

#include <vector>

#include "packer/ui/KitArt.h"
#include "packer/ui/Theme.h"

namespace packer::ui {

/// The skill bar's pieces: the round frames of the skill buttons and of the base attack, the dark disc that sweeps
/// away as a cooldown runs, the aiming stick's ring and knob, and the mark of the cancel area.
void DrawSkillBarArt(const Theme& theme, std::vector<DrawnSprite>& sprites);

}  // namespace packer::ui
