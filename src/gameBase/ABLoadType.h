#pragma once

#include <optional>

#include "engine/assets/Asset.h"

namespace gamebase {

/// What a load takes from a bundle once it is open. A kind of one asset with no asset name takes the asset named
/// after the bundle: "appgui" for "ui/appgui".
enum class ABLoadType {
    None = 0,
    AllGameObject = 1,
    GameObject = 2,
    AllAudioClip = 3,
    AudioClip = 4,
    AllShader = 5,
    Shader = 6,
    AllTexture2D = 7,
    Texture2D = 8,
    AllSprite = 9,
    Sprite = 10,
    AllAnimationController = 11,
    AnimationController = 12,
    AllTextAsset = 13,
    TextAsset = 14,
};

/// The assets that a kind loads; nothing for `None` and for values outside the list.
std::optional<engine::AssetKind> AssetKindOf(ABLoadType loadType);
/// True for the kinds that load every asset of theirs.
bool LoadsAll(ABLoadType loadType);

}  // namespace gamebase
