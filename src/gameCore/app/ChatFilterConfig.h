#pragma once

#include <string_view>
#include <vector>

#include "sulo.CoreModule/WordFilter.h"

namespace game {

/// The words that outgoing chat may not carry, from the archive's "textFilter.txt": one word a line, trimmed, blank
/// lines skipped, letter case counted. The filter blocks "<size=" from the start; words are only ever added.
class ChatFilterConfig {
public:
    static sulo::WordFilter& chatWordFilter();

    static void LoadFromFile(std::string_view content);
    /// The text as UTF-16 units, ready for the chat message, with each unit of a blocked word turned into '*'.
    static std::vector<char16_t> FilterToUnicode(std::string_view content);

    /// Back to a filter that blocks only "<size=", as at the start.
    static void Clear();
};

}  // namespace game
