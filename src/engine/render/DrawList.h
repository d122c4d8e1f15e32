#pragma once

#include <span>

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
    /// One draw call. Its texture is never null.
    struct Batch {
        DrawState state;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    /// With a replacement, all that is added takes that material and keeps its texture.
    void Clear(const Material* replacement = nullptr);

    /// Raises an Error, and adds nothing, when a triangle names a vertex that the mesh lacks.
    void Add(const Mesh& mesh, const Mat4& toWorld, const DrawState& state, Color tint = kWhite) {
        Add(mesh.vertices, mesh.indices, toWorld, state, tint);
    }
    /// For some of a mesh's triangles: vertices before and after those that they use cost nothing.
    void Add(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, const Mat4& toWorld,
             const DrawState& state, Color tint = kWhite);
    void AddQuad(const Rect& area, const Rect& uv, Color32 color, const Mat4& toWorld, const DrawState& state);

    /// In world space.
    std::span<const Vertex> Vertices() const { return mVertices.Items(); }
    std::span<const std::uint32_t> Indices() const { return mIndices.Items(); }
    std::span<const Batch> Batches() const { return mBatches; }

private:
    /// Unlike a vector it does not initialise again what is about to be overwritten.
    template <class T>
    class Buffer {
    public:
        std::uint32_t Count() const { return static_cast<std::uint32_t>(mCount); }
        std::span<const T> Items() const { return {mStorage.data(), mCount}; }
        void Clear() { mCount = 0; }

        T* Extend(std::size_t count) {
            mCount += count;
            if (mCount > mStorage.size()) mStorage.resize(mCount + mCount / 2);
            return mStorage.data() + (mCount - count);
        }

    private:
        std::vector<T> mStorage;
        std::size_t mCount = 0;
    };

    std::uint32_t* AddIndices(std::size_t count, const DrawState& state);

    Buffer<Vertex> mVertices;
    Buffer<std::uint32_t> mIndices;
    std::vector<Batch> mBatches;
    const Material* mReplacement = nullptr;
};

}  // namespace engine
