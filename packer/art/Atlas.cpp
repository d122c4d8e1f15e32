/*
 * Packs many pictures onto a few large textures. Pieces gather in the atlas as they are added;
 * writing sorts pointers to them by height, lays them on shelves from left to right and top to
 * bottom, and opens a further page when one is full. Only once every place is known are the pages
 * drawn and encoded, since a sprite's region depends on the final height of its page. Shrinking a
 * picture is separate and needs no atlas.
 */
#include "packer/art/Atlas.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "sulo.CoreModule/Error.h"

namespace packer {
namespace {

/// Between pictures, so that filtering at their edges does not take in a neighbour.
constexpr int kGap = 2;
// Widths double from here, so a page's width is a power of two from 64 to 2048.
constexpr int kSmallestPage = 64;

// Relies on four bytes a pixel, which Add ensures by refusing every format but Rgba.
void Copy(const engine::Picture& from, engine::Picture& to, engine::IVec2 topLeft) {
    const auto rowBytes = static_cast<std::size_t>(from.Size().x) * 4;
    for (int y = 0; y < from.Size().y; ++y) {
        std::ranges::copy(from.Row(y).first(rowBytes), to.Row(topLeft.y + y).subspan(topLeft.x * 4).begin());
    }
}

// Finds the first width that holds the widest picture and whose square covers the whole area. One
// picture of 64 by 64 counts as 66 by 66 with its gap, so 64 is too narrow and the page becomes
// 128 wide.
int PageWidthFor(double area, int widest) {
    int width = kSmallestPage;
    while (width < Atlas::kPageSide && (width < widest || static_cast<double>(width) * width < area)) width *= 2;
    return width;
}

}  // namespace

// A side of exactly 2048 still passes. Write depends on this limit: a picture that fits no shelf
// or page left over must fit an empty one.
void Atlas::Add(std::string sprite, engine::Picture picture, engine::Vec2 pivot) {
    if (picture.Size().x > kPageSide || picture.Size().y > kPageSide || picture.Format() != engine::PixelFormat::Rgba) {
        throw sulo::Error(sulo::ErrorKind::InvalidArgument, "The picture " + sprite + " does not fit a texture");
    }
    mPieces.push_back({std::move(sprite), std::move(picture), pivot});
}

void Atlas::Write(engine::BundleWriter& bundle, const std::string& prefix, float pixelsPerUnit) const {
    std::vector<const Piece*> order;
    double area = 0;
    int widest = 0;
    for (const auto& piece : mPieces) {
        order.push_back(&piece);
        // The gap is counted with each picture here, but the placing below does not ask for one
        // after the last picture of a shelf, so a picture 2048 wide still fits.
        area += static_cast<double>(piece.picture.Size().x + kGap) * (piece.picture.Size().y + kGap);
        widest = std::max(widest, piece.picture.Size().x + kGap);
    }
    // Tallest first, so that each shelf wastes little above its shorter pictures.
    std::ranges::sort(order, [](const Piece* a, const Piece* b) {
        if (a->picture.Size().y != b->picture.Size().y) return a->picture.Size().y > b->picture.Size().y;
        // Equal heights are ordered by name, so that the layout does not hang on the order in
        // which the pictures were added.
        return a->sprite < b->sprite;
    });
    const int width = PageWidthFor(area, widest);

    struct Placed {
        const Piece* piece;
        engine::IVec2 topLeft;
    };
    std::vector<std::vector<Placed>> pages(1);
    std::vector<int> heights(1, 0);
    engine::IVec2 cursor{0, 0};
    int shelf = 0;
    for (const Piece* piece : order) {
        const engine::IVec2 size = piece->picture.Size();
        // The shelf's height must be added to the cursor before it is reset. As heights only fall
        // along the order, the first picture of a shelf is its tallest.
        if (cursor.x + size.x > width) cursor = {0, cursor.y + shelf + kGap}, shelf = 0;
        // Only the first picture of a shelf can meet this, because those after it are no taller.
        // The new page starts with an empty shelf at its top.
        if (cursor.y + size.y > kPageSide) {
            pages.emplace_back();
            heights.push_back(0);
            cursor = {0, 0};
            shelf = 0;
        }
        pages.back().push_back({piece, cursor});
        heights.back() = std::max(heights.back(), cursor.y + size.y);
        shelf = std::max(shelf, size.y);
        cursor.x += size.x + kGap;
    }

    for (std::size_t page = 0; page < pages.size(); ++page) {
        const std::string texture = prefix + std::to_string(page);
        // An atlas without pieces still has one page, of height 0, which is written as a texture
        // of 64 by 1.
        const int height = std::max(heights[page], 1);
        engine::Picture sheet({width, height});
        for (const auto& [piece, topLeft] : pages[page]) {
            Copy(piece->picture, sheet, topLeft);
            const engine::IVec2 size = piece->picture.Size();
            // Places were counted from the top, but a region counts from the bottom. On a page 100
            // high, a picture 30 high placed 10 from the top gets the region's y of 100 - 10 - 30
            // = 60.
            const nlohmann::json sprite{
                {"texture", texture},
                {"region", {topLeft.x, height - topLeft.y - size.y, size.x, size.y}},
                {"pivot", {piece->pivot.x, piece->pivot.y}},
                {"pixelsPerUnit", pixelsPerUnit},
            };
            bundle.Add(engine::AssetKind::Sprite, piece->sprite, sprite.dump());
        }
        bundle.AddTexture(texture, sheet.EncodePng());
    }
}

engine::Picture Shrink(const engine::Picture& picture, int side) {
    const engine::IVec2 from = picture.Size();
    // The cap of 1 means that a small picture keeps its size and is never enlarged.
    const float scale = std::min(1.0F, static_cast<float>(side) / static_cast<float>(std::max(from.x, from.y)));
    // A side may not round away to nothing: 1000 by 2 shrunk to 64 gives a height of 0.128, which
    // becomes 1.
    const engine::IVec2 to = glm::max(engine::IVec2(glm::round(engine::Vec2(from) * scale)), engine::IVec2(1));
    engine::Picture shrunk(to);
    for (int y = 0; y < to.y; ++y) {
        for (int x = 0; x < to.x; ++x) {
            // Every source pixel whose centre lies in the target pixel, weighed by its opacity.
            const int x0 = x * from.x / to.x;
            // A block ends where the next begins, so no source pixel is counted twice. From 100 to
            // 64 pixels, target 0 takes source 0 and target 1 takes sources 1 and 2.
            const int x1 = std::max(x0 + 1, (x + 1) * from.x / to.x);
            const int y0 = y * from.y / to.y;
            const int y1 = std::max(y0 + 1, (y + 1) * from.y / to.y);
            double r = 0, g = 0, b = 0, a = 0;
            for (int sy = y0; sy < y1; ++sy) {
                for (int sx = x0; sx < x1; ++sx) {
                    const engine::Color32 c = picture.At(sx, sy);
                    r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, a += c.a;
                }
            }
            const double count = static_cast<double>(x1 - x0) * (y1 - y0);
            // Dividing by the summed opacity, not by the count, keeps clear pixels from darkening
            // the edges. An opaque red pixel averaged with a clear black one stays 255 red, and
            // only its alpha falls to 128. A wholly clear block gives 0.
            const auto channel = [&](double sum) {
                return static_cast<std::uint8_t>(a > 0 ? std::lround(sum / a) : 0);
            };
            shrunk.Set(x, y, {channel(r), channel(g), channel(b), static_cast<std::uint8_t>(std::lround(a / count))});
        }
    }
    return shrunk;
}

}  // namespace packer
