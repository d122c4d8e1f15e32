#pragma once

#include <memory>

#include "engine/render/DrawList.h"
#include "engine/ui/CanvasElement.h"

namespace engine {

/// Something that a canvas draws and that the pointer can hit. It keeps its mesh, in its node's own space, and builds
/// it anew only after MarkMeshDirty; moving, tinting, fading and clipping cost no rebuild. By itself it is a plain
/// rectangle of its colour.
///
/// An upright graphic is drawn with the bottom-left corner of its rectangle on a whole pixel.
/// A subclass that overrides OnEnabled, OnRectChanged or OnFieldsChanged calls this class's too.
class Graphic : public CanvasElement {
public:
    Color GetColor() const { return mColor; }
    void SetColor(Color color);

    /// Multiplies the finished mesh. A Control shows its state with it.
    Color Tint() const { return mTint; }
    void SetTint(Color tint) { mTint = tint; }

    /// Null draws with the default shader. See Canvas for the space in which a shader gets the vertices.
    const std::shared_ptr<Material>& GetMaterial() const { return mMaterial; }
    void SetMaterial(std::shared_ptr<Material> material);

    /// Null means the material's main texture, or else white. Asked at every drawing.
    virtual const Texture* MainTexture() const { return nullptr; }

    bool TakesPointer() const { return mTakesPointer; }
    void SetTakesPointer(bool takes) { mTakesPointer = takes; }
    /// Asked about points that lie inside its rectangle and its masks; false lets the pointer through.
    virtual bool HitTest(Vec2 /*screenPoint*/) const { return true; }

    void MarkMeshDirty() { mIsMeshDirty = true; }
    /// Builds it first if it is dirty. That works on hidden nodes and without a screen.
    const Mesh& GetMesh();
    /// How often its mesh was built, for tests and benchmarks.
    virtual std::size_t BuildCount() const { return mBuildCount; }

    /// Its rectangle, sized so that all four edges are drawn on whole pixels. A mesh that was built from it is rebuilt
    /// when that size changes.
    Rect PixelAdjustedRect() const;
    /// Screen pixels per unit of its canvas, or 1 without one. The mesh is rebuilt when this changes.
    float CanvasScale() const;

    void OnFieldsChanged() override { MarkMeshDirty(); }

protected:
    /// Fills the emptied mesh. It must not change the tree.
    virtual void BuildMesh(Mesh& mesh);
    /// Hands the mesh over for drawing; a graphic with several meshes or textures overrides it.
    virtual void Submit(DrawList& list, const Mat4& toWorld, const DrawState& state, Color tint);
    /// A box around all that Submit draws, by which it is culled. Asked after each BuildMesh.
    virtual Rect DrawnArea() const;

    void OnEnabled() override;
    void OnRectChanged() override;

private:
    /// How its rectangle is brought onto the pixel grid.
    struct Snap {
        Vec2 worldShift;
        Vec2 size;
    };

    void Draw(const Pass& pass, const Surroundings& surroundings) final;
    bool IsHit(Vec2 worldPoint, Vec2 screenPoint) const final;
    Snap SnapTo(const PixelGrid& grid) const;

    Color mColor;
    std::shared_ptr<Material> mMaterial;
    bool mTakesPointer = true;

    Color mTint;
    Mesh mMesh;
    Rect mDrawnArea;
    bool mIsMeshDirty = true;
    std::size_t mBuildCount = 0;
    // What the mesh was built for.
    Rect mBuiltRect;
    float mBuiltScale = 1;
    mutable std::optional<Vec2> mBuiltAdjustedSize;

    DAVO_FIELDS(Graphic, mColor, mMaterial, mTakesPointer);
};

}  // namespace engine
