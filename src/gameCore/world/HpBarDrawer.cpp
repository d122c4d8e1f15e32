/*
 * Collects the health bars of a frame in the buffer `vh` and hands them to a mesh renderer in one
 * go. BegainDraw empties the buffer and turns the bar's corners to the camera, each DrawBar
 * appends two quads around its anchor, and EndDraw copies the result to the renderer's mesh. Bars
 * drawn before BegainDraw are lost, and without EndDraw the renderer keeps the previous frame.
 */
#include "gameCore/world/HpBarDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameCore/actors/CEntity.h"
#include "gameCore/world/WorldSortingLayers.h"

namespace game {

DAVO_COMPONENT(HpBarDrawer, engine::Component);

void HpBarDrawer::OnCreated() {
    if (sCurrent && sCurrent.Get() != this) engine::Log::Error("{0} is Singleton!", "HpBarDrawer");
    sCurrent = this;
    mMesh = GetNode().GetComponent<engine::MeshRenderer>();
    if (!mMesh) mMesh = &GetNode().AddComponent<engine::MeshRenderer>();
    mMesh->SetSortingLayer(WorldSortingLayers::SceneUI());
    TakeMaterial();
}

void HpBarDrawer::OnDestroyed() {
    if (sCurrent.Get() == this) sCurrent = nullptr;
}

void HpBarDrawer::SetSprites(std::vector<std::shared_ptr<engine::Sprite>> barSprites) {
    sprites = std::move(barSprites);
    TakeMaterial();
}

// Runs from both OnCreated and SetSprites, since the sprites may come before or after the
// renderer. The whole mesh has this one material, so the first sprite's texture serves every bar.
void HpBarDrawer::TakeMaterial() {
    if (!mMesh) return;
    auto material = std::make_shared<engine::Material>("hpBar");
    if (!sprites.empty() && sprites.front()) material->SetMainTexture(sprites.front()->GetTexture());
    mMesh->SetSharedMaterial(std::move(material));
}

const engine::Mesh& HpBarDrawer::GetMesh() const {
    return mMesh ? mMesh->GetMesh() : vh;
}

void HpBarDrawer::BegainDraw(engine::Quat cameraRoration) {
    vh.Clear();
    // A bar of 1.1 by 0.12 reaches 0.55 and 0.06 from its anchor, which is its centre.
    const engine::Vec2 half = hpBarSize * 0.5F;
    v_p1 = cameraRoration * engine::Vec3(-half.x, -half.y, 0);
    v_p2 = cameraRoration * engine::Vec3(-half.x, half.y, 0);
    v_p3 = cameraRoration * engine::Vec3(half.x, half.y, 0);
    v_p4 = cameraRoration * engine::Vec3(half.x, -half.y, 0);
}

void HpBarDrawer::Draw(const CEntity& ga) {
    DrawBar(ga.GetHpBarPosition(), ga.hpPercent, static_cast<int>(ga.GetShowTypeHpBar()));
}

void HpBarDrawer::DrawBar(engine::Vec3 anchor, float percent, int showType) {
    // Each bar adds 8 vertices and the test comes before adding, so 512 bars (4096) still let one
    // more in and the buffer ends at 4104.
    if (vh.VertexCount() > kMaxVertices) return;
    // Passing this also proves that `sprites` is not empty, which the lookup of the empty sprite
    // relies on.
    if (showType < 0 || showType >= static_cast<int>(sprites.size())) return;
    const auto& empty = sprites[kEmptySprite];
    const auto& fill = sprites[static_cast<std::size_t>(showType)];
    if (!empty || !fill) return;

    // A maximum of 0 gives no share at all, and nothing may leave the bar.
    const float p = std::isfinite(percent) ? std::clamp(percent, 0.0F, 1.0F) : 0.0F;
    const engine::Vec3 p1 = anchor + v_p1;
    const engine::Vec3 p2 = anchor + v_p2;
    const engine::Vec3 p3 = anchor + v_p3;
    const engine::Vec3 p4 = anchor + v_p4;
    // The cut between fill and empty part: at p = 0.25 it lies 0.275 from the left end of a bar
    // 1.1 wide.
    const engine::Vec3 q2 = p2 + (p3 - p2) * p;
    const engine::Vec3 q1 = p1 + (p4 - p1) * p;
    const std::uint32_t n = vh.VertexCount();

    const engine::Rect emptyUv = empty->InnerUv();
    const float x0 = emptyUv.x;
    const float y0 = emptyUv.y;
    const float x1 = emptyUv.Max().x;
    const float y1 = emptyUv.Max().y;
    // The empty sprite is cut at the same share as the bar: with x0 = 0.2, x1 = 0.6 and p = 0.25
    // it starts at 0.6 - 0.75 * 0.4 = 0.3.
    const float emptyU = x1 - (1 - p) * (x1 - x0);
    vh.AddVertex(q1, color, {emptyU, y0});
    vh.AddVertex(q2, color, {emptyU, y1});
    vh.AddVertex(p3, color, {x1, y1});
    vh.AddVertex(p4, color, {x1, y0});
    vh.AddTriangle(n, n + 1, n + 2);
    vh.AddTriangle(n + 2, n + 3, n);

    const engine::Rect fillUv = fill->InnerUv();
    const float fillU = fillUv.x + p * fillUv.width;
    vh.AddVertex(p1, color, fillUv.Min());
    vh.AddVertex(p2, color, {fillUv.x, fillUv.Max().y});
    vh.AddVertex(q2, color, {fillU, fillUv.Max().y});
    vh.AddVertex(q1, color, {fillU, fillUv.y});
    vh.AddTriangle(n + 4, n + 5, n + 6);
    vh.AddTriangle(n + 6, n + 7, n + 4);
}

void HpBarDrawer::EndDraw() {
    if (!mMesh) return;
    engine::Mesh& mesh = mMesh->EditMesh();
    // Copied rather than moved, so that `vh` keeps its storage for the next frame.
    mesh.vertices.assign(vh.vertices.begin(), vh.vertices.end());
    mesh.indices.assign(vh.indices.begin(), vh.indices.end());
}

}  // namespace game
