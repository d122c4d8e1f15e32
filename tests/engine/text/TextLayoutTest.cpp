/*
 * Checks where text breaks into lines, how large it is, how it is aligned and how it is cut off.
 * Lay makes a layout in a box whose corner is the origin, and LinesOf turns its cells back into
 * strings, line by line, so that the blanks and line breaks a line ends with can be compared too.
 */
#include <gmock/gmock.h>

#include "engine/text/TextLayout.h"
#include "sulo.CoreModule/Unicode.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

TextLayout Lay(std::string_view text, Vec2 box = Vec2(1000), const TextStyle& style = {}) {
    TextLayout layout;
    layout.SetText(text, style);
    layout.SetBox(Rect::FromCorners(Vec2(0), box));
    return layout;
}

Lines LinesOf(const TextLayout& layout) {
    Lines lines;
    for (const auto& line : layout.Lines()) {
        lines.emplace_back();
        for (const auto& cell : layout.CellsOf(line)) sulo::AppendUtf8(lines.back(), cell.code);
    }
    return lines;
}

// An ideograph is as wide as the font size, 20, and a line is 23.4 high.

TEST(TextLayout, BreaksLinesWhereEachScriptAllows) {
    // Three ideographs take 60 of 65. A comma may not start a line, so 三 moves down with it, and
    // an opening bracket may not end one. A tag does not split a word, but a word longer than the
    // line breaks anywhere. Blanks may hang over the edge, and even a width of 0 leaves one
    // character to a line.
    const std::tuple<std::string_view, float, Lines> cases[] = {
        {"the quick brown fox", 100, {"the quick ", "brown fox"}},
        {"一二三四五六七", 65, {"一二三", "四五六", "七"}},
        {"一二三，四五", 65, {"一二", "三，四", "五"}},
        {"一二（三）", 65, {"一二", "（三）"}},
        {"一二<color=red>wo</color>rd", 75, {"一二", "word"}},
        {"a 0000000000", 50, {"a ", "0000", "0000", "00"}},
        {"一二      三", 40, {"一二      ", "三"}},
        {"一二", 0, {"一", "二"}},
        {"a\r\n\nb\n", 100, {"a\r\n", "\n", "b\n"}},
    };
    for (const auto& [text, width, lines] : cases) EXPECT_EQ(LinesOf(Lay(text, {width, 500})), lines);
    // Without wrapping only the line break counts, though 30 has room for just one ideograph.
    EXPECT_EQ(LinesOf(Lay("一二三\n四", {30, 500}, {.wrap = false})), (Lines{"一二三\n", "四"}));
}

TEST(TextLayout, SurvivesEveryCharacter) {
    std::string text;
    // The range takes in control characters and the surrogates from 0xD800 to 0xDFFF.
    for (char32_t character = 0; character < 0x20000; ++character) sulo::AppendUtf8(text, character);
    EXPECT_GT(Lay(text).PreferredHeight(1000), 0);
}

TEST(TextLayout, PreferredSizeFollowsTagsSpritesAndSpacing) {
    const auto texture = std::make_shared<Texture>("wide", Picture({32, 16}));
    // Sprite 1 is null and sprite 2 is past the end of the list; both are measured as a □.
    const TextStyle withSprite{.sprites = {std::make_shared<Sprite>("wide", texture, Sprite::Shape{}), nullptr}};
    // Sizes are rounded up: a line of 23.4 gives 24, two give 47. The width is that of unwrapped
    // text, while the height is for a width of 100, so six ideographs are 120 wide and yet two
    // lines high. The sprite is as high as the line and twice as wide, 46.9. A font size of NaN
    // measures like a size of 1.
    const std::tuple<std::string_view, TextStyle, Vec2> cases[] = {
        {"", {}, {0, 0}},
        {"<color=red></color>", {}, {0, 0}},
        {"一二\n三\n", {}, {40, 47}},
        {"一<space=30>二", {}, {70, 24}},
        {"一<size=40>二", {}, {60, 47}},
        {"一二三四五六", {}, {120, 47}},
        {"一\n二\n三", {.lineSpacing = 2}, {20, 118}},
        {"<sprite=0>", withSprite, {47, 24}},
        {"<sprite=1><sprite=2>", withSprite, Vec2(Lay("□□").PreferredWidth(), 24)},
        {"一", {.fontSize = NAN, .lineSpacing = NAN}, {1, 2}},
    };
    for (const auto& [text, style, size] : cases) {
        const TextLayout layout = Lay(text, Vec2(0), style);
        EXPECT_EQ(layout.PreferredWidth(), size.x) << text;
        EXPECT_EQ(layout.PreferredHeight(100), size.y) << text;
    }
}

TEST(TextLayout, AlignsEachLineWithoutTheBlanksItBrokeAt) {
    const TextLayout layout =
        Lay("一二三四 五", {90, 100}, {.align = TextAlign::Right, .verticalAlign = TextVerticalAlign::Bottom});
    ASSERT_EQ(layout.Lines().size(), 2);
    // Four ideographs take 80 of 90. The blank behind them is not counted, or the line would start
    // further left.
    EXPECT_FLOAT_EQ(layout.Lines()[0].x, 10);
    EXPECT_FLOAT_EQ(layout.Lines()[1].x, 70);
    EXPECT_NEAR(layout.Lines()[1].Bottom(), 0, 1e-4);
}

TEST(TextLayout, EndsWhatDoesNotFitWithAnEllipsis) {
    const TextStyle wrapped{.overflow = TextOverflow::Ellipsis};
    const TextStyle unwrapped{.wrap = false, .overflow = TextOverflow::Ellipsis};
    // Two lines, 46.8 high, fit into 50. The third does not, so the second gives up 六 for the
    // dots; six ideographs fill both lines exactly and need none.
    EXPECT_EQ(LinesOf(Lay("一二三四五六七", {60, 50}, wrapped)), (Lines{"一二三", "四五..."}));
    EXPECT_EQ(LinesOf(Lay("一二三四五六", {60, 50}, wrapped)), (Lines{"一二三", "四五六"}));
    // Without wrapping each line is cut for itself.
    EXPECT_EQ(LinesOf(Lay("一二三四\n五", {60, 50}, unwrapped)), (Lines{"一二...", "五"}));
    // The first line stays even where the box is too low for it, and in a box of one unit the dots
    // remain alone.
    EXPECT_EQ(LinesOf(Lay("一二三四\n五", {60, 5}, unwrapped)), (Lines{"一二..."}));
    EXPECT_EQ(LinesOf(Lay("一二", {1, 1}, wrapped)), (Lines{"..."}));
}

}  // namespace
}  // namespace engine
