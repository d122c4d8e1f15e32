#include "packer/ui/MarkerArt.h"

#include <cmath>
#include <numbers>
#include <string>

#include <nlohmann/json.hpp>

#include "packer/ui/Sketch.h"

namespace packer::ui {

using namespace engine;
using Json = nlohmann::ordered_json;

namespace {

/// Over the blob shadows and the safe-area mask, under everything that stands on the ground.
constexpr int kGroundMarkOrder = -48;
/// Rings on the ground are seen at a slant, as the blob shadows are: half as high as wide.
constexpr float kGroundSlant = 0.5F;
constexpr float kTau = 2 * std::numbers::pi_v<float>;

/// A shape seen flat on the ground.
Shape OnGround(Shape shape) {
    return [inner = std::move(shape)](Vec2 point) { return inner({point.x, point.y / kGroundSlant}) * kGroundSlant; };
}

/// A diamond pointing from `from` towards `to`.
Shape Diamond(Vec2 from, Vec2 to, float width) {
    const Vec2 middle = (from + to) * 0.5F;
    const Vec2 along = to - from;
    const Vec2 across = glm::normalize(Vec2(-along.y, along.x)) * (width / 2);
    return Polygon({from, middle + across, to, middle - across});
}

/// `count` diamonds around the centre at radius `radius`, each `length` long and pointing inward.
Shape Notches(int count, float radius, float length, float width, float turn = 0) {
    Shape all;
    for (int index = 0; index < count; ++index) {
        const float angle = turn + kTau * static_cast<float>(index) / static_cast<float>(count);
        const Vec2 out(std::cos(angle), std::sin(angle));
        Shape notch = Diamond(out * (radius + length * 0.3F), out * (radius - length * 0.7F), width);
        all = all ? Union(std::move(all), std::move(notch)) : std::move(notch);
    }
    return all;
}

struct Drawn {
    std::string name;
    Sketch sketch;
    float pixelsPerUnit;
    /// In pixels from the bottom-left corner; the centre when absent.
    std::optional<Vec2> pivot;
};

void AddSprite(const Drawn& drawn, BundleWriter& writer) {
    writer.AddTexture(drawn.name, drawn.sketch.ToPicture().EncodePng());
    Json shape{{"texture", drawn.name}, {"pixelsPerUnit", drawn.pixelsPerUnit}};
    if (drawn.pivot) shape["pivot"] = {drawn.pivot->x, drawn.pivot->y};
    writer.Add(AssetKind::Sprite, drawn.name, shape.dump());
}

Json SpriteNode(std::string_view name, std::string_view sprite, Json extra = Json::array()) {
    Json components = Json::array(
        {{{"component", "SpriteRenderer"}, {"fields", {{"sprite", sprite}, {"orderInLayer", kGroundMarkOrder}}}}});
    for (Json& component : extra) components.push_back(std::move(component));
    return {{"name", name}, {"components", std::move(components)}};
}

Json Key(float time, std::initializer_list<float> value) {
    return {{"time", time}, {"value", value}};
}

// The tap mark: a small golden ring that closes in on the point and fades, with four notches aiming at it.

constexpr std::string_view kTapSprite = "game/targetPointMark";
constexpr std::string_view kTapController = "game/targetPointShow";
constexpr float kTapSeconds = 0.5F;

Drawn TapMark(const Theme& theme) {
    constexpr float kPixelsPerUnit = 160;
    Drawn drawn{std::string(kTapSprite), Sketch({128, 64}, kPixelsPerUnit), kPixelsPerUnit, std::nullopt};
    Sketch& sketch = drawn.sketch;
    const Color gold = theme.ColorOf("goldLight");
    const Shape ring = OnGround(Rim(Disc(Vec2(0), 0.3F), 0.035F));
    sketch.Glow(ring, theme.ColorOf("gold").WithAlpha(0.55F), 0.05F);
    sketch.Fill(ring, gold);
    sketch.Fill(OnGround(Notches(4, 0.3F, 0.14F, 0.07F, kTau / 8)), gold);
    sketch.Glow(OnGround(Disc(Vec2(0), 0.03F)), gold.WithAlpha(0.9F), 0.04F);
    return drawn;
}

void WriteTargetPoint(const Theme& theme, BundleWriter& writer) {
    AddSprite(TapMark(theme), writer);
    const Json scale{{"path", "sprite"},
                     {"field", "scale"},
                     {"easing", "Smooth"},
                     {"keys", {Key(0, {1.5F, 1.5F}), Key(kTapSeconds, {0.7F, 0.7F})}}};
    const Json fade{{"path", "sprite"},
                    {"component", "SpriteRenderer"},
                    {"field", "color.a"},
                    {"keys", {Key(0, {1}), Key(kTapSeconds * 0.5F, {1}), Key(kTapSeconds, {0})}}};
    const Json controller{
        {"states",
         {{{"name", "targetPointShow"}, {"length", kTapSeconds}, {"loops", false}, {"properties", {scale, fade}}}}}};
    writer.Add(AssetKind::AnimationController, std::string(kTapController), controller.dump());
    const Json root{
        {"name", "targetPoint"},
        {"components",
         {{{"component", "TargetPoint"}}, {{"component", "Animator"}, {"fields", {{"controller", kTapController}}}}}},
        {"children", {SpriteNode("sprite", kTapSprite)}}};
    writer.Add(AssetKind::Template, "game/targetPoint", root.dump());
}

// The target ring: pale, so that the colour of the target's standing tints it, with a finer ring inside and four
// notches, breathing slowly.

constexpr std::string_view kRingSprite = "game/targetRing";
constexpr std::string_view kRingController = "game/targetRingBreath";
/// The ring's radius for a unit of radius 1: it stands clear of the unit's shadow.
constexpr float kRingRadius = 1.4F;

Drawn TargetRing() {
    constexpr float kPixelsPerUnit = 80;
    Drawn drawn{std::string(kRingSprite), Sketch({256, 128}, kPixelsPerUnit), kPixelsPerUnit, std::nullopt};
    Sketch& sketch = drawn.sketch;
    const Shape outer = OnGround(Rim(Disc(Vec2(0), kRingRadius), 0.12F));
    const Shape inner = OnGround(Rim(Disc(Vec2(0), kRingRadius * 0.8F), 0.05F));
    // A soft light inside the edge that fades before the feet.
    sketch.Paint([](Vec2 point) {
        const float reach = glm::length(Vec2(point.x, point.y / kGroundSlant)) / kRingRadius;
        return kWhite.WithAlpha(reach > 1 ? 0 : 0.3F * glm::smoothstep(0.55F, 1.0F, reach));
    });
    sketch.Glow(outer, kWhite.WithAlpha(0.5F), 0.12F);
    sketch.Fill(outer, kWhite);
    sketch.Fill(inner, kWhite.WithAlpha(0.6F));
    sketch.Fill(OnGround(Notches(4, kRingRadius, 0.36F, 0.16F)), kWhite);
    return drawn;
}

void WriteTargetSelectShow(BundleWriter& writer) {
    AddSprite(TargetRing(), writer);
    constexpr float kBreath = 1.6F;
    const Json breath{{"field", "scale"},
                      {"easing", "Smooth"},
                      {"keys", {Key(0, {1, 1}), Key(kBreath / 2, {1.07F, 1.07F}), Key(kBreath, {1, 1})}}};
    const Json controller{
        {"states", {{{"name", "breath"}, {"length", kBreath}, {"loops", true}, {"properties", {breath}}}}}};
    writer.Add(AssetKind::AnimationController, std::string(kRingController), controller.dump());
    const Json animator = Json::array({{{"component", "Animator"}, {"fields", {{"controller", kRingController}}}}});
    const Json root{{"name", "targetSelectShow"},
                    {"components", {{{"component", "TargetSelectShow"}}}},
                    {"children", {SpriteNode("ring", kRingSprite, animator)}}};
    writer.Add(AssetKind::Template, "game/targetSelectShow", root.dump());
}

// The aim of a skill: the reach as a fine golden circle with ticks, the area as a smouldering disc, and the
// direction as a tapering arrow from the caster. Each is one world unit at scale 1: the display scales them.

constexpr std::string_view kReachSprite = "game/skillCastRange";
constexpr std::string_view kAreaSprite = "game/skillCastArea";
constexpr std::string_view kArrowSprite = "game/skillCastDirection";

Drawn Reach(const Theme& theme) {
    constexpr float kPixelsPerUnit = 240;
    Drawn drawn{std::string(kReachSprite), Sketch({512, 512}, kPixelsPerUnit), kPixelsPerUnit, std::nullopt};
    Sketch& sketch = drawn.sketch;
    const Color gold = theme.ColorOf("goldLight");
    // A faint haze along the inside of the edge; the middle stays clear, for the ground and the units on it.
    const Color haze = theme.ColorOf("gold");
    sketch.Paint([&](Vec2 point) {
        const float reach = glm::length(point);
        return haze.WithAlpha(reach > 1 ? 0 : 0.16F * glm::smoothstep(0.7F, 1.0F, reach));
    });
    sketch.Fill(Rim(Disc(Vec2(0), 1), 0.012F), gold.WithAlpha(0.85F));
    sketch.Fill(Notches(12, 1, 0.05F, 0.018F), gold.WithAlpha(0.85F));
    return drawn;
}

Drawn Area(const Theme& theme) {
    constexpr float kPixelsPerUnit = 120;
    Drawn drawn{std::string(kAreaSprite), Sketch({256, 256}, kPixelsPerUnit), kPixelsPerUnit, std::nullopt};
    Sketch& sketch = drawn.sketch;
    const Color ember = theme.ColorOf("legendary");
    const Color blood = theme.ColorOf("health");
    sketch.Paint([&](Vec2 point) {
        const float reach = glm::length(point);
        if (reach > 1) return ember.WithAlpha(0);
        return Lerp(blood, ember, reach).WithAlpha(0.06F + 0.2F * reach * reach);
    });
    sketch.Fill(Rim(Disc(Vec2(0), 0.62F), 0.02F), ember.WithAlpha(0.55F));
    sketch.Fill(Notches(6, 0.62F, 0.1F, 0.05F, kTau / 12), ember.WithAlpha(0.7F));
    sketch.Glow(Rim(Disc(Vec2(0), 1), 0.03F), ember.WithAlpha(0.6F), 0.05F);
    sketch.Fill(Rim(Disc(Vec2(0), 1), 0.03F), theme.ColorOf("goldLight"));
    return drawn;
}

Drawn Arrow(const Theme& theme) {
    constexpr float kPixelsPerUnit = 256;
    constexpr IVec2 kPixels{32, 256};
    // From the caster's feet at the bottom middle, one unit up.
    Drawn drawn{std::string(kArrowSprite), Sketch(kPixels, kPixelsPerUnit), kPixelsPerUnit,
                Vec2(static_cast<float>(kPixels.x) / 2, 0)};
    Sketch& sketch = drawn.sketch;
    // The sketch's origin is its middle: the caster stands half a unit below it.
    const auto at = [](float x, float y) { return Vec2(x, y - 0.5F); };
    const Shape shaft = Polygon({at(-0.012F, 0.14F), at(0.012F, 0.14F), at(0.026F, 0.76F), at(-0.026F, 0.76F)});
    const Shape head = Polygon({at(-0.058F, 0.72F), at(0, 0.985F), at(0.058F, 0.72F), at(0, 0.78F)});
    const Shape arrow = Union(shaft, head);
    sketch.Glow(arrow, theme.ColorOf("ink").WithAlpha(0.6F), 0.012F);
    sketch.Fill(arrow, theme.ColorOf("goldLight"), theme.ColorOf("goldDark").WithAlpha(0.35F));
    return drawn;
}

void WriteSkillCastSelectShow(const Theme& theme, BundleWriter& writer) {
    AddSprite(Reach(theme), writer);
    AddSprite(Area(theme), writer);
    AddSprite(Arrow(theme), writer);
    const Json root{{"name", "skillCastSelectShow"},
                    {"components", {{{"component", "SkillCastSelectShow"}}}},
                    {"children",
                     {SpriteNode("castArea", kReachSprite), SpriteNode("area", kAreaSprite),
                      SpriteNode("direction", kArrowSprite)}}};
    writer.Add(AssetKind::Template, "game/skillCastSelectShow", root.dump());
}

}  // namespace

void WriteMarkers(const Theme& theme, BundleWriter& writer) {
    WriteTargetPoint(theme, writer);
    WriteTargetSelectShow(writer);
    WriteSkillCastSelectShow(theme, writer);
}

}  // namespace packer::ui
