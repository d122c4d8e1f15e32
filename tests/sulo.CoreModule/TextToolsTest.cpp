/*
 * Tests the filling of placeholders from a provider and the masking of listed words. Both run over
 * tables of input and expected text, where an entry often differs from its neighbour in one rule.
 */
#include <gtest/gtest.h>

#include "sulo.CoreModule/CodingHelper.h"
#include "sulo.CoreModule/TextFormatter.h"
#include "sulo.CoreModule/WordFilter.h"

namespace sulo {
namespace {

struct Role : ITextFormatorProvider {
    std::optional<std::string> GetValue(std::string_view key) const override {
        // No value leaves the placeholder as it stands, while an empty value removes it. The value
        // of name looks like a placeholder itself, to show that inserted text is not filled again.
        if (key == "unknown") return std::nullopt;
        if (key == "blank") return "";
        return key == "name" ? "{lv}" : '<' + std::string(key) + '>';
    }
};

TEST(TextFormatter, FillsWordsInBraces) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"a{lv}b{unknown}c{blank}d", "a<lv>b{unknown}cd"},
        {"{12}{max_hp}{等级}", "<12><max_hp><等级>"},
        {"{{lv}}", "{<lv>}"},
        {"{name}", "{lv}"},
        {"{} {a b} {0:F1} {好,} {好。} {lv", "{} {a b} {0:F1} {好,} {好。} {lv"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(TextFormatter(text).Format(Role()), expected);
}

TEST(WordFilter, TheShortestWordFromTheLeftIsReplaced) {
    WordFilter filter;
    // The duplicate and the empty word must do no harm. In xyzq the z is used up by xyz, so zq no
    // longer matches. The emoji takes two stars, one for each UTF-16 unit.
    for (const char* word : {"abc", "ab", "ab", "", "xyz", "zq", "坏", "😈"}) filter.AddWord(word);
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},         {"abc", "**c"},          {"xy xyxyz xy", "xy xy*** xy"},
        {"xyzq", "***q"}, {"坏人坏😈😀", "*人***😀"}, {"<size=99><SIZE=", "******99><SIZE="},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(CodingHelper::DecodeUnicode(filter.FilterToUnicode(text, u'*')), expected);
    }
}

}  // namespace
}  // namespace sulo
