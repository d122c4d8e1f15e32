#pragma once

#include <string>
#include <string_view>

/// Conversions between the encodings. Whatever is malformed becomes U+FFFD.
namespace sulo {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

/// Decodes the character at `position`, which must lie inside the text, and moves past it.
char32_t NextCodePoint(std::string_view utf8, std::size_t& position);
void AppendUtf8(std::string& utf8, char32_t codePoint);

std::u16string ToUtf16(std::string_view utf8);
std::u32string ToUtf32(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);
std::string ToUtf8(std::u32string_view utf32);
std::string ToValidUtf8(std::string_view bytes);

/// White space as patterns know it: ASCII's and Unicode's spaces and line breaks.
bool IsSpace(char32_t c);
/// A letter of any script, a digit or an underscore, as the patterns of commands and chat tags count them. Outside
/// ASCII a character counts as a letter unless it is white space or lies in a block of punctuation and symbols.
bool IsWordCharacter(char32_t c);

/// A control character (C0, DEL, C1) or a line or paragraph separator: each can break a line or steer a terminal.
bool IsControlCharacter(char32_t c);
/// An invisible character that changes how the text around it shows, such as a direction override or a zero-width
/// joiner.
bool IsFormatCharacter(char32_t c);
/// The text with each control and format character written as an escape ("\\n", "\\x1B", "\\u202E"), so that it
/// stays on one line and shows in the order that it was written. What is malformed becomes U+FFFD.
std::string EscapeInvisibleCharacters(std::string_view utf8);

/// The length that the game's limits on names and chat lines count.
std::size_t Utf16Length(std::string_view utf8);

}  // namespace sulo
