#pragma once

#include <vector>

#include "engine/assets/AssetReference.h"

namespace engine {

struct ContentProblem {
    /// A JSON pointer into the document; empty for the whole of it.
    std::string place;
    std::string message;
};

struct ContentReport {
    std::vector<ContentProblem> problems;
    /// Whether these exist is for the caller to say.
    std::vector<AssetReference> references;
};

/// Finds what is wrong with a template, scene, sprite, material, animation controller or manifest. It needs no World,
/// makes no component and sees no other asset: a sprite's shape is checked only when it is loaded with its texture.
ContentReport CheckContent(AssetKind kind, std::string_view json);

}  // namespace engine
