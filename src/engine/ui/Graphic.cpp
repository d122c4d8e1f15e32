/*
 * Keeps a cached mesh for one rectangle and draws it aligned to the pixel grid. Draw marks the
 * mesh dirty if the scale or the snapped size differs from what it was built for, lets GetMesh
 * rebuild it, culls it by its drawn area and submits it. GetMesh records the rectangle and the
 * scale of a build, and PixelAdjustedRect the size, so these methods depend on each other through
 * the mBuilt fields.
 */
#include "engine/ui/Graphic.h"

#include <utility>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

constexpr NameHash kWorldToCanvas = "_WorldToCanvas";

Vec2 NearestPixel(Vec2 point) {
    // A little over a half: centred rectangles often end on half pixels, and noise must not round their edges apart.
    constexpr float kHalf = 0.51F;
    // 10.495 and 10.5 both become 11, whereas adding 0.5 would turn the first into 10.
    return glm::floor(point + kHalf);
}

}  // namespace

DAVO_COMPONENT(Graphic, CanvasElement);

void Graphic::SetColor(Color color) {
    if (std::exchange(mColor, color) != color) MarkMeshDirty();
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    if (material == mMaterial) return;
    mMaterial = std::move(material);
    MarkMeshDirty();
}

const Mesh& Graphic::GetMesh() {
    // A changed rectangle is noticed here, but a changed scale only in Draw.
    if (!mIsMeshDirty && mBuiltRect == GetRect()) return mMesh;
    // Cleared before BuildMesh, so that a MarkMeshDirty during the build still counts for the next
    // call.
    mIsMeshDirty = false;
    ++mBuildCount;
    mBuiltRect = GetRect();
    mBuiltScale = CanvasScale();
    mBuiltAdjustedSize.reset();

    mMesh.Clear();
    BuildMesh(mMesh);
    mDrawnArea = DrawnArea();
    return mMesh;
}

Rect Graphic::PixelAdjustedRect() const {
    const Canvas* canvas = GetCanvas();
    const Rect& rect = GetRect();
    const Vec2 size = canvas ? SnapTo(canvas->Grid()).size : rect.Size();
    // The first call after the reset in GetMesh fixes the size that Draw compares. While it is
    // unset, Draw ignores changes of the snapped size.
    if (!mBuiltAdjustedSize) mBuiltAdjustedSize = size;
    return {rect.x, rect.y, size.x, size.y};
}

float Graphic::CanvasScale() const {
    const Canvas* canvas = GetCanvas();
    return canvas ? canvas->Scale() : 1;
}

void Graphic::BuildMesh(Mesh& mesh) {
    mesh.AddQuad(PixelAdjustedRect(), mColor, {0, 0, 1, 1});
}

void Graphic::Submit(DrawList& list, const Mat4& toWorld, const DrawState& state, Color tint) {
    if (!mMesh.indices.empty()) list.Add(mMesh, toWorld, state, tint);
}

Rect Graphic::DrawnArea() const {
    Vec2 min = GetRect().Min();
    Vec2 max = GetRect().Max();
    for (const Vertex& vertex : mMesh.vertices) {
        min = glm::min(min, Vec2(vertex.position));
        max = glm::max(max, Vec2(vertex.position));
    }
    return Rect::FromCorners(min, max);
}

void Graphic::OnEnabled() {
    MarkLayoutDirty(GetNode());
}

void Graphic::OnRectChanged() {
    MarkLayoutDirty(GetNode());
}

void Graphic::Draw(const Pass& pass, const Surroundings& surroundings) {
    const Snap snap = SnapTo(pass.grid);
    if (pass.scale != mBuiltScale || (mBuiltAdjustedSize && *mBuiltAdjustedSize != snap.size)) MarkMeshDirty();
    GetMesh();

    Mat4 toWorld = GetNode().WorldMatrix();
    // Shifts a copy of the matrix, so neither the node nor the mesh changes.
    toWorld[3] += Vec4(snap.worldShift, 0, 0);
    if (!TransformBounds(toWorld, mDrawnArea).Overlaps(surroundings.clip.value_or(pass.grid.WorldView()))) return;

    if (mMaterial && mMaterial->HasParameter(kWorldToCanvas)) mMaterial->SetVector(kWorldToCanvas, pass.worldToCanvas);
    Submit(pass.list, toWorld, {mMaterial.get(), MainTexture(), surroundings.clip},
           mTint.WithAlpha(mTint.a * surroundings.opacity));
}

bool Graphic::IsHit(Vec2 worldPoint, Vec2 screenPoint) const {
    if (!mTakesPointer) return false;
    const auto point = WorldToPlane(GetNode(), worldPoint);
    return point && GetRect().Contains(*point) && HitTest(screenPoint);
}

// Corners at 10.3 and 20.6 pixels round to 10 and 21: the shift is -0.3 pixels and the length 11
// pixels, both converted back to units. A rotated, mirrored or empty rectangle keeps its place and
// size.
Graphic::Snap Graphic::SnapTo(const PixelGrid& grid) const {
    const Mat4& matrix = GetNode().WorldMatrix();
    const Rect& rect = GetRect();
    const bool isUpright = matrix[0].y == 0 && matrix[1].x == 0 && matrix[0].x > 0 && matrix[1].y > 0;
    if (!isUpright || rect.IsEmpty()) return {Vec2(0), rect.Size()};

    const Vec2 min = grid.ToScreen(TransformPoint(matrix, Vec3(rect.Min(), 0)));
    const Vec2 max = grid.ToScreen(TransformPoint(matrix, Vec3(rect.Max(), 0)));
    // At least one pixel, so that a thin rectangle does not vanish.
    const Vec2 pixels = glm::max(NearestPixel(max) - NearestPixel(min), Vec2(1));
    return {(NearestPixel(min) - min) / grid.pixelsPerUnit,
            pixels / (Vec2(matrix[0].x, matrix[1].y) * grid.pixelsPerUnit)};
}

}  // namespace engine
