/*
 * Gathers the shadow quads of a frame in one buffer and hands them to the mesh renderer together.
 * The order is BegainDraw, then Draw for each blob, then EndDraw; until EndDraw the renderer keeps
 * the blobs of the frame before. The drawer created last becomes the current one, even when
 * another already exists.
 */
#include "gameCore/world/SimpleShadowDrawer.h"

#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameCore/world/WorldSortingLayers.h"

namespace game {

DAVO_COMPONENT(SimpleShadowDrawer, engine::Component);

void SimpleShadowDrawer::OnCreated() {
    if (sCurrent && sCurrent.Get() != this) engine::Log::Error("{0} is Singleton!", "SimpleShadowDrawer");
    sCurrent = this;
    mMesh = GetNode().GetComponent<engine::MeshRenderer>();
    if (!mMesh) mMesh = &GetNode().AddComponent<engine::MeshRenderer>();
    mMesh->SetOrderInLayer(WorldSortingLayers::kShadowOrder);
    TakeMaterial();
}

void SimpleShadowDrawer::OnDestroyed() {
    if (sCurrent.Get() == this) sCurrent = nullptr;
}

void SimpleShadowDrawer::SetSprite(std::shared_ptr<engine::Sprite> blob) {
    sprite = std::move(blob);
    TakeMaterial();
}

void SimpleShadowDrawer::TakeMaterial() {
    // A sprite set before OnCreated is only kept; OnCreated then builds the material from it.
    if (!mMesh) return;
    auto material = std::make_shared<engine::Material>("blobShadow");
    if (sprite) material->SetMainTexture(sprite->GetTexture());
    mMesh->SetSharedMaterial(std::move(material));
}

const engine::Mesh& SimpleShadowDrawer::GetMesh() const {
    return mMesh ? mMesh->GetMesh() : vh;
}

void SimpleShadowDrawer::BegainDraw() {
    vh.Clear();
}

void SimpleShadowDrawer::Draw(engine::Vec3 pos, float r) {
    // The test comes before the quad is added, so a buffer of exactly 8192 vertices still takes
    // one more and ends at 8196.
    if (vh.VertexCount() > kMaxVertices) return;
    const engine::Rect uv = sprite ? sprite->InnerUv() : engine::Rect{0, 0, 1, 1};
    const float x0 = uv.x;
    const float y0 = uv.y;
    const float x1 = uv.Max().x;
    const float y1 = uv.Max().y;
    // Flat on the ground as this camera sees it: across the screen, squeezed by the slant, a little behind the feet.
    const float h = r * kGroundSlant;
    // Read before the corners are added, since the indices count from the quad's first corner: the
    // second blob starts at 4 and uses 4, 5, 6 and 6, 7, 4.
    const std::uint32_t n = vh.VertexCount();
    // A radius of 2 gives an h of 1, so a quad 4 wide and 2 high.
    vh.AddVertex(pos + engine::Vec3(-r, -h, kBehindFeet), color, {x0, y0});
    vh.AddVertex(pos + engine::Vec3(-r, h, kBehindFeet), color, {x0, y1});
    vh.AddVertex(pos + engine::Vec3(r, h, kBehindFeet), color, {x1, y1});
    vh.AddVertex(pos + engine::Vec3(r, -h, kBehindFeet), color, {x1, y0});
    vh.AddTriangle(n, n + 1, n + 2);
    vh.AddTriangle(n + 2, n + 3, n);
}

void SimpleShadowDrawer::EndDraw() {
    if (!mMesh) return;
    engine::Mesh& mesh = mMesh->EditMesh();
    mesh.vertices.assign(vh.vertices.begin(), vh.vertices.end());
    mesh.indices.assign(vh.indices.begin(), vh.indices.end());
}

}  // namespace game
