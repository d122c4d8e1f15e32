#pragma once

#include <functional>
#include <string_view>

/// The line-based text files of the configuration: the string table and the word filter.
namespace game::TextLines {

/// Calls `visit` with each line, without its end: a line feed, a carriage return and line feed, or a lone carriage
/// return. A byte-order mark at the start belongs to no line.
void ForEach(std::string_view text, const std::function<void(std::string_view line)>& visit);

/// Without the white space at either end, the Unicode spaces included.
std::string_view Trim(std::string_view text);

}  // namespace game::TextLines
