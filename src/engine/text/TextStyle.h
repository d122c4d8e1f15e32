#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
BOOST_DESCRIBE_ENUM(TextAlign, Left, Center, Right)

enum class TextVerticalAlign { Top, Middle, Bottom };
BOOST_DESCRIBE_ENUM(TextVerticalAlign, Top, Middle, Bottom)

/// What becomes of text that does not fit its box.
enum class TextOverflow { Spill, Ellipsis };
BOOST_DESCRIBE_ENUM(TextOverflow, Spill, Ellipsis)

/// How a text is set. Lengths are in the units of the font size.
struct TextStyle {
    bool operator==(const TextStyle&) const = default;

    // The fields of the same name, kept within what can be drawn.
    float SafeFontSize() const { return fontSize > 1 ? std::min(fontSize, 512.0F) : 1; }
    float SafeLineSpacing() const { return lineSpacing > 0 ? std::min(lineSpacing, 8.0F) : 0; }
    float SafeOutlineWidth() const { return outlineWidth > 0 ? std::min(outlineWidth, SafeFontSize() / 4) : 0; }

    float fontSize = 20;
    /// Off, tags show as typed.
    bool richText = true;
    bool wrap = true;
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    TextOverflow overflow = TextOverflow::Spill;
    /// A factor on the distance from one line to the next.
    float lineSpacing = 1;

    /// 0 for no outline.
    float outlineWidth = 0;
    Color outlineColor = kBlack;
    /// Zero for no shadow.
    Vec2 shadowOffset{0};
    Color shadowColor = kBlack.WithAlpha(0.75F);

    /// What <sprite=N> shows, as high as the line. One that is missing shows as a box.
    std::vector<std::shared_ptr<Sprite>> sprites;

    DAVO_FIELDS(TextStyle, fontSize, richText, wrap, align, verticalAlign, overflow, lineSpacing, outlineWidth,
                outlineColor, shadowOffset, shadowColor, sprites);
};

}  // namespace engine
