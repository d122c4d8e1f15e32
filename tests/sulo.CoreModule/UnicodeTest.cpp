/*
 * Tests conversion between UTF-8, UTF-16 and UTF-32, and the escaping of characters a reader would
 * not see.
 */
#include <gtest/gtest.h>

#include "sulo.CoreModule/Unicode.h"

namespace sulo {
namespace {

TEST(Unicode, ConvertsCharactersOfEveryWidth) {
    const std::string text = "aé勇😀";
    EXPECT_EQ(ToUtf16(text), u"aé勇😀");
    EXPECT_EQ(ToUtf32(text), U"aé勇😀");
    EXPECT_EQ(ToUtf8(u"aé勇😀"), text);
    // The widths are 1 + 1 + 1 + 2, as the emoji needs a surrogate pair.
    EXPECT_EQ(Utf16Length(text), 5U);
}

TEST(Unicode, MalformedInputBecomesReplacementCharacters) {
    // Bytes that cannot start or continue a valid sequence are replaced one by one, but a valid
    // beginning that is cut short, such as E5 8B, gives a single replacement and the x after it
    // survives.
    EXPECT_EQ(ToUtf32("\xC0\xAF"), U"\uFFFD\uFFFD") << "overlong";
    EXPECT_EQ(ToUtf32("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD") << "a surrogate";
    EXPECT_EQ(ToUtf32("\xE5\x8Bx\xE5"), U"\uFFFDx\uFFFD") << "cut short";
    EXPECT_EQ(ToUtf8(std::u16string{u'a', 0xD83D}), "a\uFFFD") << "half a pair";
}

TEST(Unicode, InvisibleCharactersAreEscapedOntoOneLine) {
    // The escape has two, four or eight hex digits, depending on the size of the code point. A
    // backslash already in the text stays as it is, so the escaping cannot be undone without
    // doubt.
    const struct {
        std::string_view text;
        std::string_view escaped;
    } cases[] = {
        {"1.0.2\n../../x", "1.0.2\\n../../x"},
        {"a\r\nerror: forged", "a\\r\\nerror: forged"},
        {"\t\x1B[2J\x7F", "\\t\\x1B[2J\\x7F"},
        {"\u0085next\u2028line\u2029", "\\x85next\\u2028line\\u2029"},
        {"勇者 \u202Eevil\u200B \\n", "勇者 \\u202Eevil\\u200B \\n"},
        {"tag\U000E0041", "tag\\U000E0041"},
        {std::string_view("nul\0end", 7), "nul\\x00end"},
    };
    for (const auto& c : cases) EXPECT_EQ(EscapeInvisibleCharacters(c.text), c.escaped) << c.escaped;
}

TEST(Unicode, FormatCharactersAreToldFromVisibleOnes) {
    for (const char32_t c :
         {U'\u00AD', U'\u061C', U'\u200B', U'\u200D', U'\u202E', U'\u2066', U'\uFEFF', U'\U000E0041'}) {
        EXPECT_TRUE(IsFormatCharacter(c)) << static_cast<std::uint32_t>(c);
    }
    // Several of these are direct neighbours of format characters: AC and AE enclose AD.
    for (const char32_t c : {U'a', U'\u00AC', U'\u00AE', U'\u2010', U'\u2070', U'勇', U'\U0001F600'}) {
        EXPECT_FALSE(IsFormatCharacter(c)) << static_cast<std::uint32_t>(c);
    }
}

}  // namespace
}  // namespace sulo
