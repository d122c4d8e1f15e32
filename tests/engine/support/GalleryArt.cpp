/*
 * Paints the gallery's sprites in code: a Sketch is filled with one shape upon another, later
 * fills covering earlier ones, and ToSprite wraps its picture in a texture and a sprite. A Shape
 * maps a point to a value that is negative inside and positive outside, so a plain lambda can
 * serve to cut another shape. The origin is the middle of the picture and y points up. The sprites
 * that are sliced are measured in pixels, whereas the icons use the units of IconSketch, so that
 * one set of numbers serves whatever size is asked for.
 */
#include "engine/support/GalleryArt.h"

#include "packer/ui/Sketch.h"

namespace test::art {

using namespace engine;
using namespace packer;

namespace {

constexpr Color kInk = Rgb(0x090A0E);
constexpr Color kBrightGold = Rgb(0xF6DE9C);
constexpr Color kDarkGold = Rgb(0x8C6528);
constexpr Color kSteel = Rgb(0xE3E9F2);
constexpr Color kDarkSteel = Rgb(0x7B869A);
constexpr Vec2 kMiddle(0);

/// `border` is in pixels, all round.
SpritePtr ToSprite(const Sketch& sketch, float border = 0) {
    // GalleryKit::AddImage slices a sprite whose border is not 0, so a rounded corner must fit
    // within the border or it is stretched with the sides.
    return std::make_shared<Sprite>("sketch", std::make_shared<Texture>("sketch", sketch.ToPicture()),
                                    Sprite::Shape{.border = Vec4(border)});
}

Color Lighter(Color color, float amount) {
    return Lerp(color, kWhite, amount);
}

// The blend ends at kInk, the colour of the outlines, and not at black: 0 keeps the colour, 1
// gives kInk.
Color Darker(Color color, float amount) {
    return Lerp(color, kInk, amount);
}

Shape Rhombus(Vec2 center, float reach) {
    return Polygon(
        {center + Vec2(reach, 0), center + Vec2(0, reach), center - Vec2(reach, 0), center - Vec2(0, reach)});
}

/// From -1 to 1 both ways.
Sketch IconSketch(int size) {
    return Sketch(IVec2(size), static_cast<float>(size) / 2);
}

// The ink goes first and is 0.06 larger, so that it shows only as a margin round the shape. The
// margin is in sketch units: on an icon it is 0.06 * size / 2 pixels, which is 0.6 at size 20 and
// 1.92 at size 64. On a sketch with one unit per pixel it would all but vanish.
void FillOutlined(Sketch& sketch, const Shape& shape, Color top, Color bottom) {
    sketch.Fill(Grown(shape, 0.06F), kInk.WithAlpha(0.85F));
    sketch.Fill(shape, top, bottom);
}

// Ink fills the whole picture, and the gradient on top is a pixel smaller, which leaves the ink as
// an outline. The rim fades downwards, as if lit from above. The border of 8 is wider than the
// corner radius of 6, so slicing leaves the curves as they are.
SpritePtr RaisedPlate(Color top, Color bottom, Color rim) {
    Sketch sketch({40, 40});
    const Shape plate = RoundBox(kMiddle, Vec2(20), 6);
    sketch.Fill(plate, kInk);
    sketch.Fill(Grown(plate, -1), top, bottom);
    sketch.Fill(Rim(Grown(plate, -1), 1), rim, rim.WithAlpha(0.3F));
    return ToSprite(sketch, 8);
}

// The rim is lighter at the bottom than at the top, the reverse of RaisedPlate, which makes the
// shape look pressed in. Its width of 1 is a pixel only on a sketch with one unit per pixel.
void FillSunken(Sketch& sketch, const Shape& shape) {
    sketch.Fill(shape, Rgb(0x0B0D12), Rgb(0x12151C));
    sketch.Fill(Rim(shape, 1), Rgb(0x2C313D), Rgb(0x404757));
}

}  // namespace

SpritePtr Backdrop() {
    Sketch sketch({320, 180}, 90);
    // At 90 pixels per unit the picture reaches about 1.78 to the sides and 1 up and down, so a
    // disc of radius 9 covers it right into the corners.
    sketch.Fill(Disc(kMiddle, 9), Rgb(0x12151E), Rgb(0x0A0B10));
    // Both glows have their centres beyond an edge, at y = 1.1 and y = -1.2 where the picture ends
    // at 1 and -1, so only a part of each is seen.
    sketch.Glow(Disc({-0.9F, 1.1F}, 0.7F), Rgb(0x2C3752).WithAlpha(0.6F), 1.1F);
    sketch.Glow(Disc({1.3F, -1.2F}, 0.5F), Rgb(0x4A2A1C).WithAlpha(0.5F), 1.1F);
    return ToSprite(sketch);
}

SpritePtr Panel() {
    // Half the picture less the shadow, 48 - 10 = 38. AddPanel in GalleryKit widens the image by
    // the same constant, which brings the painted frame back onto the panel's bounds.
    constexpr float kReach = 48 - kPanelShadow;
    Sketch sketch({96, 96});
    const Shape frame = RoundBox(kMiddle, Vec2(kReach), 8);
    sketch.Glow(frame, kBlack.WithAlpha(0.8F), kPanelShadow - 1);
    sketch.Fill(frame, Rgb(0x1F232E), Rgb(0x1A1D26));
    sketch.Fill(Rim(frame, 1), Rgb(0x6A5A3A), Rgb(0x3A342A));

    // Negative only where |x| and |y| both exceed 38 - 18 = 20, so the intersection keeps just the
    // four corners of the inner line. They end 48 - 20 = 28 pixels from the picture's edge, inside
    // the border of 32, so slicing does not stretch them.
    const Shape corners = [](Vec2 point) { return kReach - 18 - std::min(std::abs(point.x), std::abs(point.y)); };
    sketch.Fill(Intersection(Rim(Grown(frame, -4), 1), corners), kGold.WithAlpha(0.55F), kGold.WithAlpha(0.3F));
    return ToSprite(sketch, 32);
}

SpritePtr GoldButton() {
    return RaisedPlate(Rgb(0xB98C42), Rgb(0x6E4B1C), kBrightGold);
}

SpritePtr StoneButton() {
    return RaisedPlate(Rgb(0x434B5E), Rgb(0x282D3A), Rgb(0x707B94));
}

SpritePtr Well() {
    Sketch sketch({24, 24});
    FillSunken(sketch, RoundBox(kMiddle, Vec2(12), 5));
    return ToSprite(sketch, 6);
}

SpritePtr Popup() {
    Sketch sketch({24, 24});
    const Shape frame = RoundBox(kMiddle, Vec2(12), 5);
    sketch.Fill(frame, Rgb(0x12151C));
    sketch.Fill(Rim(frame, 1), Rgb(0x8A7343));
    return ToSprite(sketch, 6);
}

SpritePtr Bar() {
    Sketch sketch({16, 16});
    sketch.Fill(RoundBox(kMiddle, Vec2(8), 3), kWhite, Rgb(0x8A8A8A));
    return ToSprite(sketch, 3);
}

SpritePtr Rule() {
    Sketch sketch({128, 1}, 64);
    // At 64 pixels per unit x runs from -1 to 1, so the alpha falls from 0.56 at the left end to 0
    // at the right.
    sketch.Paint([](Vec2 point) { return kGold.WithAlpha(0.28F * (1 - point.x)); });
    return ToSprite(sketch);
}

SpritePtr Diamond() {
    Sketch sketch({12, 12});
    sketch.Fill(Union(Rim(Rhombus(kMiddle, 6), 1.1F), Rhombus(kMiddle, 2.4F)), kBrightGold, kGold);
    return ToSprite(sketch);
}

SpritePtr Check() {
    Sketch sketch({16, 16});
    sketch.Fill(Union(Line({-5, 0}, {-1.5F, -4}, 2.6F), Line({-1.5F, -4}, {5.5F, 4.5F}, 2.6F)), kBrightGold, kGold);
    return ToSprite(sketch);
}

SpritePtr RoundWell() {
    Sketch sketch({24, 24});
    FillSunken(sketch, Disc(kMiddle, 12));
    return ToSprite(sketch);
}

SpritePtr Dot() {
    Sketch sketch({12, 12});
    sketch.Fill(Disc(kMiddle, 5.7F), kBrightGold, Rgb(0xB88A3E));
    return ToSprite(sketch);
}

SpritePtr Knob() {
    Sketch sketch({24, 24});
    // The shadow sits 1 lower than the knob and ends 1 + 9 + 2 = 12 below the middle, just where
    // the picture does; a larger one would be cut off.
    sketch.Glow(Disc({0, -1}, 9), kBlack.WithAlpha(0.8F), 2);
    sketch.Fill(Disc(kMiddle, 9.5F), kBrightGold, kDarkGold);
    // Dark above light, against the gradient of the disc below it, so the middle looks hollow.
    sketch.Fill(Disc(kMiddle, 6), Rgb(0x9A7230), Rgb(0xEBCB82));
    return ToSprite(sketch);
}

SpritePtr Chevron() {
    Sketch sketch({14, 10});
    sketch.Fill(Union(Line({-5, 2.5F}, {0, -2.5F}, 2), Line({0, -2.5F}, {5, 2.5F}, 2)), kGold);
    return ToSprite(sketch);
}

SpritePtr Potion(int size, Color liquid) {
    Sketch sketch = IconSketch(size);
    const Shape flask = Union(Disc({0, -0.28F}, 0.6F), RoundBox({0, 0.4F}, {0.2F, 0.25F}, 0.02F));
    // The cork comes before the glass, so that the neck, whose top is at 0.65, covers the cork's
    // lower end at 0.58.
    FillOutlined(sketch, RoundBox({0, 0.74F}, {0.16F, 0.16F}, 0.05F), Rgb(0xB5834F), Rgb(0x6B4526));
    FillOutlined(sketch, Union(flask, Line({-0.22F, 0.6F}, {0.22F, 0.6F}, 0.13F)), Rgb(0x9FB2C8), Rgb(0x39455A));
    const Shape level = [](Vec2 point) { return point.y - 0.02F; };
    // Shrinking the flask by 0.07 leaves a wall of glass round the liquid, and the intersection
    // drops all that lies above the level at y = 0.02.
    sketch.Fill(Intersection(Grown(flask, -0.07F), level), Lighter(liquid, 0.7F), Darker(liquid, 0.1F) * liquid);
    sketch.Fill(Line({-0.36F, -0.3F}, {-0.24F, -0.02F}, 0.11F), kWhite.WithAlpha(0.65F));
    return ToSprite(sketch);
}

SpritePtr Gem(int size, Color color) {
    Sketch sketch = IconSketch(size);
    constexpr Vec2 kTip(0, -0.76F);
    // The whole outline is filled first, and the facets then cover parts of it with shared corners
    // at (-0.3, 0.18), (0.3, 0.18) and the tip. Where no facet follows, as at the lower left, this
    // first gradient is what shows; a corner that moves must move in each polygon that has it.
    FillOutlined(sketch, Polygon({{-0.42F, 0.62F}, {0.42F, 0.62F}, {0.78F, 0.18F}, kTip, {-0.78F, 0.18F}}),
                 Lighter(color, 0.3F), Darker(color, 0.45F));
    sketch.Fill(Polygon({{-0.3F, 0.18F}, {0.3F, 0.18F}, kTip}), Lighter(color, 0.5F), color);
    sketch.Fill(Polygon({{0.3F, 0.18F}, {0.78F, 0.18F}, kTip}), Darker(color, 0.4F));
    sketch.Fill(Polygon({{-0.3F, 0.18F}, {0, 0.62F}, {0.3F, 0.18F}}), Lighter(color, 0.65F));
    sketch.Fill(Polygon({{-0.78F, 0.18F}, {-0.42F, 0.62F}, {-0.3F, 0.18F}}), Lighter(color, 0.45F));
    return ToSprite(sketch);
}

SpritePtr Orb(int size, Color color) {
    Sketch sketch = IconSketch(size);
    const Shape ball = Disc(kMiddle, 0.94F);
    // A colour times itself loses more in its weak channels than in its strong ones: 0.5 becomes
    // 0.25 while 1 stays 1. The lower half thus grows richer in hue as well as darker.
    sketch.Fill(ball, color, Darker(color * color, 0.4F));
    sketch.Glow(Disc({0, -0.3F}, 0.3F), color.WithAlpha(0.7F), 0.4F);
    sketch.Glow(Disc({-0.32F, 0.42F}, 0.16F), kWhite.WithAlpha(0.5F), 0.2F);
    sketch.Fill(Rim(ball, 0.08F), kGold, kDarkGold);
    return ToSprite(sketch);
}

SpritePtr Sword(int size) {
    Sketch sketch = IconSketch(size);
    FillOutlined(sketch, Line({-0.68F, -0.68F}, {-0.3F, -0.3F}, 0.17F), Rgb(0x9A6538), Rgb(0x6B4226));
    FillOutlined(sketch, Polygon({{-0.42F, -0.2F}, {0.52F, 0.76F}, {0.85F, 0.85F}, {0.76F, 0.52F}, {-0.2F, -0.42F}}),
                 kWhite, kDarkSteel);
    // Shades the half of the blade below its diagonal. The polygon starts at (-0.31, -0.31),
    // midway between the two corners of the blade's base.
    sketch.Fill(Polygon({{-0.31F, -0.31F}, {0.85F, 0.85F}, {0.76F, 0.52F}, {-0.2F, -0.42F}}), kInk.WithAlpha(0.28F));
    // Guard and pommel come last because they cover the joints: the guard crosses the diagonal at
    // (-0.33, -0.33), where grip and blade overlap.
    FillOutlined(sketch, Union(Line({-0.6F, -0.06F}, {-0.06F, -0.6F}, 0.16F), Disc({-0.73F, -0.73F}, 0.14F)),
                 kBrightGold, Rgb(0xB88A3E));
    return ToSprite(sketch);
}

SpritePtr Shield(int size) {
    Sketch sketch = IconSketch(size);
    const Shape top = [](Vec2 point) { return point.y - 0.84F + 0.25F * std::abs(point.x); };
    // Two large discs overlap in a pointed lens, 1.38 - 0.66 = 0.72 wide to each side at y = 0.34
    // and with its lower tip near y = -0.87. The lambda cuts its upper end to a low gable that
    // peaks at 0.84.
    const Shape shield = Intersection(Intersection(Disc({0.66F, 0.34F}, 1.38F), Disc({-0.66F, 0.34F}, 1.38F)), top);
    FillOutlined(sketch, shield, kSteel, kDarkSteel);
    sketch.Fill(Grown(shield, -0.11F), Rgb(0x3F6CB4), Rgb(0x1B2C52));
    // Negative for positive x, so only the right half is darkened.
    sketch.Fill(Intersection(Grown(shield, -0.11F), [](Vec2 point) { return -point.x; }), kInk.WithAlpha(0.25F));
    sketch.Fill(Polygon({{0, 0.48F}, {0.28F, 0.08F}, {0, -0.42F}, {-0.28F, 0.08F}}), kBrightGold, kDarkGold);
    return ToSprite(sketch);
}

SpritePtr Coin(int size) {
    Sketch sketch = IconSketch(size);
    FillOutlined(sketch, Disc(kMiddle, 0.72F), kBrightGold, Rgb(0xA87A2C));
    sketch.Fill(Disc(kMiddle, 0.55F), Rgb(0xA87A2C), Rgb(0xEBCB82));
    sketch.Fill(Rhombus(kMiddle, 0.33F), Rgb(0xFFF0BE), kGold);
    return ToSprite(sketch);
}

SpritePtr Ring(int size) {
    Sketch sketch = IconSketch(size);
    FillOutlined(sketch, Rim(Disc({0, -0.2F}, 0.6F), 0.18F), kBrightGold, kDarkGold);
    // The stone follows the band to cover its top: the band reaches up to 0.4, and the stone spans
    // 0.12 to 0.84.
    FillOutlined(sketch, Rhombus({0, 0.48F}, 0.36F), Lighter(kArcane, 0.3F), Darker(kArcane, 0.7F));
    sketch.Fill(Polygon({{0, 0.84F}, {0, 0.48F}, {-0.36F, 0.48F}}), kWhite.WithAlpha(0.45F));
    return ToSprite(sketch);
}

SpritePtr Scroll(int size) {
    Sketch sketch = IconSketch(size);
    FillOutlined(sketch, RoundBox(kMiddle, {0.52F, 0.62F}, 0.02F), Rgb(0xEFE2BE), Rgb(0xC2AB78));
    // The right end moves with y, so the lines of writing get shorter downwards: they end at about
    // 0.32, 0.26 and 0.2.
    for (const float y : {0.28F, 0.03F, -0.22F})
        sketch.Fill(Line({-0.3F, y}, {0.25F + y / 4, y}, 0.07F), Rgb(0x7A6440));
    // Drawn after the sheet, so that the rolls hide its upper and lower edges at 0.62 and -0.62.
    for (const float y : {0.66F, -0.66F}) {
        FillOutlined(sketch, Line({-0.58F, y}, {0.58F, y}, 0.26F), Rgb(0xE2CF9F), Rgb(0xA88F5C));
    }
    return ToSprite(sketch);
}

SpritePtr Flame(int size) {
    Sketch sketch = IconSketch(size);
    sketch.Fill(RoundBox(kMiddle, Vec2(1), 0.14F), Rgb(0x3A1414), Rgb(0x8A2F16));
    // The centre is placed so that the disc's lowest point is at y = -0.74 for every radius, which
    // gives the inner and outer tongues a common foot. The polygon joins the tip to two points at
    // 0.93 and 0.36 of the radius; as 0.93² + 0.36² is about 1, they lie on the circle and the
    // sides meet it without a step.
    const auto tongue = [](float radius, Vec2 tip) {
        const Vec2 center(0, radius - 0.74F);
        const Vec2 side(radius * 0.93F, radius * 0.36F);
        return Union(Disc(center, radius), Polygon({center + side, tip, center + side * Vec2(-1, 1), center}));
    };
    sketch.Glow(Disc({0, -0.2F}, 0.45F), Rgb(0xFF8A2A).WithAlpha(0.6F), 0.35F);
    sketch.Fill(Union(Union(tongue(0.5F, {0.06F, 0.84F}), tongue(0.5F, {-0.42F, 0.46F})), tongue(0.5F, {0.48F, 0.34F})),
                Rgb(0xE8502A), Rgb(0xFFA23A));
    sketch.Fill(tongue(0.29F, {0.02F, 0.26F}), Rgb(0xFFC850), Rgb(0xFFF4C4));
    return ToSprite(sketch);
}

SpritePtr DoorKey(int size) {
    Sketch sketch = IconSketch(size);
    const Shape teeth =
        Union(Line({0.62F, -0.62F}, {0.42F, -0.8F}, 0.15F), Line({0.38F, -0.38F}, {0.2F, -0.56F}, 0.15F));
    const Shape shank = Union(Line({-0.18F, 0.18F}, {0.68F, -0.68F}, 0.17F), teeth);
    // All parts are united before the fill, so one outline runs round the whole key and no ink
    // crosses the joints.
    FillOutlined(sketch, Union(Rim(Disc({-0.42F, 0.42F}, 0.4F), 0.17F), shank), kSteel, kDarkSteel);
    return ToSprite(sketch);
}

}  // namespace test::art
