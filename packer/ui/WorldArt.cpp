/*
 * Paints the health bars and the round shadow by computing a colour for each point, and gathers
 * them with three sheets drawn elsewhere. Painting counts from the sheet's middle, while a piece's
 * region counts from the bottom-left corner, so HpBars converts between the two.
 */
#include "packer/ui/WorldArt.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "packer/ui/BattleNumberArt.h"
#include "packer/ui/MapArt.h"
#include "packer/ui/MinimapArt.h"
#include "packer/ui/Sketch.h"

namespace packer::ui {

using namespace engine;

namespace {

constexpr IVec2 kBarSheet{64, 48};
constexpr Vec2 kBarHalf{30, 4};
constexpr float kBarPitch = 12;
constexpr int kBlobSide = 64;

/// Bar i is centred this high over the sheet's middle.
float BarCenter(int bar) {
    // The centres are 18, 6, -6 and -18: the stack is symmetric, with gaps of 4 pixels between
    // bars and 2 at the top and bottom of the sheet. Another bar or pitch needs a new offset in
    // place of 14.
    return kBarHalf.y + 14 - kBarPitch * static_cast<float>(bar);
}

DrawnSheet HpBars(const Theme& theme) {
    struct Bar {
        std::string_view name;
        Color top;
        Color bottom;
    };
    const std::array bars{
        Bar{"hpbar-empty", theme.ColorOf("wellRim"), theme.ColorOf("well")},
        Bar{"hpbar-enemy", theme.ColorOf("bad"), theme.ColorOf("health")},
        Bar{"hpbar-friend", theme.ColorOf("good"), theme.ColorOf("experience")},
        Bar{"hpbar-neutral", theme.ColorOf("goldLight"), theme.ColorOf("stamina")},
    };
    Sketch sketch(kBarSheet);
    DrawnSheet sheet{"hpbars", {}, {}};
    for (int index = 0; index < static_cast<int>(bars.size()); ++index) {
        const Bar& bar = bars[static_cast<std::size_t>(index)];
        const Vec2 center(0, BarCenter(index));
        const Shape outline = RoundBox(center, kBarHalf, 2);
        sketch.Fill(outline, theme.ColorOf("ink"));
        // The gradient runs over the bar alone, not over the sheet.
        const Shape inside = Grown(outline, -1);
        // `inside` serves as a signed distance, negative within the shape: cover is full half a
        // pixel inside the edge and gone half a pixel outside. The ink painted before stays
        // visible as a rim.
        sketch.Paint([&](Vec2 point) {
            const Color color = Lerp(bar.bottom, bar.top, Clamp01((point.y - center.y) / (kBarHalf.y * 2) + 0.5F));
            return color.WithAlpha(color.a * Clamp01(0.5F - inside(point)));
        });
        // For bar 0 this is (32 + 0 - 30, 24 + 18 - 4) = (2, 38), so its region is 60 by 8 pixels
        // from there.
        const Vec2 bottomLeft = Vec2(kBarSheet) * 0.5F + center - kBarHalf;
        sheet.pieces.push_back(
            {std::string(bar.name), Rect{bottomLeft.x, bottomLeft.y, kBarHalf.x * 2, kBarHalf.y * 2}, Vec4(1)});
    }
    sheet.picture = sketch.ToPicture();
    return sheet;
}

DrawnSheet Blob() {
    Sketch sketch({kBlobSide, kBlobSide});
    constexpr float kRadius = kBlobSide / 2.0F;
    sketch.Paint([](Vec2 point) {
        // The clamp matters in the corners, where the reach is about 1.41: the curve below turns
        // back there, and the shadow would reappear. Halfway out the fade is 0.5 and the alpha
        // 0.3.
        const float reach = std::clamp(glm::length(point) / kRadius, 0.0F, 1.0F);
        const float fade = 1 - reach * reach * (3 - 2 * reach);
        return kBlack.WithAlpha(0.6F * fade);
    });
    return {"blob-shadow", sketch.ToPicture(), {{"blob-shadow", Rect{0, 0, kBlobSide, kBlobSide}, Vec4(0)}}};
}

}  // namespace

std::vector<DrawnSheet> DrawWorldArt(const Theme& theme) {
    std::vector<DrawnSheet> sheets;
    sheets.push_back(HpBars(theme));
    sheets.push_back(Blob());
    sheets.push_back(DrawBattleNumbers(theme));
    sheets.push_back(DrawMapArt(theme));
    sheets.push_back(DrawMinimapMarkers(theme));
    return sheets;
}

}  // namespace packer::ui
