#pragma once

#include <vector>

#include "packer/ui/KitArt.h"
#include "packer/ui/Theme.h"

namespace packer::ui {

/// How many faces there are: "emoji-0" to "emoji-11", in the order of the chat's sprite numbers.
inline constexpr int kEmojiCount = 12;

/// The faces that chat lines show inline, and the pin of the chat's position button.
void DrawEmojiArt(const Theme& theme, std::vector<DrawnSprite>& sprites);

}  // namespace packer::ui
