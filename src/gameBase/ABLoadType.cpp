/*
 * Maps each load type to the engine's asset kind and tells the types that load every asset from
 * those that load one.
 */
#include "gameBase/ABLoadType.h"

namespace gamebase {

std::optional<engine::AssetKind> AssetKindOf(ABLoadType loadType) {
    using engine::AssetKind;
    switch (loadType) {
        case ABLoadType::AllGameObject:
        case ABLoadType::GameObject: return AssetKind::Template;
        case ABLoadType::AllAudioClip:
        case ABLoadType::AudioClip: return AssetKind::Sound;
        case ABLoadType::AllShader:
        case ABLoadType::Shader: return AssetKind::Shader;
        case ABLoadType::AllTexture2D:
        case ABLoadType::Texture2D: return AssetKind::Texture;
        case ABLoadType::AllSprite:
        case ABLoadType::Sprite: return AssetKind::Sprite;
        case ABLoadType::AllAnimationController:
        case ABLoadType::AnimationController: return AssetKind::AnimationController;
        case ABLoadType::AllTextAsset:
        case ABLoadType::TextAsset: return AssetKind::Text;
        case ABLoadType::None: break;
    }
    return std::nullopt;
}

bool LoadsAll(ABLoadType loadType) {
    // The kinds of all assets have the odd numbers.
    const int value = static_cast<int>(loadType);
    // The kind is tested too, since a value outside the list can be odd: AllSprite, 9, gives true,
    // Sprite, 10, gives false, and so does 15, which has no kind.
    return AssetKindOf(loadType) && value % 2 == 1;
}

}  // namespace gamebase
