#include "packer/ui/MinimapArt.h"

#include <array>
#include <optional>

#include "packer/ui/Sketch.h"

namespace packer::ui {

using namespace engine;

namespace {

/// Each marker has a cell of its own on the sheet, with room for its outline.
constexpr int kCell = 24;

struct Marker {
    std::string_view name;
    /// In pixels, drawn about the cell's centre.
    Shape shape;
    Color fill;
    /// A ring inside the edge, for the markers that must stand out among the others.
    std::optional<Color> ring;
};

/// The player: an arrow pointing up, which the minimap turns to the role's facing. The other markers are round, since
/// they are turned too.
Shape Arrow() {
    return Polygon({{0, 9}, {7, -7}, {0, -3.5F}, {-7, -7}});
}

Shape Moved(Shape shape, Vec2 offset) {
    return [inner = std::move(shape), offset](Vec2 point) { return inner(point - offset); };
}

}  // namespace

DrawnSheet DrawMinimapMarkers(const Theme& theme) {
    const std::array markers{
        Marker{"minimap-player", Arrow(), theme.ColorOf("goldLight"), std::nullopt},
        Marker{"minimap-friend", Disc(Vec2(0), 3.5F), theme.ColorOf("good"), std::nullopt},
        Marker{"minimap-enemy", Disc(Vec2(0), 3.5F), theme.ColorOf("alertLight"), std::nullopt},
        Marker{"minimap-other", Disc(Vec2(0), 3.5F), theme.ColorOf("link"), std::nullopt},
        Marker{"minimap-pet", Disc(Vec2(0), 2.5F), theme.ColorOf("uncommon"), std::nullopt},
        Marker{"minimap-npc", Disc(Vec2(0), 4), theme.ColorOf("gold"), theme.ColorOf("goldDark")},
        Marker{"minimap-monster", Disc(Vec2(0), 2.5F), theme.ColorOf("health"), std::nullopt},
        Marker{"minimap-elite", Disc(Vec2(0), 4.5F), theme.ColorOf("legendary"), theme.ColorOf("goldLight")},
        Marker{"minimap-boss", Disc(Vec2(0), 6), theme.ColorOf("alert"), theme.ColorOf("goldLight")},
    };
    const IVec2 size(kCell * static_cast<int>(markers.size()), kCell);
    Sketch sketch(size);
    DrawnSheet sheet{"minimap-markers", {}, {}};
    const Color ink = theme.ColorOf("ink");
    for (std::size_t index = 0; index < markers.size(); ++index) {
        const Marker& marker = markers[index];
        // The sketch's origin is its middle.
        const Vec2 centre(
            static_cast<float>(kCell) * (static_cast<float>(index) + 0.5F) - static_cast<float>(size.x) / 2, 0);
        const Shape shape = Moved(marker.shape, centre);
        // A dark edge keeps each marker apart from grass, stone and water alike.
        sketch.Glow(shape, ink.WithAlpha(0.7F), 2);
        sketch.Fill(Grown(shape, 1), ink);
        sketch.Fill(shape, marker.fill, Lerp(marker.fill, ink, 0.25F));
        if (marker.ring) sketch.Fill(Rim(Grown(shape, -1), 1.2F), *marker.ring);
        sheet.pieces.push_back({std::string(marker.name),
                                Rect{static_cast<float>(kCell * static_cast<int>(index)), 0, static_cast<float>(kCell),
                                     static_cast<float>(kCell)},
                                Vec4(0)});
    }
    sheet.picture = sketch.ToPicture();
    return sheet;
}

}  // namespace packer::ui
