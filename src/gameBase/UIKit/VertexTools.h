#pragma once

#include <array>

#include "engine/base/Color.h"
#include "engine/render/Mesh.h"

namespace gamebase {

/// The quads that custom-drawn graphics are made of. Each adds four vertices of one colour and the triangles
/// (s, s + 1, s + 2) and (s + 2, s + 3, s), s being the mesh's vertex count before the call.
class VertexTools {
public:
    /// `pos` and `uv` are (x min, y min, x max, y max).
    static void AddQuad(engine::Mesh& vertexHelper, engine::Vec4 pos, engine::Color32 color, engine::Vec4 uv);
    static void AddQuad(engine::Mesh& vertexHelper, engine::Vec2 posMin, engine::Vec2 posMax, engine::Color32 color,
                        engine::Vec2 uvMin, engine::Vec2 uvMax);
    /// Only x and y of the texture coordinates count.
    static void AddQuad(engine::Mesh& vertexHelper, const std::array<engine::Vec3, 4>& quadPositions,
                        engine::Color32 color, const std::array<engine::Vec3, 4>& quadUVs);
    /// A box around `origin`, turned counter-clockwise by `rotation` degrees.
    static void AddQuad(engine::Mesh& vertexHelper, engine::Vec3 origin, engine::Vec3 sizeHalf, engine::Color32 color,
                        engine::Vec2 uvMin, engine::Vec2 uvMax, float rotation);
};

}  // namespace gamebase
