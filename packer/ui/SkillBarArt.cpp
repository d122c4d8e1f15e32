#include "packer/ui/SkillBarArt.h"

#include <string>

#include "packer/ui/Sketch.h"

namespace packer::ui {

using namespace engine;

namespace {

constexpr Vec2 kMiddle(0);

class SkillBarPainter {
public:
    SkillBarPainter(const Theme& theme, std::vector<DrawnSprite>& sprites) : mTheme(theme), mSprites(sprites) {}

    void DrawAll() {
        Slot("skill-slot", 76, 2, 48);
        Slot("skill-slot-main", 108, 3, 64);
        Sweep();
        Stick();
        Cancel();
    }

private:
    Color Colour(std::string_view name) const { return mTheme.ColorOf(name); }

    void Add(std::string name, const Sketch& sketch) {
        mSprites.push_back({std::move(name), sketch.ToPicture(), Vec4(0)});
    }

    /// A gilded medallion with a square socket for the skill's icon, and a soft shadow under it so that it stands off
    /// the ground.
    void Slot(std::string name, int side, float rimWidth, float socket) {
        const float radius = static_cast<float>(side) / 2 - 3;
        Sketch sketch({side, side});
        const Shape ring = Disc(kMiddle, radius);
        sketch.Glow(ring, kBlack.WithAlpha(0.7F), 3);
        sketch.Fill(ring, Colour("ink"));
        sketch.Fill(Grown(ring, -1), Colour("stone"), Colour("nightDeep"));
        sketch.Fill(Rim(Grown(ring, -1), rimWidth), Colour("goldLight"), Colour("goldDark"));
        // A faint gleam along the top of the ring.
        sketch.Fill(Intersection(Rim(Grown(ring, -1 - rimWidth), 1.2F),
                                 [radius](Vec2 point) { return radius * 0.3F - point.y; }),
                    kWhite.WithAlpha(0.22F), kWhite.WithAlpha(0));
        const Shape well = RoundBox(kMiddle, Vec2(socket / 2), 5);
        sketch.Glow(well, kBlack.WithAlpha(0.8F), 3);
        sketch.Fill(well, Colour("wellDeep"), Colour("well"));
        sketch.Fill(Rim(Grown(well, 1), 1), Colour("gold").WithAlpha(0.7F), Colour("goldDark").WithAlpha(0.7F));
        Add(std::move(name), sketch);
    }

    /// Filled round from twelve o'clock over the icon's socket, it covers the part of the cooldown still to run.
    void Sweep() {
        Sketch sketch({64, 64});
        sketch.Fill(RoundBox(kMiddle, Vec2(32), 5), Colour("ink").WithAlpha(0.78F));
        Add("skill-sweep", sketch);
    }

    /// The ring around an aimed skill's button and the knob that the thumb pulls; the ring's radius is the stick's
    /// area in its own units.
    void Stick() {
        constexpr float kRing = 100;
        Sketch ring({208, 208});
        const Shape disc = Disc(kMiddle, kRing);
        ring.Fill(disc, Colour("night").WithAlpha(0.35F), Colour("nightDeep").WithAlpha(0.5F));
        ring.Fill(Rim(disc, 2.5F), Colour("goldLight").WithAlpha(0.8F), Colour("goldDark").WithAlpha(0.8F));
        ring.Fill(Rim(Disc(kMiddle, kRing * 0.5F), 1), Colour("gold").WithAlpha(0.25F));
        Add("skill-ring", ring);

        Sketch knob({60, 60});
        const Shape face = Disc(kMiddle, 24);
        knob.Glow(face, kBlack.WithAlpha(0.6F), 5);
        knob.Fill(face, Colour("goldLight").WithAlpha(0.9F), Colour("goldDark").WithAlpha(0.9F));
        knob.Fill(Rim(face, 2), Colour("goldLight"));
        knob.Fill(Disc(kMiddle, 8), Colour("goldDark").WithAlpha(0.8F), Colour("goldLight").WithAlpha(0.8F));
        Add("skill-knob", knob);
    }

    /// Where a release throws the aimed cast away: a red seal with a cross.
    void Cancel() {
        Sketch sketch({96, 96});
        const Shape disc = Disc(kMiddle, 42);
        sketch.Glow(disc, Colour("bad").WithAlpha(0.5F), 5);
        sketch.Fill(disc, Colour("health").WithAlpha(0.55F), Colour("ink").WithAlpha(0.7F));
        sketch.Fill(Rim(disc, 2.5F), Colour("bad"), Colour("health"));
        const Shape cross = Union(Line({-15, -15}, {15, 15}, 6), Line({-15, 15}, {15, -15}, 6));
        sketch.Fill(cross, Colour("textBright"), Colour("bad"));
        Add("skill-cancel", sketch);
    }

    const Theme& mTheme;
    std::vector<DrawnSprite>& mSprites;
};

}  // namespace

void DrawSkillBarArt(const Theme& theme, std::vector<DrawnSprite>& sprites) {
    SkillBarPainter(theme, sprites).DrawAll();
}

}  // namespace packer::ui
