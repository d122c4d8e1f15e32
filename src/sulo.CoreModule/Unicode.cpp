#include "sulo.CoreModule/Unicode.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace sulo {
namespace {

constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

bool IsHighSurrogate(char32_t unit) {
    return unit >= kFirstHighSurrogate && unit < kFirstLowSurrogate;
}

bool IsLowSurrogate(char32_t unit) {
    return unit >= kFirstLowSurrogate && unit <= kLastSurrogate;
}

constexpr std::string_view kHexDigits = "0123456789ABCDEF";
constexpr char32_t kLineSeparator = 0x2028;
constexpr char32_t kParagraphSeparator = 0x2029;

/// The format characters, in ranges by first and last.
constexpr std::array<std::pair<char32_t, char32_t>, 21> kFormatRanges{{
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
    {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x202A, 0x202E},
    {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
    {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
}};

}  // namespace

char32_t NextCodePoint(std::string_view utf8, std::size_t& position) {
    const auto lead = static_cast<std::uint8_t>(utf8[position++]);
    if (lead < 0x80) return lead;
    if (lead < 0xC2 || lead > 0xF4) return kReplacementCharacter;

    // Narrowing the second byte rules out overlong forms, surrogates and values past the last code point.
    std::uint8_t lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    std::uint8_t highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t codePoint = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i, ++position) {
        if (position == utf8.size()) return kReplacementCharacter;
        const auto next = static_cast<std::uint8_t>(utf8[position]);
        if (next < lowest || next > highest) return kReplacementCharacter;
        codePoint = codePoint << 6 | (next & 0x3F);
        lowest = 0x80;
        highest = 0xBF;
    }
    return codePoint;
}

void AppendUtf8(std::string& utf8, char32_t codePoint) {
    if (codePoint > kLastCodePoint || IsHighSurrogate(codePoint) || IsLowSurrogate(codePoint)) {
        codePoint = kReplacementCharacter;
    }
    constexpr std::uint8_t kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    int following = codePoint < 0x80 ? 0 : codePoint < 0x800 ? 1 : codePoint < kFirstSupplementary ? 2 : 3;
    utf8 += static_cast<char>(kLeadMarks[following] | codePoint >> 6 * following);
    while (following-- > 0) utf8 += static_cast<char>(0x80 | (codePoint >> 6 * following & 0x3F));
}

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string utf16;
    utf16.reserve(utf8.size());
    for (std::size_t position = 0; position < utf8.size();) {
        const char32_t codePoint = NextCodePoint(utf8, position);
        if (codePoint < kFirstSupplementary) {
            utf16 += static_cast<char16_t>(codePoint);
        } else {
            utf16 += static_cast<char16_t>(kFirstHighSurrogate + ((codePoint - kFirstSupplementary) >> 10));
            utf16 += static_cast<char16_t>(kFirstLowSurrogate + (codePoint & 0x3FF));
        }
    }
    return utf16;
}

std::u32string ToUtf32(std::string_view utf8) {
    std::u32string utf32;
    utf32.reserve(utf8.size());
    for (std::size_t position = 0; position < utf8.size();) utf32 += NextCodePoint(utf8, position);
    return utf32;
}

std::string ToUtf8(std::u16string_view utf16) {
    std::string utf8;
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t codePoint = utf16[i];
        if (IsHighSurrogate(codePoint) && i + 1 < utf16.size() && IsLowSurrogate(utf16[i + 1])) {
            const char32_t low = utf16[++i];
            codePoint = kFirstSupplementary + ((codePoint - kFirstHighSurrogate) << 10) + (low - kFirstLowSurrogate);
        }
        AppendUtf8(utf8, codePoint);
    }
    return utf8;
}

std::string ToUtf8(std::u32string_view utf32) {
    std::string utf8;
    for (const char32_t codePoint : utf32) AppendUtf8(utf8, codePoint);
    return utf8;
}

std::string ToValidUtf8(std::string_view bytes) {
    std::string utf8;
    utf8.reserve(bytes.size());
    for (std::size_t position = 0; position < bytes.size();) AppendUtf8(utf8, NextCodePoint(bytes, position));
    return utf8;
}

std::size_t Utf16Length(std::string_view utf8) {
    std::size_t length = 0;
    for (std::size_t position = 0; position < utf8.size();) {
        length += NextCodePoint(utf8, position) < kFirstSupplementary ? 1 : 2;
    }
    return length;
}

bool IsSpace(char32_t c) {
    return c == ' ' || (c >= '\t' && c <= '\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool IsControlCharacter(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == kLineSeparator || c == kParagraphSeparator;
}

bool IsFormatCharacter(char32_t c) {
    if (c < kFormatRanges.front().first) return false;
    return std::ranges::any_of(kFormatRanges, [c](const auto& range) { return c >= range.first && c <= range.second; });
}

std::string EscapeInvisibleCharacters(std::string_view utf8) {
    std::string escaped;
    escaped.reserve(utf8.size());
    for (std::size_t position = 0; position < utf8.size();) {
        const char32_t c = NextCodePoint(utf8, position);
        if (!IsControlCharacter(c) && !IsFormatCharacter(c)) {
            AppendUtf8(escaped, c);
        } else if (c == '\n') {
            escaped += "\\n";
        } else if (c == '\r') {
            escaped += "\\r";
        } else if (c == '\t') {
            escaped += "\\t";
        } else {
            const int digits = c <= 0xFF ? 2 : c <= 0xFFFF ? 4 : 8;
            escaped += digits == 2 ? "\\x" : digits == 4 ? "\\u" : "\\U";
            for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) escaped += kHexDigits[c >> shift & 0xF];
        }
    }
    return escaped;
}

bool IsWordCharacter(char32_t c) {
    if (c < 0x80) return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    if (IsSpace(c)) return false;
    const bool isLatinSign = (c <= 0xBF && c != 0xAA && c != 0xB5 && c != 0xBA) || c == 0xD7 || c == 0xF7;
    const bool isSymbolBlock = (c >= 0x2000 && c <= 0x2BFF) || (c >= 0x3000 && c <= 0x303F) ||
                               (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF0F) ||
                               (c >= 0xFF1A && c <= 0xFF20) || (c >= 0xFF3B && c <= 0xFF40) ||
                               (c >= 0xFF5B && c <= 0xFF65) || c == kReplacementCharacter;
    return !isLatinSign && !isSymbolBlock;
}

}  // namespace sulo
