/*
 * Cuts a text into lines and strips Unicode white space, without copying: the results are views
 * into the caller's buffer and last only as long as it does.
 */
#include "gameCore/app/TextLines.h"

#include "sulo.CoreModule/Unicode.h"

namespace game::TextLines {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The zero-width space and the byte-order mark do not count as white space.
bool IsSpace(char32_t c) {
    return (c >= U'\t' && c <= U'\r') || c == U' ' || c == U'\u0085' || c == U'\u00A0' || c == U'\u1680' ||
           (c >= U'\u2000' && c <= U'\u200A') || c == U'\u2028' || c == U'\u2029' || c == U'\u202F' || c == U'\u205F' ||
           c == U'\u3000';
}

bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

void ForEach(std::string_view text, const std::function<void(std::string_view line)>& visit) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
        visit(text.substr(0, end));
        text.remove_prefix(end);
        // The minimum covers a last line without an end. "a\r\n\nb" gives "a", an empty line and
        // "b", while "a\n" gives just "a".
        text.remove_prefix(text.starts_with("\r\n") ? 2 : std::min<std::size_t>(text.size(), 1));
    }
}

std::string_view Trim(std::string_view text) {
    std::size_t position = 0;
    while (position < text.size()) {
        std::size_t next = position;
        if (!IsSpace(sulo::NextCodePoint(text, next))) break;
        position = next;
    }
    text.remove_prefix(position);

    while (!text.empty()) {
        // Walks back to the first byte of the last character: U+3000 is E3 80 80, so three bytes
        // are tested and removed together.
        std::size_t last = text.size() - 1;
        while (last > 0 && IsContinuationByte(text[last])) --last;
        std::size_t next = last;
        if (!IsSpace(sulo::NextCodePoint(text, next))) break;
        text.remove_suffix(text.size() - last);
    }
    return text;
}

}  // namespace game::TextLines
