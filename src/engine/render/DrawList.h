#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

/// How a mesh is drawn. What it points to must live until the camera has finished.
struct DrawState {
    /// Null means the default shader with alpha blending.
    const Material* material = nullptr;
    /// Null means the material's main texture, or else white.
    const Texture* texture = nullptr;
    /// In world x and y; nothing is drawn outside it.
    std::optional<Rect> clip;

    bool operator==(const DrawState&) const = default;
};

/// What one camera draws, in the order of adding. Neighbours with the same state share a draw call.
/// Filling it needs no screen, and allocates nothing once it has grown.
class DrawList {
public:
    void Add(const Mesh& mesh, const Mat4& toWorld, const DrawState& state, Color tint = kWhite);
    void AddQuad(const Rect& area, const Rect& uv, Color32 color, const Mat4& toWorld, const DrawState& state);
};

}  // namespace engine
