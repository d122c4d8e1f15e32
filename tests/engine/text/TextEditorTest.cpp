/*
 * Checks the editing of text with tags: where the caret may stand, what a step, an erasure or an
 * insertion takes along, and what is copied or shown. Edit builds an editor from a string with
 * marks for the caret and the selection, and Marked writes the caret back into the text, so that
 * most cases compare two strings. Offsets are in bytes of UTF-8.
 */
#include <gmock/gmock.h>

#include "engine/text/TextEditor.h"

namespace engine {
namespace {

using enum TextEditor::Direction;
using enum TextEditor::Step;
using testing::ElementsAre;

constexpr TextEditor::Rules kRich{.isRich = true};

/// In `marked`, '|' is the caret and '^' the other end of the selection.
TextEditor Edit(std::string marked, const TextEditor::Rules& rules = kRich) {
    // '^' has to stand before '|'. Each mark is erased before the next search, so both offsets fit
    // the bare text: "a^bc|d" gives 1 and 3.
    const std::size_t anchor = marked.find('^');
    std::erase(marked, '^');
    const std::size_t caret = marked.find('|');
    std::erase(marked, '|');

    TextEditor editor;
    editor.SetRules(rules);
    editor.SetText(marked);
    // Without a '^' the anchor is npos, and min falls back to the caret, which leaves the
    // selection empty.
    editor.SetCaret(std::min(anchor, caret));
    editor.SetCaret(caret, true);
    return editor;
}

// Shows the caret alone; a selection that is still there does not appear.
std::string Marked(const TextEditor& editor) {
    return std::string(editor.Text()).insert(editor.Caret(), "|");
}

/// What stands before the caret after each step.
std::vector<std::string> Walk(TextEditor editor, TextEditor::Direction direction, TextEditor::Step step) {
    std::vector<std::string> stops;
    for (;;) {
        const std::size_t before = editor.Caret();
        editor.Move(direction, step);
        // A move that changes nothing means the end of the text, and ends the walk.
        if (editor.Caret() == before) return stops;
        stops.push_back(editor.Text().substr(0, editor.Caret()));
    }
}

TEST(TextEditor, TheCaretStepsOverTagsAndStopsOutsideOfPairs) {
    // One step takes 剑 together with the four tags around it, and a sprite counts as a character.
    EXPECT_THAT(Walk(Edit("|a<link=1><u>剑</u></link><sprite=3>b"), Forward, Piece),
                ElementsAre("a", "a<link=1><u>剑</u></link>", "a<link=1><u>剑</u></link><sprite=3>",
                            "a<link=1><u>剑</u></link><sprite=3>b"));
    // Without rich text a tag is three plain characters.
    EXPECT_THAT(Walk(Edit("<u>|", {}), Back, Piece), ElementsAre("<u", "<", ""));
    // A caret set inside a tag, or between the three bytes of 剑, moves on to the end of it.
    EXPECT_EQ(Marked(Edit("a<spr|ite=3>b")), "a<sprite=3>|b");
    EXPECT_EQ(Marked(Edit("\xE5|\x89\x91!")), "剑|!");

    // "<colo=red>" is no tag, so the caret may stand in it. The r makes it one, and the caret
    // moves out behind it.
    TextEditor editor = Edit("<colo|=red>a");
    editor.Insert("r");
    EXPECT_EQ(Marked(editor), "<color=red>|a");
}

TEST(TextEditor, JumpsAndSelectsByWords) {
    // A word is a run of one kind, so 剑 and "now" part without a blank. Going forward stops at the
    // end of a run, going back at its start.
    EXPECT_THAT(Walk(Edit("|buy  旧铁剑now, ok"), Forward, Word),
                ElementsAre("buy", "buy  旧铁剑", "buy  旧铁剑now", "buy  旧铁剑now,", "buy  旧铁剑now, ok"));
    EXPECT_THAT(Walk(Edit("one two |"), Back, Word), ElementsAre("one ", ""));

    TextEditor editor = Edit("one two three|");
    editor.SelectWordAt(5);
    EXPECT_EQ(editor.SelectedText(), "two");
    // With a selection, a step only drops it and goes to its near end.
    editor.Move(Back, Piece);
    EXPECT_EQ(Marked(editor), "one |two three");
}

TEST(TextEditor, ErasingLeavesNeitherHalfATagNorAnEmptyPair) {
    // Tags go along with the last character between them: without b, the link around it goes too.
    // A selection across tags keeps those still needed, so </u> stays for a and <color=red> for e.
    const std::tuple<std::string, TextEditor::Direction, std::string> cases[] = {
        {"a<sprite=12>|b", Back, "a|b"},
        {"a|<sprite=12>b", Forward, "a|b"},
        {"<link=1><u>ab</u></link>|c", Back, "<link=1><u>a</u></link>|c"},
        {"a<link=1><u>b</u></link>|c", Back, "a|c"},
        {"a|<u>bc</u>", Forward, "a|<u>c</u>"},
        {"a<color=red>b|", Back, "a|"},
        {"<color=red>|", Back, "|"},
        {"<u>a^b</u>c<color=red>d|e</color>", Back, "<u>a</u>|<color=red>e</color>"},
        {"|a", Back, "|a"},
        {"a😀|", Back, "a|"},
    };
    for (const auto& [before, direction, after] : cases) {
        TextEditor editor = Edit(before);
        editor.Erase(direction);
        EXPECT_EQ(Marked(editor), after) << before;
    }
}

TEST(TextEditor, InsertsWhatTheRulesLetIn) {
    // The limit counts UTF-16 units: 剑, a and 😀 make 1 + 1 + 2 = 4. The first thing that does not
    // fit ends the insertion, so at a limit of 3 the b is left out as well, and a tag goes in
    // whole or not at all. A selection frees its room, but stays if nothing of the typed text is
    // let in.
    const std::tuple<std::string, TextEditor::Rules, std::string, std::string> cases[] = {
        {"a^bc|d", {}, "x\r\ny", "axy|d"},
        {"剑|", {.limit = 4}, "a😀b", "剑a😀|"},
        {"剑|", {.limit = 3}, "a😀b", "剑a|"},
        {"^abc|", {.limit = 3}, "wxyz", "wxy|"},
        {"|", {.isRich = true, .limit = 8}, "a<sprite=1>", "a|"},
        {"|", {.isInteger = true}, "-1,2-x3", "-123|"},
        {"|-1", {.isInteger = true}, "2-", "|-1"},
        {"^12|", {.isInteger = true}, "x", "12|"},
    };
    for (const auto& [before, rules, typed, after] : cases) {
        TextEditor editor = Edit(before, rules);
        editor.Insert(typed);
        EXPECT_EQ(Marked(editor), after) << before;
    }
}

TEST(TextEditor, TheFilterSeesEachCharacterAndARefusalDropsItsWholeTag) {
    TextEditor editor = Edit("剑|z");
    std::vector<std::pair<std::string, std::size_t>> asked;
    editor.SetFilter(Unowned([&](std::string_view text, std::size_t position, char32_t character) {
        asked.emplace_back(text, position);
        return character != '7';
    }));
    editor.Insert("a7b<sprite=7>c");
    EXPECT_EQ(Marked(editor), "剑abc|z");
    // The second question is about the 7 of the first text. The a is already in place, at three
    // bytes of 剑 plus one.
    EXPECT_THAT(asked[1], testing::Pair("剑az", 4));
}

TEST(TextEditor, CopiesNoLoneTagAndNoPassword) {
    // The link's closing tag lies outside of the selection, so its opening tag is left out.
    EXPECT_EQ(Edit("a^<u>b</u><sprite=1><link=1>c|d</link>").SelectedText(), "<u>b</u><sprite=1>c");

    const TextEditor password = Edit("^<u>密 a|", {.isRich = true, .isPassword = true});
    EXPECT_EQ(password.SelectedText(), "");
    // In a password tags are plain characters: <, u, >, 密, the blank and a make six dots. A jump
    // by words crosses them all at once, which does not give the blank away.
    EXPECT_EQ(password.Markup(), "••••••");
    EXPECT_THAT(Walk(password, Back, Word), ElementsAre(""));
}

TEST(TextEditor, ACompositionShowsInPlaceButIsNotYetText) {
    TextEditor editor = Edit("<^x|b", {});
    // The composition takes the place of the selected x. Its own '<' is escaped in the markup, so
    // it cannot start a tag.
    editor.SetComposition("ni<", 2);
    EXPECT_EQ(editor.Text(), "<b");
    EXPECT_EQ(editor.Markup(), "<lt><u>ni<lt></u>b");
    // Counted in shown characters: the '<', then two of the composition.
    EXPECT_EQ(editor.CaretEdge(), 3);

    editor.Insert("你");
    EXPECT_EQ(editor.Markup(), "<lt>你b");
}

}  // namespace
}  // namespace engine
