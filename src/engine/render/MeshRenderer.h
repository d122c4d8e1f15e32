#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// Draws a mesh of its own, in the node's space, with the material's main texture. The mesh may be refilled every
/// frame, or cover a whole map: a camera draws only the stretches of triangles that it sees.
class MeshRenderer : public Renderer {
public:
    const Mesh& GetMesh() const { return mMesh; }
    /// Ask again for every change: the call is what tells the renderer of it.
    Mesh& EditMesh();

    std::optional<Rect> WorldBounds() override;
    void Draw(DrawList& list, const Camera& camera) override;

private:
    struct Box {
        void Include(Vec3 point);

        Vec3 min{0};
        Vec3 max{0};
    };

    void Measure();

    Mesh mMesh;
    bool mIsMeasured = true;
    Box mBox;
    /// The box of each stretch of triangles, in the mesh's order.
    std::vector<Box> mStretches;

    DAVO_FIELDS(MeshRenderer);
};

}  // namespace engine
