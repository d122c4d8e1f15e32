#pragma once

#include <cstddef>
#include <string_view>

/// Lines of a source file, for telling a fault at its place.
namespace packer {

/// The line, counted from 1, that holds the byte at `offset` of `text`; the last line for an offset past its end.
int LineOfOffset(std::string_view text, std::size_t offset);

/// The line of a YAML or JSON document on which the value that a JSON pointer names begins. Where the pointer leaves
/// the document, the line of the last value that it reached; 0 when the text cannot be read at all.
int LineOfPointer(std::string_view document, std::string_view pointer);

}  // namespace packer
