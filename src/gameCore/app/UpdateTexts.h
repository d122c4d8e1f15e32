#pragma once

#include <string_view>

namespace game {

// The download server's answers name folders and files, so they are checked before they become part of a path.

/// Two to four numbers of at most nine digits, joined by single dots: "1.0", "1.0.2", "2.10.0.7".
bool IsVersionText(std::string_view text);

/// An MD5 digest: exactly 32 hexadecimal digits, in either letter case.
bool IsChecksumText(std::string_view text);

}  // namespace game
