#pragma once

#include <string_view>

namespace game::SDK {

/// Shows the string table's text of the key as a tip of three seconds.
void ShowTip(std::string_view key);

}  // namespace game::SDK
