/*
 * Composes the parts of a figure into single frames and writes them as sprites, an animation
 * controller and a template that plays it. Frames must be made first, because a state lists them
 * by the sprite names that composing returns. Frames with the same source are kept once and shared
 * by the states. Writing comes last and ties the pieces together by name: the template's Animator
 * names the controller, and the controller's tracks name the template's child node "sprite".
 */
#include "packer/art/SpriteClips.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

namespace packer {
namespace {

/// `top` over `bottom`, neither with its alpha multiplied in.
engine::Color32 Over(engine::Color32 top, engine::Color32 bottom) {
    // These two cases also rule out a top of alpha 0 further down, so the sum that the mix divides
    // by is above 0.
    if (top.a == 255 || bottom.a == 0) return top;
    if (top.a == 0) return bottom;
    constexpr float kFull = 255;
    const float ta = top.a / kFull;
    // The bottom counts only as far as the top lets it through. A top of alpha 128 over an opaque
    // bottom weighs about 0.502 to 0.498, so 200 over 100 gives 150.
    const float ba = bottom.a / kFull * (1 - ta);
    const float a = ta + ba;
    const auto mix = [&](std::uint8_t t, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::clamp((t * ta + b * ba) / a + 0.5F, 0.0F, kFull));
    };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b),
            static_cast<std::uint8_t>(std::clamp(a * kFull + 0.5F, 0.0F, kFull))};
}

// Gives null where the part has nothing to draw: no such clip, no pictures in the direction, or an
// empty picture. The pointer leads into the part's sheet, which must outlive its use.
const SheetFrame* PictureOf(const SheetPart& part, const std::string& clip, int direction, int frame) {
    const SheetSection* section = part.sheet->Find(clip);
    if (!section) return nullptr;
    const auto& pictures = section->pictures.at(section->DirectionOr(direction));
    if (pictures.empty()) return nullptr;
    // A part with fewer pictures than the others holds its last one: with 4 pictures, frame 6
    // shows index 3.
    const auto& picture = pictures[std::min<std::size_t>(frame, pictures.size() - 1)];
    return picture && picture->width > 0 && picture->height > 0 ? &*picture : nullptr;
}

}  // namespace

// Clips pair with parts by index, so there must be at least as many of them. Parts are drawn in
// the order given, later ones on top.
std::string SpriteClips::Frame(std::span<const SheetPart> parts, std::span<const std::string> clips, int direction,
                               int frame) {
    std::string key;
    std::vector<std::pair<const SheetPart*, const SheetFrame*>> drawn;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const SheetFrame* picture = PictureOf(parts[i], clips[i], direction, frame);
        if (!picture) continue;
        drawn.emplace_back(&parts[i], picture);
        // The key lists the file and rectangle of each part in drawing order, so a part that draws
        // nothing leaves no trace in it.
        key += parts[i].sheet->file.string() + ':' + std::to_string(picture->x) + ',' + std::to_string(picture->y) +
               ',' + std::to_string(picture->width) + ',' + std::to_string(picture->height) + ';';
    }
    if (const auto known = mFrames.find(key); known != mFrames.end()) return known->second;

    // The foot point is the origin; y grows downwards as in the images.
    engine::IVec2 min{0, 0};
    // With nothing to draw the frame is still a picture, of 1 by 1, so that it keeps its place in
    // the clip.
    engine::IVec2 max{1, 1};
    if (!drawn.empty()) {
        // Inverted limits let the first picture set the box, which then need not contain the foot
        // point.
        min = engine::IVec2(std::numeric_limits<int>::max());
        max = engine::IVec2(std::numeric_limits<int>::min());
    }
    for (const auto& [part, picture] : drawn) {
        // A picture of 40 by 64 with its foot at (20, 60) spans from (-20, -60) to (20, 4).
        const engine::IVec2 topLeft{-picture->footX, -picture->footY};
        min = glm::min(min, topLeft);
        max = glm::max(max, topLeft + engine::IVec2(picture->width, picture->height));
    }
    engine::Picture composed(max - min);
    for (const auto& [part, picture] : drawn) {
        // Shifts from foot coordinates to those of the composed picture, whose corner is the box's
        // minimum.
        const engine::IVec2 at = engine::IVec2(-picture->footX, -picture->footY) - min;
        for (int y = 0; y < picture->height; ++y) {
            for (int x = 0; x < picture->width; ++x) {
                const engine::Color32 top = part->image->At(picture->x + x, picture->y + y);
                composed.Set(at.x + x, at.y + y, Over(top, composed.At(at.x + x, at.y + y)));
            }
        }
    }

    // The count before the new frame is added gives "f0", "f1" and so on.
    std::string sprite = "f" + std::to_string(mFrames.size());
    // The pivot is measured from the bottom left. For a box from (-20, -60) to (20, 4) it is (20,
    // 4): the foot lies 20 from the left and 4 above the lower edge.
    const engine::Vec2 pivot(-min.x, max.y);
    // The size has to be read before the next line moves the picture away.
    mShapes.emplace(sprite, Shape{engine::Vec2(composed.Size()), pivot});
    mAtlas.Add(sprite, std::move(composed), pivot);
    mFrames.emplace(std::move(key), sprite);
    return sprite;
}

void SpriteClips::Write(engine::BundleWriter& bundle, const std::string& name, bool keepsState) const {
    WriteSprites(bundle);

    nlohmann::json states = nlohmann::json::array();
    for (const State& state : mStates) {
        nlohmann::json made{
            {"name", state.name},
            {"length", state.length},
            {"loops", state.loops},
            {"sprites", {{{"path", "sprite"}, {"frames", state.frames}}}},
        };
        if (state.depth) {
            // A single key at time 0 with a Step easing holds this depth for the whole state.
            made["properties"] = {{{"path", "sprite"},
                                   {"field", "position.z"},
                                   {"easing", "Step"},
                                   {"keys", {{{"time", 0}, {"value", {*state.depth}}}}}}};
        }
        states.push_back(std::move(made));
    }
    bundle.Add(engine::AssetKind::AnimationController, name, nlohmann::json{{"states", states}}.dump());

    nlohmann::json sprite{{"component", "SpriteRenderer"}};
    // The first frame of the first state is the picture set before any animation plays; without
    // one the field is left out.
    if (!mStates.empty() && !mStates.front().frames.empty()) sprite["fields"] = {{"sprite", mStates.front().frames[0]}};
    nlohmann::json components = nlohmann::json::array(
        {{{"component", "Animator"}, {"fields", {{"controller", name}, {"keepsState", keepsState}}}}});
    for (const RootComponent& extra : mRootComponents) {
        // Starts as an object, since a default json value is null and would be written so for a
        // component without fields.
        nlohmann::json fields = nlohmann::json::object();
        for (const auto& [field, value] : extra.fields) fields[field] = value;
        components.push_back({{"component", extra.component}, {"fields", std::move(fields)}});
    }
    const nlohmann::json node{
        {"name", name},
        {"components", std::move(components)},
        {"children", {{{"name", "sprite"}, {"components", {sprite}}}}},
    };
    // The template shares its name with the controller; the asset kind tells them apart.
    bundle.Add(engine::AssetKind::Template, name, node.dump());
}

}  // namespace packer
