#pragma once

#include <span>

#include "engine/text/Font.h"
#include "engine/text/Markup.h"
#include "engine/text/TextStyle.h"

namespace engine {

/// Breaks a text into lines and places them in a box. It knows nothing of the screen, so the result is the same on
/// every one. A line break at the very end starts no further line.
class TextLayout {
public:
    /// A piece, measured and placed.
    struct Cell : TextPiece {
        /// Nothing for what leaves no ink.
        std::optional<GlyphId> glyph;
        const Sprite* sprite = nullptr;
        float x = 0;
        float width = 0;
        bool isBlank = false;
        bool canBreakAfter = false;
    };

    struct Line {
        float Top() const { return baseline + ascent; }
        float Bottom() const { return baseline - descent; }

        /// Its cells.
        std::size_t begin = 0;
        std::size_t end = 0;
        float x = 0;
        float width = 0;
        float baseline = 0;
        float ascent = 0;
        float descent = 0;
    };

    /// Both do nothing when they are given what they had.
    void SetText(std::string_view text, const TextStyle& style);
    void SetBox(const Rect& box);

    /// Until the text or the style changes. A link that the text lacks is ignored.
    void SetLinkColor(int link, Color color);

    bool Holds(std::string_view text, const TextStyle& style) const { return text == mText && style == mStyle; }
    const TextStyle& Style() const { return mStyle; }
    const Rect& Box() const { return mBox; }
    /// Changes whenever the cells may have.
    std::uint32_t Revision() const { return mRevision; }

    /// Whole numbers, and 0 for an empty text. The width is that of the longest line before wrapping.
    float PreferredWidth() const;
    float PreferredHeight(float width) const;

    /// A box around all the ink, with its outline and shadow.
    const Rect& Bounds() const;
    /// At least one.
    std::span<const Line> Lines() const;
    std::span<const Cell> CellsOf(const Line& line) const;

    /// Null when there is none. Good until the text changes.
    const TextLink* LinkAt(Vec2 point) const;

    /// For a text of one line: where the edge before a piece lies, and which piece's edge is nearest to a place.
    /// The number of pieces stands for the end.
    float EdgeOf(std::size_t piece) const;
    std::size_t NearestEdge(float x) const;

private:
    Cell MakeCell(const TextPiece& piece) const;
    void Measure();
    void FindBreaks();

    Line LineFrom(std::size_t begin, float room) const;
    /// Calls `visit(line)` for each line, with the top of the first at 0, until that says false.
    template <class Visit>
    void ForEachLine(float width, Visit visit) const;

    void Arrange() const;
    void EndWithEllipsis(Line& line) const;
    void Align() const;

    std::string mText;
    TextStyle mStyle;
    Rect mBox;
    std::uint32_t mRevision = 0;
    StyledText mStyled;
    /// One for each piece.
    std::vector<Cell> mMeasured;

    mutable std::optional<std::uint32_t> mArrangedRevision;
    mutable std::vector<Line> mLines;
    /// Those that show, with any ellipsis.
    mutable std::vector<Cell> mPlaced;
    mutable Rect mBounds;
};

}  // namespace engine
