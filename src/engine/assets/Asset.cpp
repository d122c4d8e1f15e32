/*
 * Gives the words by which messages name each kind of asset.
 */
#include "engine/assets/Asset.h"

namespace engine {

std::string_view ToString(AssetKind kind) {
    switch (kind) {
        case AssetKind::Template: return "template";
        case AssetKind::Scene: return "scene";
        case AssetKind::Texture: return "texture";
        case AssetKind::Sprite: return "sprite";
        case AssetKind::Sound: return "sound";
        case AssetKind::Shader: return "shader";
        case AssetKind::Material: return "material";
        case AssetKind::AnimationController: return "animation controller";
        case AssetKind::Text: return "text";
        case AssetKind::Manifest: return "manifest";
    }
    // With no default label above, a compiler can warn of an enumerator that lacks a case; a
    // number outside the enumeration ends up here.
    return "asset";
}

}  // namespace engine
