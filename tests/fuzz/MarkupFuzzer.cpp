/*
 * Puts one text through three independent checks: as escaped literal markup, as laid out text and
 * as the content of an editor. Each check states what must hold through Require, whose exception
 * nothing here catches, so a broken rule leaves Run and counts as a fault.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/text/TextEditor.h"
#include "engine/text/TextLayout.h"
#include "fuzz/Fuzzer.h"
#include "sulo.CoreModule/Unicode.h"

namespace fuzz {
namespace {

using namespace engine;

void Require(bool holds, const char* what) {
    if (!holds) throw std::logic_error(what);
}

void CheckLiteral(std::string_view text) {
    StyledText styled;
    // If a tag inside the text still worked, it could close the link early or vanish from it, and
    // the link's text would differ from the input.
    styled.Parse("<link=a>" + LiteralMarkup(text) + "</link>", 20);
    Require(styled.links.size() == 1 && styled.links[0].text == sulo::ToValidUtf8(text), "literal text broke out");
}

void CheckLayout(std::string_view text) {
    TextLayout layout;
    for (const TextOverflow overflow : {TextOverflow::Spill, TextOverflow::Ellipsis}) {
        layout.SetText(text, {.overflow = overflow});
        // The width runs from 0 to 199, so a text of 200 bytes is laid out in a box with no width.
        layout.SetBox({0, 0, static_cast<float>(text.size() % 200), 60});
        layout.LinkAt({10, 50});
        // One check of the sum covers both sizes, since an infinity or NaN in either makes the sum
        // not finite.
        Require(std::isfinite(layout.PreferredWidth() + layout.PreferredHeight(100)), "the size is not a number");
    }
    const float height = layout.PreferredHeight(layout.PreferredWidth());
    Require(height == layout.PreferredHeight(INFINITY), "it wraps at its preferred width");
}

/// The text's own bytes choose the edits.
void CheckEditing(std::string_view text) {
    constexpr std::size_t kEdits = 6;
    TextEditor editor;
    editor.SetRules({.isRich = true});
    editor.SetText(text);
    // One byte drives a whole edit: 'c' is 99, so it goes forward, puts the caret at 24, takes
    // step 0 and passes true as the last argument. A caret of up to 63 may lie past the end of a
    // short text.
    for (const unsigned char choice : text.substr(0, kEdits)) {
        const auto direction = choice & 1 ? TextEditor::Direction::Forward : TextEditor::Direction::Back;
        editor.SetCaret(choice / 4);
        editor.Move(direction, static_cast<TextEditor::Step>(choice % 3), (choice & 2) != 0);
        // The copy is taken before the erase, which may remove what it holds.
        const std::string copy = editor.SelectedText();
        editor.Erase(direction);
        editor.Insert(copy);
        Require(editor.Caret() <= editor.Text().size(), "the caret left the text");
        // Repairing valid UTF-8 changes nothing, so a difference means that an edit split a
        // character of several bytes.
        Require(editor.Text() == sulo::ToValidUtf8(editor.Text()), "a character was cut");
    }
}

}  // namespace

std::vector<sulo::Bytes> Seeds() {
    std::vector<sulo::Bytes> seeds;
    for (const std::string_view text :
         {"<color=#00FFFF>行会<color=green>(会长)\n<color=\"red\">Ayla</color><sprite=0>",
          " <link=pos:12-30,45><color=green><u>[前往 town]</u></color></link> ",
          "<size=150%>big <size=-4>small</size><size=30>,</size><space=80><lt>words, 😀🇫🇷 and more<gt>"}) {
        seeds.emplace_back(text.begin(), text.end());
    }
    return seeds;
}

void Run(sulo::ByteView input) {
    const std::string_view text = sulo::AsText(input);
    CheckLiteral(text);
    CheckLayout(text);
    CheckEditing(text);
}

}  // namespace fuzz
