#include "packer/ui/MapArt.h"

#include "packer/ui/Sketch.h"

namespace packer::ui {

using namespace engine;

namespace {

constexpr IVec2 kSheet{128, 32};
constexpr float kCell = 32;
constexpr Vec2 kBandHalf{10, 5};

/// The middle of the sheet's cell i, in the sketch's space.
Vec2 CellCenter(int cell) {
    return {kCell * (static_cast<float>(cell) + 0.5F) - static_cast<float>(kSheet.x) / 2, 0};
}

Rect CellRegion(int cell) {
    return {kCell * static_cast<float>(cell), 0, kCell, kCell};
}

/// A round marker with a bright rim and a dark halo, so that it reads over any ground.
void Marker(Sketch& sketch, const Theme& theme, Vec2 center, float radius, std::string_view top,
            std::string_view bottom) {
    const Shape disc = Disc(center, radius);
    sketch.Glow(disc, kBlack.WithAlpha(0.7F), 3);
    sketch.Fill(disc, theme.ColorOf(top), theme.ColorOf(bottom));
    sketch.Fill(Rim(disc, 1.6F), theme.ColorOf("textBright"));
}

}  // namespace

DrawnSheet DrawMapArt(const Theme& theme) {
    Sketch sketch(kSheet);
    DrawnSheet sheet{"worldmap", {}, {}};

    // The band lies in the first cell, as long as a cap on each side; the map stretches its middle column.
    const Vec2 band = CellCenter(0);
    const Shape outline = RoundBox(band, kBandHalf, kBandHalf.y);
    sketch.Fill(outline, theme.ColorOf("ink").WithAlpha(0.75F));
    sketch.Fill(Grown(outline, -1.5F), theme.ColorOf("goldLight"), theme.ColorOf("gold"));
    const Vec2 bandCorner = band - kBandHalf + Vec2(kSheet) * 0.5F;
    sheet.pieces.push_back({"map-path", Rect{bandCorner.x, bandCorner.y, kBandHalf.x * 2, kBandHalf.y * 2}, Vec4(0)});

    // The destination: a gold ring round a red heart.
    const Vec2 end = CellCenter(1);
    const Shape ring = Disc(end, 10);
    sketch.Glow(ring, kBlack.WithAlpha(0.7F), 3);
    sketch.Fill(Rim(ring, 3), theme.ColorOf("goldLight"), theme.ColorOf("goldDark"));
    const Shape heart = Disc(end, 4.5F);
    sketch.Glow(heart, theme.ColorOf("alertLight").WithAlpha(0.6F), 3);
    sketch.Fill(heart, theme.ColorOf("alertLight"), theme.ColorOf("alert"));
    sheet.pieces.push_back({"map-path-end", CellRegion(1), Vec4(0)});

    Marker(sketch, theme, CellCenter(2), 8, "good", "experience");
    sheet.pieces.push_back({"map-player", CellRegion(2), Vec4(0)});
    Marker(sketch, theme, CellCenter(3), 6.5F, "link", "mana");
    sheet.pieces.push_back({"map-mate", CellRegion(3), Vec4(0)});

    sheet.picture = sketch.ToPicture();
    return sheet;
}

}  // namespace packer::ui
