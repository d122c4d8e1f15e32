#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <linebreak.h>

namespace engine {
namespace {

using Kind = MarkupToken::Kind;
using Cell = TextLayout::Cell;

constexpr float kEndless = std::numeric_limits<float>::infinity();
/// Rounding in a rectangle's arithmetic must not wrap a text that was given exactly its preferred size.
constexpr float kSlack = 0.01F;
constexpr char32_t kMissingSprite = U'□';

bool IsLineBreak(const Cell& cell) {
    return cell.kind == Kind::Character && cell.code == '\n';
}

bool IsBlank(char32_t character) {
    return character == ' ' || character == '\t' || character == U'\u3000';
}

/// Controls, joiners, direction marks and variation selectors, for which the font would show a box.
bool IsInvisible(char32_t character) {
    constexpr std::pair<char32_t, char32_t> kRanges[] = {{0x00, 0x1F},     {0x7F, 0x9F},     {0x200B, 0x200F},
                                                         {0x2028, 0x202E}, {0x2060, 0x206F}, {0xFE00, 0xFE0F},
                                                         {0xFEFF, 0xFEFF}};
    return std::ranges::any_of(kRanges,
                               [&](auto range) { return character >= range.first && character <= range.second; });
}

/// The character that a cell counts as when lines are broken.
utf32_t BreaksLike(const Cell& cell) {
    // The library ends the process on U+FFFF and on the halves of a flag, and any player can type those.
    // Nearly all that lies beyond is an emoji or an ideograph.
    constexpr char32_t kLastSafe = 0xFFFE;
    if (cell.kind == Kind::Space) return U' ';
    return cell.kind == Kind::Sprite || cell.code > kLastSafe ? U'一' : cell.code;
}

float ShareBefore(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5F : 1;
}

float ShareBefore(TextVerticalAlign align) {
    return align == TextVerticalAlign::Top ? 0 : align == TextVerticalAlign::Middle ? 0.5F : 1;
}

}  // namespace

void TextLayout::SetText(std::string_view text, const TextStyle& style) {
    if (Holds(text, style)) return;
    mText = text;
    mStyle = style;
    ++mRevision;
    mStyled.Parse(mText, mStyle.SafeFontSize(), mStyle.richText);
    Measure();
    if (mStyle.wrap) FindBreaks();
}

void TextLayout::SetBox(const Rect& box) {
    if (std::exchange(mBox, box) != box) ++mRevision;
}

void TextLayout::SetLinkColor(int link, Color color) {
    for (Cell& cell : mMeasured) {
        if (cell.link == link && link != TextPiece::kNoLink) cell.color = color;
    }
    ++mRevision;
}

Cell TextLayout::MakeCell(const TextPiece& piece) const {
    const Font& font = Font::Default();
    Cell cell;
    static_cast<TextPiece&>(cell) = piece;

    if (piece.kind == Kind::Space) {
        cell.isBlank = true;
        cell.width = piece.spaceWidth;
        return cell;
    }
    if (piece.kind == Kind::Sprite && piece.code < mStyle.sprites.size()) {
        const Sprite* sprite = mStyle.sprites[piece.code].get();
        if (sprite && sprite->Size().y > 0) {
            cell.sprite = sprite;
            cell.width = piece.size * (font.Ascent() + font.Descent()) * sprite->Size().x / sprite->Size().y;
            return cell;
        }
    }

    const char32_t character = piece.kind == Kind::Sprite ? kMissingSprite : piece.code == '\t' ? ' ' : piece.code;
    if (IsInvisible(character)) {
        cell.isBlank = true;
        return cell;
    }
    const GlyphId glyph = font.Find(character);
    cell.width = piece.size * font.Advance(glyph);
    cell.isBlank = IsBlank(character);
    if (!cell.isBlank) cell.glyph = glyph;
    return cell;
}

void TextLayout::Measure() {
    mMeasured.clear();
    for (const TextPiece& piece : mStyled.pieces) {
        const Cell cell = MakeCell(piece);
        if (!mMeasured.empty() && cell.glyph) {
            Cell& left = mMeasured.back();
            if (left.glyph) left.width += left.size * Font::Default().Kerning(*left.glyph, *cell.glyph);
        }
        mMeasured.push_back(cell);
    }
}

void TextLayout::FindBreaks() {
    static std::vector<utf32_t> characters;
    static std::vector<char> breaks;
    [[maybe_unused]] static const bool kIsReady = (init_linebreak(), true);
    if (mMeasured.empty()) return;

    characters.resize(mMeasured.size());
    breaks.resize(mMeasured.size());
    std::ranges::transform(mMeasured, characters.begin(), BreaksLike);
    set_linebreaks_utf32(characters.data(), characters.size(), "zh", breaks.data());
    for (std::size_t i = 0; i < mMeasured.size(); ++i) mMeasured[i].canBreakAfter = breaks[i] <= LINEBREAK_ALLOWBREAK;
}

TextLayout::Line TextLayout::LineFrom(std::size_t begin, float room) const {
    Line line{.begin = begin, .end = begin};
    std::size_t lastBreak = begin;
    bool isFull = false;
    for (float pen = 0; line.end < mMeasured.size();) {
        const Cell& cell = mMeasured[line.end];
        pen += cell.width;
        // Blanks hang over the edge, and a line takes at least one cell however narrow it is.
        isFull = pen > room + kSlack && !cell.isBlank && line.end > begin;
        if (isFull) break;
        ++line.end;
        if (IsLineBreak(cell)) break;
        if (cell.canBreakAfter) lastBreak = line.end;
    }
    if (isFull && lastBreak > begin) line.end = lastBreak;

    float size = line.end > begin ? 0 : mStyle.SafeFontSize();
    float inkWidth = 0;
    for (std::size_t i = begin; i < line.end; ++i) {
        const Cell& cell = mMeasured[i];
        line.width += cell.width;
        if (!cell.isBlank) inkWidth = line.width;
        if (i == begin || !IsLineBreak(cell)) size = std::max(size, cell.size);
    }
    if (isFull || line.width > room + kSlack) line.width = inkWidth;
    line.ascent = size * Font::Default().Ascent();
    line.descent = size * Font::Default().Descent();
    return line;
}

template <class Visit>
void TextLayout::ForEachLine(float width, Visit visit) const {
    float top = 0;
    std::size_t begin = 0;
    do {
        Line line = LineFrom(begin, mStyle.wrap ? width : kEndless);
        line.baseline = top - line.ascent;
        if (!visit(line)) return;
        top -= (line.ascent + line.descent) * mStyle.SafeLineSpacing();
        begin = line.end;
    } while (begin < mMeasured.size());
}

float TextLayout::PreferredWidth() const {
    float width = 0;
    ForEachLine(kEndless, [&](const Line& line) {
        width = std::max(width, line.width);
        return true;
    });
    return std::ceil(width);
}

float TextLayout::PreferredHeight(float width) const {
    if (mMeasured.empty()) return 0;
    float height = 0;
    ForEachLine(width, [&](const Line& line) {
        height = std::max(height, -line.Bottom());
        return true;
    });
    return std::ceil(height);
}

void TextLayout::Arrange() const {
    if (mArrangedRevision == mRevision) return;
    mArrangedRevision = mRevision;
    mLines.clear();
    mPlaced.clear();

    const bool mustFit = mStyle.overflow == TextOverflow::Ellipsis;
    bool endsWithEllipsis = false;
    ForEachLine(mBox.width, [&](const Line& next) {
        if (mustFit && !mLines.empty() && -next.Bottom() > mBox.height + kSlack) {
            if (!endsWithEllipsis) EndWithEllipsis(mLines.back());
            return false;
        }
        Line& line = mLines.emplace_back(next);
        line.begin = mPlaced.size();
        mPlaced.insert(mPlaced.end(), mMeasured.data() + next.begin, mMeasured.data() + next.end);
        line.end = mPlaced.size();
        endsWithEllipsis = mustFit && line.end > line.begin && line.width > mBox.width + kSlack;
        if (endsWithEllipsis) EndWithEllipsis(line);
        return true;
    });
    Align();
}

void TextLayout::Align() const {
    const float height = -mLines.back().Bottom();
    const float top = mBox.Max().y - (mBox.height - height) * ShareBefore(mStyle.verticalAlign);
    Vec2 min(kEndless);
    Vec2 max(-kEndless);
    for (Line& line : mLines) {
        line.baseline += top;
        line.x = mBox.x + (mBox.width - line.width) * ShareBefore(mStyle.align);
        float pen = line.x;
        for (std::size_t i = line.begin; i < line.end; ++i) mPlaced[i].x = std::exchange(pen, pen + mPlaced[i].width);

        // Glyphs may reach a little out of their cells.
        min = glm::min(min, Vec2(line.x, line.Bottom()) - line.descent);
        max = glm::max(max, Vec2(pen, line.Top()) + line.descent);
    }
    const Vec2 reach = mStyle.SafeOutlineWidth() + glm::abs(mStyle.shadowOffset);
    mBounds = Rect::FromCorners(min - reach, max + reach);
}

void TextLayout::EndWithEllipsis(Line& line) const {
    constexpr std::size_t kDots = 3;
    const auto dotAfter = [this](const Cell& cell) {
        return MakeCell({.kind = Kind::Character, .color = cell.color, .code = '.', .size = cell.size});
    };

    line.width = 0;
    for (std::size_t i = line.begin; i < line.end; ++i) line.width += mPlaced[i].width;
    Cell dot;
    while (mPlaced.size() > line.begin) {
        dot = dotAfter(mPlaced.back());
        if (!mPlaced.back().isBlank && line.width + kDots * dot.width <= mBox.width + kSlack) break;
        line.width -= mPlaced.back().width;
        mPlaced.pop_back();
    }
    mPlaced.insert(mPlaced.end(), kDots, dot);
    line.width += kDots * dot.width;
    line.end = mPlaced.size();
}

const Rect& TextLayout::Bounds() const {
    Arrange();
    return mBounds;
}

std::span<const TextLayout::Line> TextLayout::Lines() const {
    Arrange();
    return mLines;
}

std::span<const Cell> TextLayout::CellsOf(const Line& line) const {
    return std::span(mPlaced).subspan(line.begin, line.end - line.begin);
}

const TextLink* TextLayout::LinkAt(Vec2 point) const {
    for (const Line& line : Lines()) {
        for (const Cell& cell : CellsOf(line)) {
            const Rect area{cell.x, line.Bottom(), cell.width, line.ascent + line.descent};
            if (cell.link != TextPiece::kNoLink && area.Contains(point)) {
                return &mStyled.links[static_cast<std::size_t>(cell.link)];
            }
        }
    }
    return nullptr;
}

float TextLayout::EdgeOf(std::size_t piece) const {
    const Line& line = Lines().front();
    const auto cells = CellsOf(line);
    return piece < cells.size() ? cells[piece].x : line.x + line.width;
}

std::size_t TextLayout::NearestEdge(float x) const {
    const auto cells = CellsOf(Lines().front());
    const auto after = std::ranges::find_if(cells, [x](const Cell& cell) { return x < cell.x + cell.width / 2; });
    return static_cast<std::size_t>(after - cells.begin());
}

}  // namespace engine
