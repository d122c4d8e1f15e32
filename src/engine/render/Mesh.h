#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"

namespace engine {

struct Vertex {
    Vec3 position{0};
    Color32 color;
    /// (0, 0) is the texture's bottom-left corner.
    Vec2 uv{0};
};

/// Triangles in main memory. Clear keeps the storage, so a mesh can be refilled every frame without allocating.
struct Mesh {
    void Clear() {
        vertices.clear();
        indices.clear();
    }

    std::uint32_t VertexCount() const { return static_cast<std::uint32_t>(vertices.size()); }
    void AddVertex(Vec3 position, Color32 color, Vec2 uv) { vertices.push_back({position, color, uv}); }
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { indices.insert(indices.end(), {a, b, c}); }

    /// Bottom left, top left, top right, bottom right.
    void AddQuad(const Rect& area, Color32 color, const Rect& uv) {
        const std::uint32_t first = VertexCount();
        AddVertex({area.Min(), 0}, color, uv.Min());
        AddVertex({area.x, area.Max().y, 0}, color, {uv.x, uv.Max().y});
        AddVertex({area.Max(), 0}, color, uv.Max());
        AddVertex({area.Max().x, area.y, 0}, color, {uv.Max().x, uv.y});
        AddTriangle(first, first + 1, first + 2);
        AddTriangle(first + 2, first + 3, first);
    }

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace engine
