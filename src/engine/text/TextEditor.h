#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/text/Markup.h"

namespace engine {

/// One line of text being edited, with its caret, its selection and what an input method is composing.
///
/// A position counts bytes of Text() and never lies inside a character or a tag. An edge counts the pieces that show
/// before it, as TextLayout does.
class TextEditor {
public:
    /// Asked for each character that the player types or pastes, with the text and the position that it would go to.
    using Filter = Callback<bool(std::string_view text, std::size_t position, char32_t character)>;

    /// No paste makes a text longer than this, whatever the limit.
    static constexpr std::size_t kLongest = 4096;

    struct Rules {
        bool isRich = false;
        bool isPassword = false;
        bool isInteger = false;
        /// In UTF-16 units, tags included; 0 for none.
        std::size_t limit = 0;
    };

    enum class Step { Piece, Word, Line };
    enum class Direction { Back, Forward };

    void SetRules(const Rules& rules);
    void SetFilter(Filter filter) { mFilter = std::move(filter); }

    const std::string& Text() const { return mText; }
    /// Bound by no rule, except that control characters are dropped. A new text has the caret at its end.
    void SetText(std::string_view text);

    std::size_t Caret() const { return mCaret; }
    /// A position inside a character or a tag moves on to its end.
    void SetCaret(std::size_t position, bool extendsSelection = false);
    void SetCaretToEdge(std::size_t edge, bool extendsSelection = false);
    void Move(Direction direction, Step step, bool extendsSelection = false);

    bool HasSelection() const { return EdgeAt(mAnchor) != EdgeAt(mCaret); }
    void SelectAll();
    void SelectWordAt(std::size_t piece);
    /// Empty for a password. It holds no tag whose partner lies outside of it.
    std::string SelectedText() const;

    /// Replaces the selection with as much of the text as the rules let in. If that is nothing, the selection stays.
    void Insert(std::string_view text);
    /// Erases the selection, or else one step from the caret. Tags go when nothing is left between them.
    void Erase(Direction direction, Step step = Step::Piece);

    bool IsComposing() const { return !mComposition.empty(); }
    /// What an input method shows at the caret until it is done; `cursor` counts its characters.
    void SetComposition(std::string_view text, std::size_t cursor = SIZE_MAX);

    /// Rich text that shows all this: a password masked, the composition underlined.
    std::string Markup() const;
    /// The caret, and the other end of the selection, among the pieces of Markup().
    std::size_t CaretEdge() const;
    std::size_t AnchorEdge() const { return IsComposing() ? CaretEdge() : EdgeAt(mAnchor); }

private:
    enum class WordKind { Blank, Letters, Ideographs, Other };

    bool IsRich() const { return mRules.isRich && !mRules.isPassword; }
    void Scan();
    std::size_t Snap(std::size_t position) const;
    std::size_t EdgeAt(std::size_t position) const;
    std::size_t PositionOf(std::size_t edge) const;
    WordKind WordKindOf(std::size_t piece) const;
    std::size_t EdgeAfterStep(Direction direction, Step step) const;

    void EraseBetween(std::size_t edge, std::size_t otherEdge);
    bool Accepts(char32_t character) const;
    bool InsertWhole(std::string_view characters);

    Rules mRules;
    Filter mFilter;
    std::string mText;
    /// The tokens of the text that show.
    std::vector<MarkupToken> mPieces;
    std::size_t mCaret = 0;
    std::size_t mAnchor = 0;
    std::string mComposition;
    std::size_t mCompositionCursor = 0;
};

}  // namespace engine
