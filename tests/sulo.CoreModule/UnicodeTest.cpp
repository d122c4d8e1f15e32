#include <gtest/gtest.h>

#include "sulo.CoreModule/Unicode.h"

namespace sulo {
namespace {

TEST(Unicode, ConvertsCharactersOfEveryWidth) {
    const std::string text = "aé勇😀";
    EXPECT_EQ(ToUtf16(text), u"aé勇😀");
    EXPECT_EQ(ToUtf32(text), U"aé勇😀");
    EXPECT_EQ(ToUtf8(u"aé勇😀"), text);
    EXPECT_EQ(Utf16Length(text), 5U);
}

TEST(Unicode, MalformedInputBecomesReplacementCharacters) {
    EXPECT_EQ(ToUtf32("\xC0\xAF"), U"\uFFFD\uFFFD") << "overlong";
    EXPECT_EQ(ToUtf32("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD") << "a surrogate";
    EXPECT_EQ(ToUtf32("\xE5\x8Bx\xE5"), U"\uFFFDx\uFFFD") << "cut short";
    EXPECT_EQ(ToUtf8(std::u16string{u'a', 0xD83D}), "a\uFFFD") << "half a pair";
}

}  // namespace
}  // namespace sulo
