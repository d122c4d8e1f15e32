#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "packer/art/AnimationSheet.h"
#include "packer/art/Atlas.h"

namespace packer {

/// Pixels per world unit: the figures show at their size in the art package.
inline constexpr float kArtPixelsPerUnit = 100;

/// One sheet of the art package with its image.
struct SheetPart {
    const AnimationSheet* sheet = nullptr;
    const engine::Picture* image = nullptr;
};

/// Clips cut from the art package's sheets, which one animator plays on one sprite: the content of a figure's layer,
/// an effect or a piece of loot. Its template is a node with the animator and a child "sprite" that it drives.
class SpriteClips {
public:
    /// A state of the animation controller, with its sprites.
    struct State {
        std::string name;
        float length = 0;
        bool loops = false;
        std::vector<std::string> frames;
        /// Where the sprite lies behind (above 0) or before the node while the state plays.
        std::optional<float> depth;
    };

    /// The sprite that shows one frame of the parts' clips drawn over each other, the first part lowest. A part
    /// without the clip or the direction adds nothing. The same frame is cut once.
    std::string Frame(std::span<const SheetPart> parts, std::span<const std::string> clips, int direction, int frame);

    /// A frame's size and pivot, in pixels.
    struct Shape {
        engine::Vec2 size;
        engine::Vec2 pivot;
    };
    const Shape& ShapeOf(const std::string& sprite) const { return mShapes.at(sprite); }

    /// A component that the template's root carries beside its animator, such as an effect's timing.
    struct RootComponent {
        std::string component;
        std::vector<std::pair<std::string, float>> fields;
    };

    void AddState(State state) { mStates.push_back(std::move(state)); }
    void AddRootComponent(RootComponent component) { mRootComponents.push_back(std::move(component)); }
    const std::vector<State>& States() const { return mStates; }

    /// The textures, the sprites, the animation controller and the template, the latter two called `name`. A figure
    /// keeps its state while it is hidden; an effect starts afresh each time it is shown.
    void Write(engine::BundleWriter& bundle, const std::string& name, bool keepsState) const;
    /// Only the textures and the sprites.
    void WriteSprites(engine::BundleWriter& bundle) const { mAtlas.Write(bundle, "page", kArtPixelsPerUnit); }

private:
    Atlas mAtlas;
    std::map<std::string, std::string> mFrames;
    std::map<std::string, Shape> mShapes;
    std::vector<State> mStates;
    std::vector<RootComponent> mRootComponents;
};

}  // namespace packer
