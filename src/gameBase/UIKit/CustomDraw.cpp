/*
 * Draws a list of sprites as quads in one mesh, placed around the centre of the rectangle. The
 * cells sit in mDrawInfo under their uid; a call that alters the list marks the mesh dirty, and
 * BuildMesh turns the cells into quads.
 */
#include "gameBase/UIKit/CustomDraw.h"

#include "engine/scene/ComponentRegistry.h"
#include "gameBase/UIKit/VertexTools.h"

namespace gamebase {

DAVO_COMPONENT(CustomDraw, engine::Graphic);

int CustomDraw::IndexOfDrawCell(std::int32_t _uid) const {
    for (std::size_t i = mDrawInfo.size(); i-- > 0;) {
        if (mDrawInfo[i].uid == _uid) return static_cast<int>(i);
    }
    return -1;
}

bool CustomDraw::AddOrUpdateDrawCell(std::int32_t uid, std::int32_t spriteIndex, engine::Vec2 off, float rotation) {
    // Refused before the lookup, so a bad index leaves an existing cell of that uid as it was.
    if (spriteIndex < 0 || static_cast<std::size_t>(spriteIndex) >= sprites.size()) return false;
    const DrawCell cell{uid, spriteIndex, off, rotation};
    if (const int index = IndexOfDrawCell(uid); index >= 0) {
        // Replacing in place keeps the cell's depth, whereas a new one joins the end of the list
        // and lies beneath the others.
        mDrawInfo[static_cast<std::size_t>(index)] = cell;
    } else {
        mDrawInfo.push_back(cell);
    }
    MarkMeshDirty();
    return true;
}

bool CustomDraw::RemoveDrawCellByUid(std::int32_t uid) {
    const int index = IndexOfDrawCell(uid);
    if (index < 0) return false;
    mDrawInfo.erase(mDrawInfo.begin() + index);
    MarkMeshDirty();
    return true;
}

void CustomDraw::ClearAllDrawCells() {
    if (mDrawInfo.empty()) return;
    mDrawInfo.clear();
    MarkMeshDirty();
}

// One texture serves the whole mesh while the coordinates come from each cell's own sprite, so the
// sprites have to share a texture.
const engine::Texture* CustomDraw::MainTexture() const {
    return !sprites.empty() && sprites.front() ? sprites.front()->GetTexture().get() : nullptr;
}

const engine::Sprite* CustomDraw::SpriteAt(std::int32_t spriteIndex) const {
    // Checked again when drawing, since `sprites` may have shrunk after the cell was stored.
    if (spriteIndex < 0 || static_cast<std::size_t>(spriteIndex) >= sprites.size()) return nullptr;
    return sprites[static_cast<std::size_t>(spriteIndex)].get();
}

void CustomDraw::BuildMesh(engine::Mesh& mesh) {
    const engine::Vec2 center = PixelAdjustedRect().Center();
    // From the last cell, so that the first lies on top.
    for (auto cell = mDrawInfo.rbegin(); cell != mDrawInfo.rend(); ++cell) {
        const engine::Sprite* sprite = SpriteAt(cell->spriteIndex);
        if (!sprite) continue;
        const engine::Rect uv = sprite->InnerUv();
        VertexTools::AddQuad(mesh, engine::Vec3(center + cell->offset, 0), engine::Vec3(sprite->Size() * 0.5F, 0),
                             GetColor(), uv.Min(), uv.Max(), cell->rotation);
    }
}

}  // namespace gamebase
