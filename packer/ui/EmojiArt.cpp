/*
 * Draws the small chat faces, a heart and a map pin as signed-distance shapes, which are negative
 * inside and positive outside, and appends them to the caller's sprite list. DrawEmojiArt makes a
 * FacePainter for one run; its DrawAll hands Face or Symbol a callback that paints the features,
 * and Add turns each finished sketch into a sprite. The running count in Add gives the names their
 * numbers, so the order of the calls in DrawAll is part of the result. Later fills lie over
 * earlier ones, which is why each picture is built from its ground upward.
 */
#include "packer/ui/EmojiArt.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "packer/ui/Sketch.h"
#include "sulo.CoreModule/Format.h"

namespace packer::ui {

using namespace engine;

namespace {

/// Faces are drawn in units of a face of radius 1, on a picture a little larger, so that the outline and its shadow
/// fit.
constexpr int kPixels = 48;
// A face of radius 1 covers 21 of the 24 pixels from the middle to the edge, which leaves 3 for
// the glow of 0.1 units, about 2 pixels.
constexpr float kPixelsPerUnit = 21;
constexpr float kPi = std::numbers::pi_v<float>;

/// The part of a ring between two angles, in radians counted from the right, anticlockwise.
Shape Arc(Vec2 center, float radius, float from, float to, float width) {
    // atan2 gives angles from -pi to pi, so one below the start is moved on by a full turn. For a
    // smile, which spans about 3.81 to 5.61, the point straight below the centre comes as -pi/2
    // and becomes 1.5 pi, inside the span.
    return [=](Vec2 point) {
        const Vec2 offset = point - center;
        float angle = std::atan2(offset.y, offset.x);
        if (angle < from) angle += 2 * kPi;
        if (angle >= from && angle <= to) return std::abs(glm::length(offset) - radius) - width / 2;
        // Beyond the span the nearer end point decides the distance, which gives the stroke round
        // ends.
        const Vec2 start = center + radius * Vec2(std::cos(from), std::sin(from));
        const Vec2 end = center + radius * Vec2(std::cos(to), std::sin(to));
        return std::min(glm::length(point - start), glm::length(point - end)) - width / 2;
    };
}

/// An upturned smile or, with a negative bend, a frown, across the lower face.
Shape Mouth(float y, float halfWidth, float bend, float width = 0.13F) {
    // Dividing by the sine puts the ends of the arc exactly halfWidth to either side, at height y.
    // With y -0.35 and halfWidth 0.45 the radius is about 0.57 and the smile's lowest point about
    // -0.57. Only the sign of the bend counts, not its size.
    const float radius = halfWidth / std::sin(0.9F);
    if (bend >= 0) return Arc({0, y + radius * std::cos(0.9F)}, radius, 1.5F * kPi - 0.9F, 1.5F * kPi + 0.9F, width);
    return Arc({0, y - radius * std::cos(0.9F)}, radius, 0.5F * kPi - 0.9F, 0.5F * kPi + 0.9F, width);
}

// Two overlapping discs over a triangle. The whole reaches 0.7 of the size above the centre and
// 1.1 below it, so a heart has to be placed a little high to look centred.
Shape Heart(Vec2 center, float size) {
    const float lobe = size * 0.5F;
    return Union(Union(Disc(center + Vec2(-lobe * 0.9F, lobe * 0.4F), lobe),
                       Disc(center + Vec2(lobe * 0.9F, lobe * 0.4F), lobe)),
                 Polygon({center + Vec2(-size * 0.93F, lobe * 0.15F), center + Vec2(size * 0.93F, lobe * 0.15F),
                          center + Vec2(0, -size * 1.1F)}));
}

// Keeps a reference to the theme, which must outlive the painter.
class FacePainter {
public:
    explicit FacePainter(const Theme& theme) : mTheme(theme) {}

    // The place of a call here is the number in the sprite's name: a new face in the middle would
    // renumber all that follow, and the total has to stay in step with kEmojiCount.
    void DrawAll(std::vector<DrawnSprite>& sprites) {
        // Smile, grin, laugh, wink, sad, tears, angry, surprise, cool, love, tongue and a heart.
        Face(sprites, [&](Sketch& s) {
            Eyes(s);
            s.Fill(Mouth(-0.35F, 0.45F, 1), Ink());
        });
        Face(sprites, [&](Sketch& s) {
            Eyes(s);
            OpenMouth(s, 0.5F, 0.32F);
        });
        Face(sprites, [&](Sketch& s) {
            s.Fill(Arc({-0.33F, 0.2F}, 0.16F, 0.15F * kPi, 0.85F * kPi, 0.11F), Ink());
            s.Fill(Arc({0.33F, 0.2F}, 0.16F, 0.15F * kPi, 0.85F * kPi, 0.11F), Ink());
            OpenMouth(s, 0.6F, 0.42F);
        });
        Face(sprites, [&](Sketch& s) {
            s.Fill(Disc({-0.33F, 0.22F}, 0.12F), Ink());
            s.Fill(Line({0.2F, 0.22F}, {0.46F, 0.22F}, 0.11F), Ink());
            s.Fill(Mouth(-0.35F, 0.42F, 1), Ink());
        });
        Face(sprites, [&](Sketch& s) {
            Eyes(s);
            s.Fill(Mouth(-0.5F, 0.36F, -1), Ink());
        });
        Face(sprites, [&](Sketch& s) {
            Eyes(s);
            s.Fill(Mouth(-0.5F, 0.36F, -1), Ink());
            // The triangle's tip at 0.12 meets the lower end of the left eye, so the tear seems to
            // run out of it.
            const Shape tear =
                Union(Disc({-0.4F, -0.2F}, 0.16F), Polygon({{-0.55F, -0.16F}, {-0.25F, -0.16F}, {-0.4F, 0.12F}}));
            s.Fill(tear, Colour("link"), Colour("mana"));
            s.Fill(Rim(tear, 0.04F), Colour("rare"));
        });
        Face(
            sprites,
            [&](Sketch& s) {
                Eyes(s);
                // The brows drop from 0.5 outside to 0.36 inside, and it is this slope that turns
                // a frowning face angry.
                s.Fill(Line({-0.55F, 0.5F}, {-0.15F, 0.36F}, 0.11F), Ink());
                s.Fill(Line({0.55F, 0.5F}, {0.15F, 0.36F}, 0.11F), Ink());
                s.Fill(Mouth(-0.5F, 0.32F, -1), Ink());
            },
            Colour("alertLight"), Colour("health"));
        Face(sprites, [&](Sketch& s) {
            s.Fill(Disc({-0.33F, 0.25F}, 0.14F), Ink());
            s.Fill(Disc({0.33F, 0.25F}, 0.14F), Ink());
            s.Fill(Disc({0, -0.4F}, 0.18F), Ink());
        });
        Face(sprites, [&](Sketch& s) {
            s.Fill(
                Union(RoundBox({-0.32F, 0.2F}, {0.24F, 0.14F}, 0.08F), RoundBox({0.32F, 0.2F}, {0.24F, 0.14F}, 0.08F)),
                Ink());
            s.Fill(Line({-0.7F, 0.27F}, {0.7F, 0.27F}, 0.08F), Ink());
            s.Fill(Mouth(-0.38F, 0.38F, 1), Ink());
        });
        Face(sprites, [&](Sketch& s) {
            s.Fill(Heart({-0.32F, 0.22F}, 0.2F), Colour("health"));
            s.Fill(Heart({0.32F, 0.22F}, 0.2F), Colour("health"));
            OpenMouth(s, 0.45F, 0.3F);
        });
        Face(sprites, [&](Sketch& s) {
            Eyes(s);
            s.Fill(Mouth(-0.35F, 0.45F, 1), Ink());
            // Painted after the mouth, so that the tongue hides the part of the line that it hangs
            // from.
            s.Fill(RoundBox({0.12F, -0.56F}, {0.14F, 0.16F}, 0.13F), Colour("bad"));
        });
        Symbol(sprites, [&](Sketch& s) {
            s.Glow(Heart({0, 0.05F}, 0.62F), Ink().WithAlpha(0.7F), 0.12F);
            s.Fill(Heart({0, 0.05F}, 0.62F), Colour("alertLight"), Colour("health"));
            s.Fill(Disc({-0.3F, 0.3F}, 0.1F), Colour("textBright").WithAlpha(0.7F));
        });
        Pin(sprites);
    }

private:
    Color Colour(std::string_view name) const { return mTheme.ColorOf(name); }
    Color Ink() const { return Colour("ink"); }

    void Eyes(Sketch& s) const {
        s.Fill(RoundBox({-0.33F, 0.22F}, {0.08F, 0.13F}, 0.08F), Ink());
        s.Fill(RoundBox({0.33F, 0.22F}, {0.08F, 0.13F}, 0.08F), Ink());
    }

    /// A laughing mouth: a half disc with the tongue showing.
    void OpenMouth(Sketch& s, float halfWidth, float depth) const {
        // The disc is cut at its own middle height, then its depth is scaled. With halfWidth 0.5
        // and depth 0.32, a point 0.32 below the top is looked up at 0.5 below, right on the
        // disc's edge, so the mouth ends there.
        const float top = -0.18F;
        const Shape mouth = Intersection(Disc({0, top}, halfWidth), [=](Vec2 p) { return p.y - top; });
        const Shape stretched = [=](Vec2 p) { return mouth({p.x, top + (p.y - top) * halfWidth / depth}); };
        s.Fill(stretched, Colour("goldDark"), Ink());
        // The tongue is a disc around the mouth's lowest point, cut off by the mouth's outline.
        s.Fill(Intersection(stretched, Disc({0, top - depth}, halfWidth * 0.6F)), Colour("bad"));
    }

    void Face(std::vector<DrawnSprite>& sprites, const std::function<void(Sketch&)>& features) {
        Face(sprites, features, Colour("goldLight"), Colour("stamina"));
    }

    // The two colours shade the head from top to bottom. The features come last, or the head would
    // cover them.
    void Face(std::vector<DrawnSprite>& sprites, const std::function<void(Sketch&)>& features, Color top,
              Color bottom) {
        Sketch sketch({kPixels, kPixels}, kPixelsPerUnit);
        const Shape head = Disc({0, 0}, 1);
        sketch.Glow(head, Ink().WithAlpha(0.6F), 0.1F);
        sketch.Fill(head, top, bottom);
        sketch.Fill(Rim(head, 0.07F), Colour("goldDark"));
        features(sketch);
        Add(sprites, sketch);
    }

    // Starts from an empty picture without a head, but takes its number from the same count as the
    // faces.
    void Symbol(std::vector<DrawnSprite>& sprites, const std::function<void(Sketch&)>& drawing) {
        Sketch sketch({kPixels, kPixels}, kPixelsPerUnit);
        drawing(sketch);
        Add(sprites, sketch);
    }

    void Add(std::vector<DrawnSprite>& sprites, const Sketch& sketch) {
        sprites.push_back({sulo::Format("emoji-{0}", mCount++), sketch.ToPicture(), Vec4(0)});
    }

    /// A map pin: a drop over a dot, for the button that writes the player's place.
    void Pin(std::vector<DrawnSprite>& sprites) const {
        // This picture has its own scale: 24 pixels at 10 a unit reach 1.2 units each way, enough
        // for the drop from -1.1 to 0.97. It is named directly, so it uses up no emoji number.
        Sketch sketch({24, 24}, 10);
        const Shape drop = Union(Disc({0, 0.25F}, 0.72F), Polygon({{-0.62F, -0.1F}, {0.62F, -0.1F}, {0, -1.1F}}));
        sketch.Fill(drop, Colour("goldLight"), Colour("gold"));
        sketch.Fill(Disc({0, 0.25F}, 0.3F), Colour("panelDeep"));
        sprites.push_back({"pin", sketch.ToPicture(), Vec4(0)});
    }

    const Theme& mTheme;
    int mCount = 0;
};

}  // namespace

// The count starts from zero with each painter, so a second call on the same list would add the
// same names again.
void DrawEmojiArt(const Theme& theme, std::vector<DrawnSprite>& sprites) {
    FacePainter(theme).DrawAll(sprites);
}

}  // namespace packer::ui
