/*
 * Holds an editable line of text, with its tags, and moves, selects, erases and inserts in it. The
 * text is stored as typed bytes, with the caret and anchor as byte positions, while mPieces lists
 * just the tokens that take a place in the line. Movement counts edges, the gaps between pieces;
 * EdgeAt and PositionOf convert between the two. Code that changes the text must end in Scan,
 * which rebuilds the pieces and puts both positions back on token boundaries.
 */
#include "engine/text/TextEditor.h"

#include <algorithm>
#include <cctype>
#include <tuple>

#include "sulo.CoreModule/Unicode.h"

namespace engine {
namespace {

constexpr std::string_view kPasswordMask = "•";

std::string WithoutControls(std::string_view text) {
    std::u32string characters = sulo::ToUtf32(text);
    // Line breaks and tabs go too, so "a\tb" becomes "ab".
    std::erase_if(characters, [](char32_t character) { return character < ' ' || character == 0x7F; });
    return sulo::ToUtf8(characters);
}

std::vector<MarkupToken> Tokenize(std::string_view text, bool isRich) {
    std::vector<MarkupToken> tokens;
    // Tokens follow each other without gaps, so each one begins where the last ended.
    for (std::size_t position = 0; position < text.size(); position = tokens.back().end) {
        tokens.push_back(MarkupToken::Read(text, position, isRich));
    }
    return tokens;
}

std::string_view SourceOf(const MarkupToken& token, std::string_view text) {
    return text.substr(token.begin, token.end - token.begin);
}

/// For each token, whether it is a tag that another one among them opens or closes.
std::vector<bool> FindPaired(const std::vector<MarkupToken>& tokens) {
    std::vector<bool> isPaired(tokens.size());
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].IsShown()) continue;
        if (!tokens[i].isClosing) {
            open.push_back(i);
            continue;
        }
        const auto isPartner = [&](std::size_t other) { return tokens[other].kind == tokens[i].kind; };
        // A closing tag takes the nearest open one of its kind, whatever else was opened in
        // between. What never finds a partner stays unpaired.
        const auto partner = std::find_if(open.rbegin(), open.rend(), isPartner);
        if (partner == open.rend()) continue;
        isPaired[i] = true;
        isPaired[*partner] = true;
        // The base of a reverse iterator is one element further on, so the next one's base is the
        // partner itself.
        open.erase(std::next(partner).base());
    }
    return isPaired;
}

}  // namespace

void TextEditor::SetRules(const Rules& rules) {
    mRules = rules;
    Scan();
}

void TextEditor::SetText(std::string_view text) {
    std::string clean = WithoutControls(text);
    // Setting the same text again keeps the caret and the selection.
    if (clean == mText) return;
    mText = std::move(clean);
    mAnchor = mCaret = mText.size();
    Scan();
}

void TextEditor::Scan() {
    mPieces = Tokenize(mText, IsRich());
    // Tags get no edge of their own, so one step of the caret passes over them.
    std::erase_if(mPieces, [](const MarkupToken& token) { return !token.IsShown(); });
    // An edit can complete a tag around the caret.
    mCaret = Snap(mCaret);
    mAnchor = Snap(mAnchor);
}

std::size_t TextEditor::Snap(std::size_t position) const {
    // Walks from the start, since a tag can only be told apart from its beginning. A position
    // inside a token moves to its end: byte 1 of a two-byte character becomes 2.
    std::size_t boundary = 0;
    while (boundary < std::min(position, mText.size())) boundary = MarkupToken::Read(mText, boundary, IsRich()).end;
    return boundary;
}

std::size_t TextEditor::EdgeAt(std::size_t position) const {
    // Counts the pieces that begin before the position, so all positions among the tags between
    // two pieces give the same edge.
    const auto next = std::ranges::lower_bound(mPieces, position, {}, &MarkupToken::begin);
    return static_cast<std::size_t>(next - mPieces.begin());
}

std::size_t TextEditor::PositionOf(std::size_t edge) const {
    if (edge >= mPieces.size()) return mText.size();
    if (edge == 0) return 0;

    // After the tags that close and before those that open, so that typing beside a link stays out of it.
    std::size_t position = mPieces[edge - 1].end;
    // Ends at piece number edge at the latest, because a shown token is never a closing tag. The
    // reads therefore stay inside the text.
    for (;;) {
        const MarkupToken next = MarkupToken::Read(mText, position, IsRich());
        if (!next.isClosing) return position;
        position = next.end;
    }
}

void TextEditor::SetCaret(std::size_t position, bool extendsSelection) {
    mCaret = Snap(position);
    if (!extendsSelection) mAnchor = mCaret;
}

void TextEditor::SetCaretToEdge(std::size_t edge, bool extendsSelection) {
    SetCaret(PositionOf(edge), extendsSelection);
}

TextEditor::WordKind TextEditor::WordKindOf(std::size_t piece) const {
    constexpr char32_t kFirstAccented = 0xC0;
    constexpr char32_t kFirstSymbol = 0x2000;
    constexpr char32_t kFirstKana = 0x3040;
    constexpr char32_t kLastIdeograph = 0xFAFF;

    // The whole password is one word, so a word step does not show where its blanks or symbols
    // are.
    if (mRules.isPassword) return WordKind::Letters;
    if (mPieces[piece].kind != MarkupToken::Kind::Character) return WordKind::Other;
    const char32_t code = mPieces[piece].code;
    // Tested before the range below, in which sprites play no part and the wide blank would
    // otherwise border on the kana.
    if (code == ' ' || code == U'\u3000') return WordKind::Blank;
    if (code >= kFirstKana && code <= kLastIdeograph) return WordKind::Ideographs;
    if (code >= kFirstAccented) return code < kFirstSymbol ? WordKind::Letters : WordKind::Other;
    // Only codes below 0xC0 get here, which keeps them within what isalnum accepts.
    return code == '_' || std::isalnum(static_cast<int>(code)) ? WordKind::Letters : WordKind::Other;
}

std::size_t TextEditor::EdgeAfterStep(Direction direction, Step step) const {
    const bool isForward = direction == Direction::Forward;
    const std::size_t last = isForward ? mPieces.size() : 0;
    std::size_t edge = EdgeAt(mCaret);
    if (step == Step::Line || edge == last) return last;

    const auto advance = [&] { edge = isForward ? edge + 1 : edge - 1; };
    // Looks at the piece that the next step would cross. It must not be called at the last edge,
    // where there is none.
    const auto ahead = [&] { return WordKindOf(isForward ? edge : edge - 1); };
    if (step == Step::Piece) {
        advance();
        return edge;
    }
    while (edge != last && ahead() == WordKind::Blank) advance();
    if (edge == last) return last;
    // Crosses one run of a single kind, after any blanks. In "foo bar" a step forward from 3 ends
    // at 7, and one back from 7 ends at 4.
    for (const WordKind word = ahead(); edge != last && ahead() == word;) advance();
    return edge;
}

void TextEditor::Move(Direction direction, Step step, bool extendsSelection) {
    if (HasSelection() && step == Step::Piece && !extendsSelection) {
        // A plain step with a selection only drops it, at the side being moved to: with 2 to 5
        // selected, forward gives 5 and backward 2.
        SetCaret(direction == Direction::Forward ? std::max(mAnchor, mCaret) : std::min(mAnchor, mCaret));
    } else {
        SetCaretToEdge(EdgeAfterStep(direction, step), extendsSelection);
    }
}

void TextEditor::SelectAll() {
    mAnchor = 0;
    mCaret = mText.size();
}

void TextEditor::SelectWordAt(std::size_t piece) {
    if (mPieces.empty()) return;
    // A piece past the end counts as the last one.
    std::size_t begin = std::min(piece, mPieces.size() - 1);
    std::size_t end = begin;
    const WordKind word = WordKindOf(begin);
    while (begin > 0 && WordKindOf(begin - 1) == word) --begin;
    while (end < mPieces.size() && WordKindOf(end) == word) ++end;
    mAnchor = PositionOf(begin);
    mCaret = PositionOf(end);
}

std::string TextEditor::SelectedText() const {
    if (mRules.isPassword || !HasSelection()) return {};
    const auto [begin, end] = std::minmax(mAnchor, mCaret);
    const std::string_view selection = std::string_view(mText).substr(begin, end - begin);
    const auto tokens = Tokenize(selection, IsRich());
    const auto isPaired = FindPaired(tokens);

    std::string copy;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        // A tag whose partner lies outside the selection is left out, so that the copy does not
        // open or close anything where it is pasted.
        if (tokens[i].IsShown() || isPaired[i]) copy += SourceOf(tokens[i], selection);
    }
    return copy;
}

void TextEditor::Erase(Direction direction, Step step) {
    // With a selection, that is what goes, and the direction and step do not matter.
    EraseBetween(EdgeAt(mCaret), HasSelection() ? EdgeAt(mAnchor) : EdgeAfterStep(direction, step));
}

// Removes the pieces between two edges, given in either order, along with the tags made needless
// by it. The gap reaches from the end of the piece before to the beginning of the piece after, so
// it takes in the tags at both sides.
void TextEditor::EraseBetween(std::size_t edge, std::size_t otherEdge) {
    const auto [first, last] = std::minmax(edge, otherEdge);
    const bool isAtStart = first == 0;
    const bool isAtEnd = last == mPieces.size();
    const std::size_t begin = isAtStart ? 0 : mPieces[first - 1].end;
    const std::size_t end = isAtEnd ? mText.size() : mPieces[last].begin;

    // Of the tags in the gap, only those stay that still style something on one side of it.
    const std::string_view gap = std::string_view(mText).substr(begin, end - begin);
    const auto tokens = Tokenize(gap, IsRich());
    const auto isPaired = FindPaired(tokens);
    std::string closing;
    std::string opening;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const MarkupToken& token = tokens[i];
        // Dropped are the erased pieces, pairs that now enclose nothing, closing tags with no
        // piece before them and opening tags with none after. Erasing b from an underlined "ab"
        // followed by c keeps the closing tag, as a still needs it.
        if (token.IsShown() || isPaired[i] || (token.isClosing ? isAtStart : isAtEnd)) continue;
        (token.isClosing ? closing : opening) += SourceOf(token, gap);
    }

    mText.replace(begin, end - begin, closing + opening);
    // Between the closing and the opening tags, the same place that PositionOf picks.
    mAnchor = mCaret = begin + closing.size();
    Scan();
}

bool TextEditor::Accepts(char32_t character) const {
    if (mRules.isInteger) {
        const bool isDigit = character >= '0' && character <= '9';
        const bool isSign = character == '-' && mCaret == 0;
        // A minus sign goes only to the very front, and nothing may be put before one that is
        // there.
        if (!(isDigit || isSign) || (mCaret == 0 && mText.starts_with('-'))) return false;
    }
    return !mFilter || mFilter(mText, mCaret, character);
}

// Puts in a token one character at a time, so that the filter sees the text as it grows. If one is
// refused, those before it are taken out again, which keeps half a tag from remaining.
bool TextEditor::InsertWhole(std::string_view characters) {
    const std::size_t start = mCaret;
    for (std::size_t next = 0; next < characters.size();) {
        const std::size_t begin = next;
        if (!Accepts(sulo::NextCodePoint(characters, next))) {
            mText.erase(start, mCaret - start);
            mCaret = start;
            return false;
        }
        mText.insert(mCaret, characters.substr(begin, next - begin));
        mCaret += next - begin;
    }
    return true;
}

void TextEditor::Insert(std::string_view text) {
    mComposition.clear();
    auto before = std::tuple(mText, mCaret, mAnchor);
    // Erased first, so that the limit and the filter judge the text without it.
    if (HasSelection()) EraseBetween(EdgeAt(mAnchor), EdgeAt(mCaret));

    const std::string clean = WithoutControls(text);
    const std::size_t limit = mRules.limit > 0 ? std::min(mRules.limit, kLongest) : kLongest;
    // Counted in UTF-16 units, with tags at their full length. A character beyond U+FFFF counts as
    // 2.
    std::size_t length = sulo::Utf16Length(mText);
    bool hasInserted = false;
    for (std::size_t position = 0; position < clean.size();) {
        const MarkupToken token = MarkupToken::Read(clean, position, IsRich());
        position = token.end;
        const std::size_t added = sulo::Utf16Length(SourceOf(token, clean));
        // The first token that is too long ends the insertion, while a refused one is merely
        // skipped.
        if (length + added > limit) break;
        if (!InsertWhole(SourceOf(token, clean))) continue;
        length += added;
        hasInserted = true;
    }

    mAnchor = mCaret;
    // If nothing got in, the erased selection comes back. Scan must still follow, as the erasing
    // has rebuilt the pieces for the shorter text.
    if (!hasInserted) std::tie(mText, mCaret, mAnchor) = std::move(before);
    Scan();
}

void TextEditor::SetComposition(std::string_view text, std::size_t cursor) {
    mComposition = WithoutControls(text);
    // The cursor counts characters, not bytes, and stops at the end of the composition.
    mCompositionCursor = std::min(cursor, sulo::ToUtf32(mComposition).size());
    if (IsComposing() && HasSelection()) EraseBetween(EdgeAt(mAnchor), EdgeAt(mCaret));
}

std::string TextEditor::Markup() const {
    const auto show = [this](std::string_view text, bool isRich) {
        // Plain text is escaped, so the result can be read as rich text in either case.
        if (!mRules.isPassword) return isRich ? std::string(text) : LiteralMarkup(text);
        std::string mask;
        for (std::size_t count = sulo::ToUtf32(text).size(); count > 0; --count) mask += kPasswordMask;
        return mask;
    };

    const std::string_view text = mText;
    if (!IsComposing()) return show(text, IsRich());
    // The composition is shown underlined at the caret without being part of mText. It is escaped
    // even in rich text, so a bracket in it shows as typed.
    return show(text.substr(0, mCaret), IsRich()) + "<u>" + show(mComposition, false) + "</u>" +
           show(text.substr(mCaret), IsRich());
}

std::size_t TextEditor::CaretEdge() const {
    // Each character of the composition shows as one piece, so its cursor adds directly to the
    // edge.
    return EdgeAt(mCaret) + (IsComposing() ? mCompositionCursor : 0);
}

}  // namespace engine
