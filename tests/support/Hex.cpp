/*
 * Turns hex digits into bytes, two at a time, skipping blanks between the pairs.
 */
#include "support/Hex.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace test {

sulo::Bytes Hex(std::string_view digits) {
    sulo::Bytes bytes;
    for (auto at = digits.find_first_not_of(' '); at != digits.npos; at = digits.find_first_not_of(' ', at + 2)) {
        const auto pair = digits.substr(at, 2);
        const auto parsed = std::from_chars(pair.data(), pair.data() + pair.size(), bytes.emplace_back(), 16);
        // Fewer than two digits were read, as in "A" or "A 0", where the pair holds a blank.
        if (parsed.ptr - pair.data() != 2) throw std::invalid_argument("not a byte: " + std::string(pair));
    }
    return bytes;
}

}  // namespace test
