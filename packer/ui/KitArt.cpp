#include "packer/ui/KitArt.h"

#include "packer/ui/EmojiArt.h"
#include "packer/ui/Sketch.h"
#include "packer/ui/SkillBarArt.h"

namespace packer::ui {

using namespace engine;

namespace {

constexpr Vec2 kMiddle(0);
/// How far a panel's shadow reaches beyond its frame.
constexpr float kPanelShadow = 10;

Shape Rhombus(Vec2 center, float reach) {
    return Polygon(
        {center + Vec2(reach, 0), center + Vec2(0, reach), center - Vec2(reach, 0), center - Vec2(0, reach)});
}

/// Draws the kit in the theme's colours.
class Painter {
public:
    explicit Painter(const Theme& theme) : mTheme(theme) {}

    std::vector<DrawnSprite> DrawAll() {
        Backdrop();
        Panel();
        Plate("button", Colour("stone"), Colour("stoneDeep"), Colour("stoneRim"));
        Plate("button-primary", Colour("goldButton"), Colour("goldButtonDeep"), Colour("goldLight"));
        Well();
        Popup();
        Bar();
        Tabs();
        Slots();
        RowMark();
        Marks();
        Coins();
        States();
        Joystick();
        return std::move(mSprites);
    }

private:
    Color Colour(std::string_view name) const { return mTheme.ColorOf(name); }

    void Add(std::string name, const Sketch& sketch, float border = 0) {
        mSprites.push_back({std::move(name), sketch.ToPicture(), Vec4(border)});
    }

    void FillSunken(Sketch& sketch, const Shape& shape) const {
        sketch.Fill(shape, Colour("well"), Colour("wellDeep"));
        sketch.Fill(Rim(shape, 1), Colour("wellRim"), Colour("wellRimLight"));
    }

    void Backdrop() {
        Sketch sketch({320, 180}, 90);
        sketch.Fill(Disc(kMiddle, 9), Colour("night"), Colour("nightDeep"));
        sketch.Glow(Disc({-0.9F, 1.1F}, 0.7F), Colour("moonGlow").WithAlpha(0.6F), 1.1F);
        sketch.Glow(Disc({1.3F, -1.2F}, 0.5F), Colour("emberGlow").WithAlpha(0.5F), 1.1F);
        Add("backdrop", sketch);
    }

    void Panel() {
        constexpr float kReach = 48 - kPanelShadow;
        Sketch sketch({96, 96});
        const Shape frame = RoundBox(kMiddle, Vec2(kReach), 8);
        sketch.Glow(frame, kBlack.WithAlpha(0.8F), kPanelShadow - 1);
        sketch.Fill(frame, Colour("panel"), Colour("panelDeep"));
        sketch.Fill(Rim(frame, 1), Colour("frame"), Colour("frameDeep"));
        const Shape corners = [](Vec2 point) { return kReach - 18 - std::min(std::abs(point.x), std::abs(point.y)); };
        const Color gold = Colour("gold");
        sketch.Fill(Intersection(Rim(Grown(frame, -4), 1), corners), gold.WithAlpha(0.55F), gold.WithAlpha(0.3F));
        Add("panel", sketch, 32);
    }

    void Plate(std::string name, Color top, Color bottom, Color rim) {
        Sketch sketch({40, 40});
        const Shape plate = RoundBox(kMiddle, Vec2(20), 6);
        sketch.Fill(plate, Colour("ink"));
        sketch.Fill(Grown(plate, -1), top, bottom);
        sketch.Fill(Rim(Grown(plate, -1), 1), rim, rim.WithAlpha(0.3F));
        Add(std::move(name), sketch, 8);
    }

    void Well() {
        Sketch sketch({24, 24});
        FillSunken(sketch, RoundBox(kMiddle, Vec2(12), 5));
        Add("well", sketch, 6);

        Sketch round({24, 24});
        FillSunken(round, Disc(kMiddle, 12));
        Add("round-well", round);
    }

    void Popup() {
        Sketch sketch({24, 24});
        const Shape frame = RoundBox(kMiddle, Vec2(12), 5);
        sketch.Fill(frame, Colour("wellDeep"));
        sketch.Fill(Rim(frame, 1), Colour("frameLight"));
        Add("popup", sketch, 6);
    }

    void Bar() {
        // Grey, so that a tint gives it its colour; the light top edge reads as a rounded tube.
        Sketch sketch({16, 16});
        const Shape bar = RoundBox(kMiddle, Vec2(8), 3);
        sketch.Fill(bar, kWhite, Lerp(kWhite, kBlack, 0.45F));
        sketch.Fill(Intersection(Grown(bar, -2), [](Vec2 point) { return 3 - point.y; }), kWhite.WithAlpha(0.35F),
                    kWhite.WithAlpha(0));
        Add("bar", sketch, 3);
    }

    void Tabs() {
        // Round above and open below, where the tab stands on its page.
        AddTab("tab", Intersection(RoundBox({0, -8}, {24, 28}, 8), [](Vec2 point) { return -20 - point.y; }));
        // Round all round, for a choice that stands in a column of its own, on no page.
        AddTab("choice", RoundBox(kMiddle, {24, 20}, 8));
    }

    /// The tab NAME and its chosen look, NAME-on.
    void AddTab(const std::string& name, const Shape& tab) {
        Sketch normal({48, 40});
        normal.Fill(tab, Colour("stone"), Colour("stoneDeep"));
        normal.Fill(Rim(tab, 1), Colour("stoneRim").WithAlpha(0.8F), Colour("stoneRim").WithAlpha(0.15F));
        Add(name, normal, 12);

        Sketch chosen({48, 40});
        chosen.Fill(tab, Colour("panelLight"), Colour("panel"));
        chosen.Fill(Rim(tab, 1), Colour("goldLight"), Colour("frame"));
        chosen.Fill(Intersection(Grown(tab, -1), [](Vec2 point) { return 17 - point.y; }),
                    Colour("gold").WithAlpha(0.35F), Colour("gold").WithAlpha(0));
        Add(name + "-on", chosen, 12);
    }

    void Slots() {
        const Shape frame = RoundBox(kMiddle, Vec2(32), 7);
        Sketch slot({64, 64});
        FillSunken(slot, frame);
        slot.Glow(Grown(frame, -3), Colour("ink").WithAlpha(0.7F), 4);
        slot.Fill(Intersection(Rim(Grown(frame, -2), 1), [](Vec2 point) { return -point.y - 8; }), kWhite.WithAlpha(0),
                  kWhite.WithAlpha(0.06F));
        Add("slot", slot, 14);

        Sketch chosen({64, 64});
        chosen.Glow(Rim(frame, 2), Colour("gold").WithAlpha(0.55F), 5);
        chosen.Fill(Rim(frame, 2), Colour("goldLight"), Colour("gold"));
        Add("slot-on", chosen, 14);

        // White, for the colour of an item's quality.
        Sketch rim({64, 64});
        rim.Fill(Rim(Grown(frame, -1), 1.5F), kWhite, kWhite.WithAlpha(0.55F));
        Add("slot-rim", rim, 14);
    }

    void RowMark() {
        Sketch sketch({24, 24});
        const Shape row = RoundBox(kMiddle, Vec2(12), 4);
        const Color gold = Colour("gold");
        sketch.Fill(row, gold.WithAlpha(0.2F), gold.WithAlpha(0.1F));
        sketch.Fill(Rim(row, 1), gold.WithAlpha(0.6F), gold.WithAlpha(0.35F));
        sketch.Fill(RoundBox({-10.5F, 0}, {1.5F, 8}, 1.5F), Colour("goldLight"), gold);
        Add("row-on", sketch, 8);
    }

    void Marks() {
        // For an image that shows nothing until code gives it a sprite.
        Add("blank", Sketch({4, 4}));

        const Color gold = Colour("gold");
        const Color light = Colour("goldLight");

        Sketch rule({128, 1}, 64);
        rule.Paint([gold](Vec2 point) { return gold.WithAlpha(0.28F * (1 - point.x)); });
        Add("rule", rule);

        const auto framedDiamond = [](Vec2 center) {
            return Union(Rim(Rhombus(center, 6), 1.1F), Rhombus(center, 2.4F));
        };
        Sketch diamond({12, 12});
        diamond.Fill(framedDiamond(kMiddle), light, gold);
        Add("diamond", diamond);

        // The diamond after a teammate's name, with a clear margin on its left so that it stands off the last letter.
        constexpr int kTeamMarkGap = 4;
        Sketch teamMark({12 + kTeamMarkGap, 12});
        teamMark.Fill(framedDiamond({kTeamMarkGap / 2, 0}), light, gold);
        Add("team-mark", teamMark);

        Sketch check({16, 16});
        check.Fill(Union(Line({-5, 0}, {-1.5F, -4}, 2.6F), Line({-1.5F, -4}, {5.5F, 4.5F}, 2.6F)), light, gold);
        Add("check", check);

        Sketch dot({12, 12});
        dot.Fill(Disc(kMiddle, 5.7F), light, Colour("goldDark"));
        Add("dot", dot);

        // The red point that asks for the player's attention, over a button's corner or at a row's end.
        Sketch redpoint({16, 16});
        redpoint.Glow(Disc(kMiddle, 6.5F), Colour("ink").WithAlpha(0.7F), 1.5F);
        redpoint.Fill(Disc(kMiddle, 6.5F), Colour("alertLight"), Colour("alert"));
        redpoint.Fill(Rim(Disc(kMiddle, 6.5F), 1), Colour("textBright").WithAlpha(0.85F));
        Add("redpoint", redpoint);

        Sketch knob({24, 24});
        knob.Glow(Disc({0, -1}, 9), kBlack.WithAlpha(0.8F), 2);
        knob.Fill(Disc(kMiddle, 9.5F), light, Colour("goldDark"));
        knob.Fill(Disc(kMiddle, 6), Colour("goldDark"), light);
        Add("knob", knob);

        Sketch chevron({14, 10});
        chevron.Fill(Union(Line({-5, 2.5F}, {0, -2.5F}, 2), Line({0, -2.5F}, {5, 2.5F}, 2)), gold);
        Add("chevron", chevron);

        Sketch close({20, 20});
        close.Fill(Union(Line({-5.5F, -5.5F}, {5.5F, 5.5F}, 2.4F), Line({-5.5F, 5.5F}, {5.5F, -5.5F}, 2.4F)), light,
                   gold);
        Add("close", close);

        Sketch minus({16, 16});
        minus.Fill(Line({-5.5F, 0}, {5.5F, 0}, 2.6F), light, gold);
        Add("minus", minus);

        Sketch plus({16, 16});
        plus.Fill(Union(Line({-5.5F, 0}, {5.5F, 0}, 2.6F), Line({0, -5.5F}, {0, 5.5F}, 2.6F)), light, gold);
        Add("plus", plus);
    }

    /// The marks of the two currencies that prices are asked in, on a clear ground so that they read beside a number:
    /// a cut red gem, and two silver coins, one over the other.
    void Coins() {
        const Color ink = Colour("ink").WithAlpha(0.7F);

        Sketch gem({32, 32});
        const Shape stone = Polygon({{11, 5}, {6, 11}, {-6, 11}, {-11, 5}, {0, -12}});
        gem.Glow(stone, ink, 2);
        gem.Fill(stone, Colour("gemLight"), Colour("gemDeep"));
        // The table and the right half of the pavilion catch the light; the left half lies in shade.
        gem.Fill(Polygon({{3, 5}, {6, 11}, {-6, 11}, {-3, 5}}), Colour("gemLight").WithAlpha(0.85F));
        gem.Fill(Polygon({{0, -12}, {11, 5}, {3, 5}}), kWhite.WithAlpha(0.25F));
        gem.Fill(Polygon({{-11, 5}, {0, -12}, {-3, 5}}), Colour("gemDeep").WithAlpha(0.6F));
        gem.Fill(Rim(stone, 1), Colour("gemLight").WithAlpha(0.7F), Colour("gemDeep"));
        Add("coin-gems", gem);

        Sketch silver({32, 32});
        const Shape back = Disc({3.5F, -3}, 9.5F);
        const Shape front = Disc({-2.5F, 2.5F}, 9.5F);
        silver.Glow(Union(back, front), ink, 2);
        for (const Shape& coin : {back, front}) {
            silver.Fill(coin, Colour("silverLight"), Colour("silverDeep"));
            silver.Fill(Rim(coin, 1.2F), Colour("silverDeep"));
            silver.Fill(Rim(Grown(coin, -3), 1), Colour("silverLight").WithAlpha(0.8F), Colour("silver"));
        }
        Add("coin-silver", silver);
    }

    /// Lamps that tell how a server or a link is doing: open, busy, full and closed.
    void States() {
        const std::pair<std::string_view, std::string_view> lamps[] = {
            {"state-good", "good"}, {"state-busy", "stamina"}, {"state-full", "bad"}, {"state-off", "faint"}};
        for (const auto& [name, colour] : lamps) {
            Sketch lamp({18, 18});
            lamp.Glow(Disc(kMiddle, 6.5F), Colour(colour).WithAlpha(0.45F), 2.5F);
            lamp.Fill(Disc(kMiddle, 6.5F), Colour(colour), Colour(colour) * Color{0.6F, 0.6F, 0.6F, 1});
            lamp.Fill(Rim(Disc(kMiddle, 6.5F), 1), Colour("ink").WithAlpha(0.6F));
            Add(std::string(name), lamp);
        }
    }

    /// The move joystick: a ring over a dim disc with a faint hub, and what turns inside it to point the way, drawn
    /// pointing right: the knob, pushed out from the hub, and the arrow at the ring. Since the knob turns with the
    /// arrow, it lies under the thumb's way at every angle. The ring's radius is the walk area's, in the joystick's own
    /// units.
    void Joystick() {
        constexpr float kRing = 100;
        constexpr float kHub = 36;
        constexpr Vec2 kKnob(50, 0);
        constexpr float kKnobRadius = 24;
        Sketch base({208, 208});
        const Shape disc = Disc(kMiddle, kRing);
        base.Glow(disc, kBlack.WithAlpha(0.45F), 4);
        base.Fill(disc, Colour("night").WithAlpha(0.45F), Colour("nightDeep").WithAlpha(0.6F));
        base.Fill(Rim(disc, 2.5F), Colour("goldLight").WithAlpha(0.75F), Colour("goldDark").WithAlpha(0.75F));
        base.Fill(Rim(Disc(kMiddle, kHub), 1.5F), Colour("gold").WithAlpha(0.3F));
        base.Fill(Disc(kMiddle, 6), Colour("gold").WithAlpha(0.35F));
        Add("joystick", base);

        Sketch arrow({208, 208});
        const Shape knob = Disc(kKnob, kKnobRadius);
        arrow.Fill(Line(kMiddle, kKnob, 10), Colour("gold").WithAlpha(0.25F));
        arrow.Glow(knob, kBlack.WithAlpha(0.5F), 5);
        arrow.Fill(knob, Colour("goldLight").WithAlpha(0.85F), Colour("goldDark").WithAlpha(0.85F));
        arrow.Fill(Rim(knob, 2), Colour("goldLight"));
        const Shape head = Polygon({{97, 0}, {78, 16}, {82, 0}, {78, -16}});
        arrow.Glow(head, Colour("goldLight").WithAlpha(0.45F), 8);
        arrow.Fill(head, Colour("goldLight"), Colour("gold"));
        arrow.Fill(Rim(Disc(kMiddle, kRing), 3), Colour("goldLight").WithAlpha(0.25F));
        Add("joystick-arrow", arrow);
    }

    const Theme& mTheme;
    std::vector<DrawnSprite> mSprites;
};

}  // namespace

std::vector<DrawnSprite> DrawKitArt(const Theme& theme) {
    std::vector<DrawnSprite> sprites = Painter(theme).DrawAll();
    DrawSkillBarArt(theme, sprites);
    DrawEmojiArt(theme, sprites);
    return sprites;
}

}  // namespace packer::ui
