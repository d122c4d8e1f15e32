#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

/// The tags of rich text. They are lower case, and a value may stand in double quotes.
///
///     <color=#RRGGBB> <color=green> … </color>
///     <size=24> <size=+4> <size=150%> … </size>    the last two from the font size of the whole text
///     <u> … </u>
///     <link=any id> … </link>
///     <sprite=3> <space=80> <lt> <gt>
///
/// A tag that is never closed holds to the end. What is not a well-formed tag shows as typed.
namespace engine {

/// Markup that shows exactly this text, whatever it holds and whatever stands around it. For names and the like.
std::string LiteralMarkup(std::string_view text);

/// One tag, or one character outside of tags.
struct MarkupToken {
    enum class Kind : std::uint8_t { Character, Sprite, Space, Color, Size, Underline, Link };

    /// The token at `position`, which must lie inside the text. Unless it is rich, a text has only characters.
    static MarkupToken Read(std::string_view text, std::size_t position, bool isRich = true);

    /// It takes a place in the line, where the other tags only change the style.
    bool IsShown() const { return kind <= Kind::Space; }

    Kind kind = Kind::Character;
    bool isClosing = false;
    /// Its bytes in the text.
    std::size_t begin = 0;
    std::size_t end = 0;

    /// A character, or a sprite's number.
    char32_t code = 0;
    Color32 color;
    /// A space is `amount` wide; a size is `amount` plus `share` of the font size.
    float amount = 0;
    float share = 0;
    /// Points into the text.
    std::string_view linkId;
};

/// A character, sprite or space with the style that the tags give it.
struct TextPiece {
    static constexpr int kNoLink = -1;

    MarkupToken::Kind kind = MarkupToken::Kind::Character;
    bool isUnderlined = false;
    /// Nothing means the colour of the whole text.
    std::optional<Color32> color;
    char32_t code = 0;
    float size = 0;
    float spaceWidth = 0;
    int link = kNoLink;
};

struct TextLink {
    /// Counts the text's links from 0.
    int index = 0;
    std::string id;
    /// The characters that it shows.
    std::string text;
};

/// A text with its tags applied.
struct StyledText {
    /// Chat comes from other players, so tags cannot ask for more than this.
    static constexpr float kSmallestTagSize = 6;
    static constexpr float kLargestTagSize = 72;
    static constexpr float kWidestSpace = 400;

    /// Replaces the content, keeping the storage.
    void Parse(std::string_view text, float fontSize, bool isRich = true);

    std::vector<TextPiece> pieces;
    std::vector<TextLink> links;
};

}  // namespace engine
