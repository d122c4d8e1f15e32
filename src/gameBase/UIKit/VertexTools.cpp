/*
 * Appends quads to a mesh, each as four vertices and two triangles that share the diagonal between
 * the first and third corner. The Vec2 overload packs its corners and goes through the Vec4 one;
 * the rotating overload computes four corners and goes through the array one. The corner order is
 * (min x, min y), (min x, max y), (max x, max y), (max x, min y), and texture coordinates must
 * follow the same order to match.
 */
#include "gameBase/UIKit/VertexTools.h"

#include <cmath>

#include "sulo.CoreModule/MathTools.h"

namespace gamebase {
namespace {

void AddTriangles(engine::Mesh& mesh, std::uint32_t first) {
    mesh.AddTriangle(first, first + 1, first + 2);
    mesh.AddTriangle(first + 2, first + 3, first);
}

}  // namespace

void VertexTools::AddQuad(engine::Mesh& vertexHelper, engine::Vec4 pos, engine::Color32 color, engine::Vec4 uv) {
    // Read before any vertex is added, because the triangle indices count from here.
    const std::uint32_t first = vertexHelper.VertexCount();
    vertexHelper.AddVertex({pos.x, pos.y, 0}, color, {uv.x, uv.y});
    vertexHelper.AddVertex({pos.x, pos.w, 0}, color, {uv.x, uv.w});
    vertexHelper.AddVertex({pos.z, pos.w, 0}, color, {uv.z, uv.w});
    vertexHelper.AddVertex({pos.z, pos.y, 0}, color, {uv.z, uv.y});
    AddTriangles(vertexHelper, first);
}

void VertexTools::AddQuad(engine::Mesh& vertexHelper, engine::Vec2 posMin, engine::Vec2 posMax, engine::Color32 color,
                          engine::Vec2 uvMin, engine::Vec2 uvMax) {
    AddQuad(vertexHelper, engine::Vec4(posMin, posMax), color, engine::Vec4(uvMin, uvMax));
}

void VertexTools::AddQuad(engine::Mesh& vertexHelper, const std::array<engine::Vec3, 4>& quadPositions,
                          engine::Color32 color, const std::array<engine::Vec3, 4>& quadUVs) {
    const std::uint32_t first = vertexHelper.VertexCount();
    for (std::size_t i = 0; i < quadPositions.size(); ++i) {
        vertexHelper.AddVertex(quadPositions[i], color, {quadUVs[i].x, quadUVs[i].y});
    }
    AddTriangles(vertexHelper, first);
}

void VertexTools::AddQuad(engine::Mesh& vertexHelper, engine::Vec3 origin, engine::Vec3 sizeHalf, engine::Color32 color,
                          engine::Vec2 uvMin, engine::Vec2 uvMax, float rotation) {
    std::array<engine::Vec3, 4> corners{
        origin - sizeHalf,
        engine::Vec3(origin.x - sizeHalf.x, origin.y + sizeHalf.y, 0),
        origin + sizeHalf,
        engine::Vec3(origin.x + sizeHalf.x, origin.y - sizeHalf.y, 0),
    };
    // Each corner is turned as an offset from the origin. With origin (0, 0), half size (2, 1) and
    // 90 degrees, the corner (-2, -1) goes to (1, -2).
    if (rotation != 0) {
        const float radians = rotation * sulo::MathTools::Deg2Rad;
        const float cos = std::cos(radians);
        const float sin = std::sin(radians);
        for (engine::Vec3& corner : corners) {
            const engine::Vec2 arm(corner.x - origin.x, corner.y - origin.y);
            corner = {origin.x + arm.x * cos - arm.y * sin, origin.y + arm.x * sin + arm.y * cos, 0};
        }
    }
    // Without rotation the first and third corners still carry z from the vector arithmetic, so
    // the quad is flattened here.
    for (engine::Vec3& corner : corners) corner.z = 0;
    AddQuad(vertexHelper, corners, color,
            {engine::Vec3(uvMin, 0), engine::Vec3(uvMin.x, uvMax.y, 0), engine::Vec3(uvMax, 0),
             engine::Vec3(uvMax.x, uvMin.y, 0)});
}

}  // namespace gamebase
