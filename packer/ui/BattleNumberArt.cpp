/*
 * Draws the digits and words shown in battle onto one sheet in a theme's colours.
 * DrawBattleNumbers is the way in: it makes a key of the theme's colours and calls Draw only for a
 * key it has not met yet, under a lock that also guards the shared font. Draw pairs each digit set
 * and word with a Look, has DrawText turn it into a cropped picture, and passes the pictures to a
 * SheetBuilder, whose Finish must come last, as it copies what was added onto a sheet of the final
 * height.
 */
#include "packer/ui/BattleNumberArt.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/text/Font.h"
#include "sulo.CoreModule/Format.h"

namespace packer::ui {

using namespace engine;

namespace {

constexpr int kSheetWidth = 512;
/// A clear pixel between pieces, so that filtering never bleeds from a neighbour.
constexpr int kPadding = 2;
// How much the strokes are thickened, in pixels. The outline is added on top of it, so the margin
// in DrawText has to allow for both.
constexpr float kEmbolden = 0.8F;

// The face runs from `top` at the ascent to `bottom` at the baseline, and `rim` colours the
// outline around it. The size and the outline are in pixels.
struct Look {
    float size = 0;
    float outline = 0;
    Color top;
    Color bottom;
    Color rim;
};

/// A text drawn in a look, tightly cropped.
Picture DrawText(std::u32string_view text, const Look& look) {
    Font& font = Font::Default();
    const float ascent = font.Ascent() * look.size;
    const float descent = font.Descent() * look.size;
    // Room for the thickened outline, which reaches beyond the glyph's own box: an outline of 2.5
    // gives ceil(3.3) + 1 = 5 pixels on each side.
    const int margin = static_cast<int>(std::ceil(look.outline + kEmbolden)) + 1;

    struct Placed {
        GlyphPicture plain;
        GlyphPicture rim;
        int pen = 0;
    };
    std::vector<Placed> glyphs;
    float pen = 0;
    GlyphId previous = 0;
    for (const char32_t character : text) {
        const GlyphId glyph = font.Find(character);
        // Zero stands for no glyph before this one, so the first character is not kerned.
        if (previous != 0) pen += font.Kerning(previous, glyph) * look.size;
        // The pen's whole part places the picture and the fraction goes to the rasterizer: 13.6
        // becomes column 13 and a shift of 0.6. Rounding the pen instead would make the gaps
        // between letters uneven.
        const int whole = static_cast<int>(std::floor(pen));
        const float shift = pen - static_cast<float>(whole);
        // The face is fattened a little: the font's regular weight reads thin at a glance.
        glyphs.push_back({font.Rasterize({glyph, look.size, shift, kEmbolden}),
                          font.Rasterize({glyph, look.size, shift, kEmbolden + look.outline}), whole});
        pen += font.Advance(glyph) * look.size;
        previous = glyph;
    }

    const int width = static_cast<int>(std::ceil(pen)) + 2 * margin;
    const int height = static_cast<int>(std::ceil(ascent + descent)) + 2 * margin;
    const int baseline = margin + static_cast<int>(std::ceil(ascent));  // from the top
    std::vector<float> rim(static_cast<std::size_t>(width * height), 0);
    std::vector<float> fill(rim.size(), 0);
    const auto stamp = [&](const GlyphPicture& glyph, int penX, std::vector<float>& into) {
        const Picture& picture = glyph.picture;
        for (int row = 0; row < picture.Size().y; ++row) {
            for (int column = 0; column < picture.Size().x; ++column) {
                const int x = margin + penX + glyph.offset.x + column;
                // Glyph offsets count up from the baseline, picture rows down from the top. With
                // the baseline at 30, an offset of 0 and 20 rows, row 0 lands on 11 and row 19 on
                // 30.
                const int y = baseline - (glyph.offset.y + picture.Size().y - 1 - row);
                if (x < 0 || y < 0 || x >= width || y >= height) continue;
                float& alpha = into[static_cast<std::size_t>(y * width + x)];
                // The larger value wins instead of the sum, so that neighbouring outlines that
                // overlap merge without going above full cover.
                alpha = std::max(alpha, static_cast<float>(picture.At(column, row).a) / 255);
            }
        }
    };
    // Rims and faces are gathered apart, so that the rim of one letter never covers the face of
    // the one before it.
    for (const Placed& glyph : glyphs) {
        stamp(glyph.rim, glyph.pen, rim);
        stamp(glyph.plain, glyph.pen, fill);
    }

    // Cropped to the ink from side to side, with a clear column each way, so that the row's gaps are the config's;
    // the full height stays, so that every glyph of a look shares its baseline.
    int left = width;
    int right = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The rim is thicker than the face, so its extent is enough to find the ink.
            if (rim[static_cast<std::size_t>(y * width + x)] <= 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    // Text without any ink, such as a space, becomes a single clear column of the full height.
    if (right < left) return Picture({1, height});
    left = std::max(0, left - 1);
    right = std::min(width - 1, right + 1);

    Picture picture({right - left + 1, height});
    const float top = static_cast<float>(baseline) - ascent;
    for (int y = 0; y < height; ++y) {
        // The blend ends at the baseline; the clamp gives anything below it, such as the tail of a
        // "y", the bottom colour.
        const Color face = Lerp(look.top, look.bottom, Clamp01((static_cast<float>(y) - top) / ascent));
        for (int x = left; x <= right; ++x) {
            const std::size_t at = static_cast<std::size_t>(y * width + x);
            const float over = fill[at];
            const float under = rim[at] * look.rim.a;
            // The face is laid over the rim. The colours are divided by the joint alpha because
            // they are stored without it multiplied in: a face of 0.5 over a full rim gives alpha
            // 1 and an even mix of the two.
            const float alpha = over + under * (1 - over);
            if (alpha <= 0) continue;
            const auto mix = [&](float f, float r) { return (f * over + r * under * (1 - over)) / alpha; };
            picture.Set(
                x - left, y,
                Color32(Color{mix(face.r, look.rim.r), mix(face.g, look.rim.g), mix(face.b, look.rim.b), alpha}));
        }
    }
    return picture;
}

/// Lays pictures out in rows on the sheet.
class SheetBuilder {
public:
    void Add(std::string name, Picture picture) {
        // Starts a new row when the piece and the gap after it no longer fit. A piece may thus be
        // at most 508 pixels wide: 2 + 508 + 2 = 512.
        if (mX + picture.Size().x + kPadding > kSheetWidth) {
            mX = kPadding;
            mY += mRowHeight + kPadding;
            mRowHeight = 0;
        }
        mPlaced.push_back({std::move(name), std::move(picture), {mX, mY}});
        // The picture has been moved into the list by now, so its size must be read from there and
        // not from the parameter.
        mX += mPlaced.back().picture.Size().x + kPadding;
        mRowHeight = std::max(mRowHeight, mPlaced.back().picture.Size().y);
    }

    DrawnSheet Finish(std::string name) {
        // The height doubles until all rows and the last gap fit: a last row at 150 that is 60
        // high needs 212 and gets 256.
        int height = 1;
        while (height < mY + mRowHeight + kPadding) height *= 2;
        DrawnSheet sheet{std::move(name), Picture({kSheetWidth, height}), {}};
        for (const Placed& placed : mPlaced) {
            const IVec2 size = placed.picture.Size();
            for (int y = 0; y < size.y; ++y) {
                for (int x = 0; x < size.x; ++x) {
                    sheet.picture.Set(placed.topLeft.x + x, placed.topLeft.y + y, placed.picture.At(x, y));
                }
            }
            // Pieces are placed from the top but their rectangles count from the bottom: on a
            // sheet 256 high, a piece 60 high at 150 has its bottom at 256 - 150 - 60 = 46.
            const float bottom = static_cast<float>(height - placed.topLeft.y - size.y);
            sheet.pieces.push_back({placed.name,
                                    Rect{static_cast<float>(placed.topLeft.x), bottom, static_cast<float>(size.x),
                                         static_cast<float>(size.y)},
                                    Vec4(0)});
        }
        return sheet;
    }

private:
    struct Placed {
        std::string name;
        Picture picture;
        IVec2 topLeft;
    };

    std::vector<Placed> mPlaced;
    int mX = kPadding;
    int mY = kPadding;
    int mRowHeight = 0;
};

/// The theme's colours that the sheet is drawn in.
constexpr std::array<std::string_view, 14> kColours{"ink",   "textBright", "gold", "goldLight",  "legendary",
                                                    "bad",   "health",     "good", "experience", "stamina",
                                                    "muted", "link",       "rare", "faint"};

DrawnSheet Draw(const Theme& theme) {
    const Color ink = theme.ColorOf("ink");
    const Color ember{0.42F, 0.07F, 0.04F, 1};
    // The looks go by position with kBattleDigitSets, so a change to the order or number of the
    // sets must be made here as well.
    const std::array<Look, kBattleDigitSets.size()> digits{
        Look{30, 2.5F, theme.ColorOf("textBright"), theme.ColorOf("gold"), ink},
        Look{42, 3, theme.ColorOf("goldLight"), theme.ColorOf("legendary"), ember},
        Look{28, 2.5F, theme.ColorOf("bad"), theme.ColorOf("health"), ink},
        Look{38, 3, theme.ColorOf("textBright"), theme.ColorOf("health"), ember},
        Look{28, 2.5F, theme.ColorOf("good"), theme.ColorOf("experience"), ink},
        Look{24, 2, theme.ColorOf("goldLight"), theme.ColorOf("stamina"), ink},
    };
    SheetBuilder builder;
    for (std::size_t set = 0; set < digits.size(); ++set) {
        for (char32_t digit = U'0'; digit <= U'9'; ++digit) {
            const std::u32string text(1, digit);
            builder.Add(std::string(kBattleDigitSets[set]) + "-" + static_cast<char>(digit),
                        DrawText(text, digits[set]));
        }
    }

    const Look hint{26, 2.5F, theme.ColorOf("textBright"), theme.ColorOf("muted"), ink};
    const Look warded{26, 2.5F, theme.ColorOf("link"), theme.ColorOf("rare"), ink};
    const Look shielded{26, 2.5F, theme.ColorOf("goldLight"), theme.ColorOf("gold"), ink};
    // These go by position with kBattleWords. The entries point at looks that are local to this
    // function, which is enough because they are drawn before it returns; "EXP" borrows the look
    // of the last digit set.
    const std::array<std::pair<std::u32string_view, const Look*>, kBattleWords.size()> words{{
        {U"Parry", &shielded},
        {U"Miss", &hint},
        {U"Resist", &warded},
        {U"Cleanse", &warded},
        {U"Absorb", &shielded},
        {U"Immune", &warded},
        {U"EXP", &digits.back()},
    }};
    for (std::size_t word = 0; word < words.size(); ++word) {
        builder.Add(std::string(kBattleWords[word]), DrawText(words[word].first, *words[word].second));
    }
    return builder.Finish("battle-numbers");
}

}  // namespace

DrawnSheet DrawBattleNumbers(const Theme& theme) {
    // The font serves one thread at a time, and the packer asks for the kit's names from many. The sheet is drawn
    // once for each set of colours.
    static std::mutex guard;
    // Sheets are kept until the program ends, one for each key.
    static std::map<std::string, DrawnSheet> drawn;
    std::string key;
    // Every theme colour that Draw uses must be in kColours. One left out would not be part of the
    // key, and a theme that differs only in it would be given another theme's sheet.
    for (const std::string_view name : kColours) {
        const Color32 colour(theme.ColorOf(name));
        // The colours are compared as bytes, so themes that differ by less than a byte step share
        // a sheet. The separators keep 1,23 and 12,3 from giving the same key.
        key += sulo::Format("{0},{1},{2},{3};", colour.r, colour.g, colour.b, colour.a);
    }
    // Held during the drawing too, not just for the lookup: the font must not be used by two
    // threads at once, and a second caller with the same colours waits and then finds the sheet
    // ready.
    const std::lock_guard lock(guard);
    auto found = drawn.find(key);
    if (found == drawn.end()) found = drawn.emplace(key, Draw(theme)).first;
    // The caller gets a copy, made while the lock is still held.
    return found->second;
}

}  // namespace packer::ui
