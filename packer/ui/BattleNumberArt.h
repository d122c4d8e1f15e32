#pragma once

#include <array>
#include <string_view>

#include "packer/ui/Theme.h"
#include "packer/ui/WorldArt.h"

namespace packer::ui {

/// The looks of the floating numbers; each has the pieces "{name}-0" to "{name}-9" on the sheet.
inline constexpr std::array<std::string_view, 6> kBattleDigitSets{"dmg",       "dmg-crit", "hurt",
                                                                  "hurt-crit", "heal",     "exp"};
/// The hint pictures, and the word before experience.
inline constexpr std::array<std::string_view, 7> kBattleWords{"parry",  "miss",   "magic-miss", "poison-miss",
                                                              "absorb", "immune", "exp-word"};

/// The digits and words that float up over units, all on the one sheet "battle-numbers", drawn with the game's font:
/// a fill that darkens downward inside a dark outline, so that they read over any ground.
DrawnSheet DrawBattleNumbers(const Theme& theme);

}  // namespace packer::ui
