/*
 * Checks how markup turns into styled pieces, one for each shown character, space or sprite. Parse
 * gives the whole result, Each picks one field out of every piece, and Shown joins the pieces'
 * characters, which tells whether a tag was understood or left standing as text.
 */
#include <gmock/gmock.h>

#include "engine/text/Markup.h"
#include "sulo.CoreModule/Unicode.h"

namespace engine {
namespace {

using testing::ElementsAre;

StyledText Parse(std::string_view text, bool isRich = true) {
    StyledText styled;
    // 20 is the base size, which relative sizes count from.
    styled.Parse(text, 20, isRich);
    return styled;
}

template <class T>
std::vector<T> Each(std::string_view text, T TextPiece::*field) {
    std::vector<T> values;
    for (const TextPiece& piece : Parse(text).pieces) values.push_back(piece.*field);
    return values;
}

std::string Shown(std::string_view text, bool isRich = true) {
    std::string shown;
    for (const TextPiece& piece : Parse(text, isRich).pieces) sulo::AppendUtf8(shown, piece.code);
    return shown;
}

TEST(Markup, StylesNestAndHoldToTheEndWhenNeverClosed) {
    const Color32 green(0, 255, 0, 255);
    const Color32 amber(0xFF, 0xA5, 0, 255);
    // The first </color> has nothing to close and vanishes. After amber closes, green is back, and
    // holds for d, the line break and e.
    EXPECT_THAT(Each("</color>a<color=green>b<color=\"#ffa500\">c</color>d\ne", &TextPiece::color),
                ElementsAre(std::nullopt, green, amber, green, green, green));
    // </u> ends the underline although red was opened after it: tags need not close in the order
    // of nesting.
    EXPECT_THAT(Each("a<u>b<color=red></u>c", &TextPiece::isUnderlined), ElementsAre(false, true, false));
    // Relative sizes count from the base of 20, not from the size around them: +4 is 24 even
    // inside of 30, -4.5 is 15.5 and 150% is 30.
    EXPECT_THAT(Each("<size=30>a<size=+4>b<size=-4.5>c<size=150%>d</size></size></size></size>e", &TextPiece::size),
                ElementsAre(30, 24, 15.5F, 30, 20));
}

TEST(Markup, SizesAndSpacesAreBounded) {
    // Sizes are held between 6 and 72: 90000% of 20 would be 18000 and becomes 72.
    EXPECT_THAT(Each("<size=99999>a<size=0>b<size=-500>c<size=90000%>d", &TextPiece::size), ElementsAre(72, 6, 6, 72));
    EXPECT_THAT(Each("<space=80><space=99999999>", &TextPiece::spaceWidth), ElementsAre(80, 400));
}

TEST(Markup, LinksKeepTheirIdAndShownText) {
    // The id runs up to the '>', blanks and commas included, while the shown text leaves out the
    // tags inside the link.
    const auto links = Parse("<link=openui Shop:1,2><color=green>[商店]</color></link> or <link=pos:1-2,3>here").links;
    ASSERT_EQ(links.size(), 2);
    EXPECT_THAT(links[0], testing::FieldsAre(0, "openui Shop:1,2", "[商店]"));
    EXPECT_THAT(links[1], testing::FieldsAre(1, "pos:1-2,3", "here"));
}

// A tag counts only if all of it is well formed. Names are case-sensitive, a colour of five digits
// is refused, and numbers may have no exponent and no second sign.
TEST(Markup, WhatIsNoTagShowsAsTyped) {
    for (const std::string_view text : {"a < b > c",
                                        "<",
                                        "<>",
                                        "</>",
                                        "<b>",
                                        "<color=red",
                                        "<color=#12345>",
                                        "<color=mauve>",
                                        "<color>",
                                        "<u=1>",
                                        "</color=red>",
                                        "<SIZE=50>",
                                        "<size=nan>",
                                        "<size=1e9>",
                                        "<size=%>",
                                        "<size=+-1>",
                                        "<space=-5>",
                                        "<sprite=x>",
                                        "<sprite=-1>",
                                        "<sprite=99999999999>",
                                        "</sprite>",
                                        "<link=>",
                                        "<link=a\nb>"}) {
        EXPECT_EQ(Shown(text), text);
    }
    // A '<' that starts no tag is shown alone and parsing goes on right behind it, so the <u> that
    // follows still works.
    EXPECT_EQ(Shown("<<u>x<color=<u>"), "<x<color=");
    EXPECT_EQ(Shown("<u>x</u><lt>", false), "<u>x</u><lt>");
}

TEST(Markup, NothingBreaksOutOfLiteralText) {
    for (const std::string name : {"</color><size=70>Ayla", "<lt>", "red>", "<u", "<<sprite=0>>"}) {
        // What stands around the name must not complete a tag with it: "<u" before ">", or "red>"
        // after "<color=", would do so if it were not escaped.
        EXPECT_EQ(Shown(LiteralMarkup(name) + ">"), name + ">");
        EXPECT_EQ(Shown("<color=" + LiteralMarkup(name)), "<color=" + name);
    }
}

}  // namespace
}  // namespace engine
