/*
 * Reads rich text one token at a time and applies the tags. MarkupToken::Read tries a tag at a
 * bracket and falls back to a single character, so malformed tags come out as typed.
 * StyledText::Parse walks these tokens, keeps one stack of values for each kind of tag, and gives
 * every shown piece the values on top.
 */
#include "engine/text/Markup.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "sulo.CoreModule/Unicode.h"

namespace engine {
namespace {

using Kind = MarkupToken::Kind;

std::optional<float> ParseAmount(std::string_view digits) {
    float amount = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, amount, std::chars_format::fixed);
    // The whole value must be a plain number. This turns away "1e2", "12px", "inf", and also "-5",
    // since ReadSize takes off a sign of its own first.
    if (error != std::errc() || stop != end || !std::isfinite(amount) || std::signbit(amount)) return std::nullopt;
    return amount;
}

// Three forms end up in amount plus share. For a text of size 20, "24" gives 24 + 0 * 20, "+4"
// gives 4 + 1 * 20 = 24, and "150%" gives 0 + 1.5 * 20 = 30. A sign together with a percent sign
// is refused.
bool ReadSize(std::string_view value, MarkupToken& tag) {
    const bool isPercent = value.ends_with('%');
    const bool isStep = !isPercent && (value.starts_with('+') || value.starts_with('-'));
    const auto amount = ParseAmount(value.substr(isStep ? 1 : 0, value.size() - (isPercent ? 1 : 0)));
    if (!amount) return false;

    if (isPercent) {
        tag.share = *amount / 100;
    } else {
        tag.share = isStep ? 1 : 0;
        tag.amount = value.starts_with('-') ? -*amount : *amount;
    }
    return true;
}

bool ReadValue(std::string_view value, MarkupToken& tag) {
    // One pair of quotes is taken off; a lone quote stays part of the value.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (value.empty()) return false;

    switch (tag.kind) {
        case Kind::Color: {
            const auto color = Color::Parse(value);
            tag.color = color.value_or(kWhite);
            return color.has_value();
        }
        case Kind::Space: {
            const auto width = ParseAmount(value);
            tag.amount = width.value_or(0);
            return width.has_value();
        }
        case Kind::Sprite: {
            std::uint16_t number = 0;
            const char* end = value.data() + value.size();
            const auto [stop, error] = std::from_chars(value.data(), end, number);
            tag.code = number;
            // A number above 65535 does not fit and makes the tag invalid.
            return error == std::errc() && stop == end;
        }
        case Kind::Link: tag.linkId = value; return true;
        case Kind::Size: return ReadSize(value, tag);
        default: return false;
    }
}

std::optional<Kind> KindNamed(std::string_view name) {
    constexpr std::pair<std::string_view, Kind> kNames[] = {
        {"color", Kind::Color}, {"link", Kind::Link},     {"size", Kind::Size},
        {"space", Kind::Space}, {"sprite", Kind::Sprite}, {"u", Kind::Underline},
    };
    for (const auto& [known, kind] : kNames) {
        if (name == known) return kind;
    }
    return std::nullopt;
}

/// `body` is what stands between the brackets.
bool ReadTag(std::string_view body, MarkupToken& tag) {
    if (body == "lt" || body == "gt") {
        // The kind stays Character, so the rest of the code treats it like a typed bracket.
        tag.code = body == "lt" ? '<' : '>';
        return true;
    }

    tag.isClosing = body.starts_with('/');
    if (tag.isClosing) body.remove_prefix(1);
    const std::size_t equals = body.find('=');
    const auto kind = KindNamed(body.substr(0, equals));
    if (!kind) return false;

    tag.kind = *kind;
    // A closing tag takes no value. An underline with one fails too, in the default case of
    // ReadValue.
    if (equals != std::string_view::npos) return !tag.isClosing && ReadValue(body.substr(equals + 1), tag);
    // Without a value, only kinds that style can be closed, and only the underline can be opened.
    return tag.isClosing ? !tag.IsShown() : tag.kind == Kind::Underline;
}

/// The values that open tags of one kind have set, over the one that holds without any.
template <class T>
class TagStack {
public:
    explicit TagStack(T plain) : mPlain(plain) {}

    void Apply(const MarkupToken& tag, T value) {
        if (!tag.isClosing) {
            // Values nest: closing a green inside a red brings the red back. Since each kind has
            // its own stack, tags of different kinds may overlap.
            mOpen.push_back(value);
        } else if (!mOpen.empty()) {
            // A closing tag with nothing open is ignored.
            mOpen.pop_back();
        }
    }

    T Top() const { return mOpen.empty() ? mPlain : mOpen.back(); }

private:
    T mPlain;
    std::vector<T> mOpen;
};

}  // namespace

std::string LiteralMarkup(std::string_view text) {
    std::string markup;
    markup.reserve(text.size());
    // Going by bytes is enough, since no part of a longer UTF-8 character equals a bracket.
    for (const char unit : text) {
        if (unit == '<') {
            markup += "<lt>";
        } else if (unit == '>') {
            markup += "<gt>";
        } else {
            markup += unit;
        }
    }
    return markup;
}

MarkupToken MarkupToken::Read(std::string_view text, std::size_t position, bool isRich) {
    if (isRich && text[position] == '<') {
        // The search stops at another opening bracket or a line's end, so a stray "less than" sign
        // cannot swallow a real tag that follows it.
        const std::size_t close = text.find_first_of("<>\n", position + 1);
        if (close != std::string_view::npos && text[close] == '>') {
            MarkupToken tag;
            tag.begin = position;
            tag.end = close + 1;
            if (ReadTag(text.substr(position + 1, close - position - 1), tag)) return tag;
        }
    }

    // Starts from a fresh token, because a failed ReadTag may have left values in the other one.
    MarkupToken character;
    character.begin = position;
    // NextCodePoint moves position past the character, which gives the end.
    character.code = sulo::NextCodePoint(text, position);
    character.end = position;
    return character;
}

void StyledText::Parse(std::string_view text, float fontSize, bool isRich) {
    pieces.clear();
    links.clear();
    TagStack<std::optional<Color32>> colors(std::nullopt);
    TagStack<float> sizes(fontSize);
    TagStack<bool> underlines(false);
    TagStack<int> openLinks(TextPiece::kNoLink);

    for (std::size_t position = 0; position < text.size();) {
        const MarkupToken token = MarkupToken::Read(text, position, isRich);
        position = token.end;

        switch (token.kind) {
            case Kind::Color: colors.Apply(token, token.color); break;
            case Kind::Underline: underlines.Apply(token, true); break;
            case Kind::Size:
                // A share is taken from the size of the whole text, not of the enclosing tag, so
                // nested steps do not add up. The result is held between 6 and 72.
                sizes.Apply(token,
                            std::clamp(token.amount + token.share * fontSize, kSmallestTagSize, kLargestTagSize));
                break;
            case Kind::Link: {
                const int index = static_cast<int>(links.size());
                openLinks.Apply(token, index);
                // The index was taken before this, so it is the new link's place in the list. The
                // id is copied, as the token only points into the text.
                if (!token.isClosing) links.push_back({index, std::string(token.linkId), {}});
                break;
            }
            default: {
                const int link = openLinks.Top();
                pieces.push_back({token.kind, underlines.Top(), colors.Top(), token.code, sizes.Top(),
                                  std::min(token.amount, kWidestSpace), link});
                // In nested links the characters go to the innermost one only. Sprites and spaces
                // add nothing.
                if (link != TextPiece::kNoLink && token.kind == Kind::Character) {
                    sulo::AppendUtf8(links[static_cast<std::size_t>(link)].text, token.code);
                }
            }
        }
    }
}

}  // namespace engine
