/*
 * Shows a map's block values and the local player's route as two coloured meshes on child nodes.
 * Creation makes both renderers. Init then sorts the navigation's cells into three lists and
 * builds the cell mesh from them, so later changes to block values appear only after another Init.
 * The path mesh instead follows the player: each late update collects the points anew and redraws
 * the line. Both meshes are in the grid's pixels.
 */
#include "gameCore/world/Tilemap/GameTilemapBlockDraw.h"

#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/actors/states/PlayerMoveTo.h"
#include "gameCore/world/GameScene.h"
#include "gameCore/world/Tilemap/GameTilemap.h"
#include "gameCore/world/WorldSortingLayers.h"

namespace game {
namespace {

/// Under the labels and bars that share the layer.
constexpr int kBlockDrawOrder = -1;

engine::MeshRenderer& AddOverlay(engine::Node& parent, std::string name, int orderAbove) {
    auto& renderer = parent.AddChild(std::move(name)).AddComponent<engine::MeshRenderer>();
    renderer.SetSortingLayer(WorldSortingLayers::SceneUI());
    // The cells get order -1 and the path 0, so the route is drawn over the diamonds.
    renderer.SetOrderInLayer(kBlockDrawOrder + orderAbove);
    renderer.SetSharedMaterial(std::make_shared<engine::Material>("blockDraw"));
    return renderer;
}

}  // namespace

DAVO_COMPONENT(GameTilemapBlockDraw, engine::Component);

void GameTilemapBlockDraw::OnCreated() {
    mCells = &AddOverlay(GetNode(), "blockGrids", 0);
    mPath = &AddOverlay(GetNode(), "movePath", 1);
}

void GameTilemapBlockDraw::OnEnabled() {
    ShowMeshes(true);
}

void GameTilemapBlockDraw::OnDisabled() {
    ShowMeshes(false);
}

void GameTilemapBlockDraw::ShowMeshes(bool isShown) {
    if (mCells) mCells->SetEnabled(isShown);
    if (mPath) mPath->SetEnabled(isShown);
}

// Without a renderer the empty member mesh stands in, so the returned reference stays valid as
// long as this component.
const engine::Mesh& GameTilemapBlockDraw::CellMesh() const {
    return mCells ? mCells->GetMesh() : mNoMesh;
}

const engine::Mesh& GameTilemapBlockDraw::PathMesh() const {
    return mPath ? mPath->GetMesh() : mNoMesh;
}

void GameTilemapBlockDraw::Init(GameTilemap& gtm, std::int32_t showLevel) {
    mTilemap = &gtm;
    // Set before the walk below, as AddDrawGrid reads these flags to decide which cells to keep.
    showBlockGrid = showLevel > 0;
    showAlphaGrid = showLevel > 1;
    showEmptyGrid = showLevel > 2;
    // Emptied first so that a repeated Init doesn't list cells twice; without a navigation they
    // stay empty and the mesh ends up empty too.
    emptyGrids.clear();
    alphaGrids.clear();
    blockGrids.clear();
    if (const auto* navigation = gtm.Navigation()) {
        navigation->ForeachGrid([this](const TilemapGrid& g) { return AddDrawGrid(g); });
    }
    if (!mCells) return;
    engine::Mesh& mesh = mCells->EditMesh();
    mesh.Clear();
    AddCells(mesh, emptyGrids, kFreeColor);
    AddCells(mesh, alphaGrids, kAlphaColor);
    AddCells(mesh, blockGrids, kBlockColor);
}

// Any value that is neither alpha nor blocked counts as free.
bool GameTilemapBlockDraw::AddDrawGrid(const TilemapGrid& g) {
    if (g.blockValue == kGridAlpha) {
        if (showAlphaGrid) alphaGrids.push_back(g);
    } else if (g.blockValue == kGridBlocked) {
        if (showBlockGrid) blockGrids.push_back(g);
    } else if (showEmptyGrid) {
        emptyGrids.push_back(g);
    }
    return true;
}

void GameTilemapBlockDraw::AddCells(engine::Mesh& mesh, const std::vector<TilemapGrid>& grids,
                                    engine::Color32 color) const {
    // A tile 64 pixels wide gives 32 × 0.9 = 28.8 to each side of the centre.
    const float halfWidth = static_cast<float>(mTilemap->tileWidth) * 0.5F * kCellScale;
    const float halfHeight = static_cast<float>(mTilemap->tileHeight) * 0.5F * kCellScale;
    for (const TilemapGrid& g : grids) {
        const engine::Vec3 center(g.Center(), 0);
        // Indices count from the mesh's current end, since all cells share one mesh: the second
        // cell starts at 4 and uses 4, 5, 6 and 6, 7, 4.
        const std::uint32_t n = mesh.VertexCount();
        mesh.AddVertex(center + engine::Vec3(0, -halfHeight, 0), color, {});
        mesh.AddVertex(center + engine::Vec3(-halfWidth, 0, 0), color, {});
        mesh.AddVertex(center + engine::Vec3(0, halfHeight, 0), color, {});
        mesh.AddVertex(center + engine::Vec3(halfWidth, 0, 0), color, {});
        mesh.AddTriangle(n, n + 1, n + 2);
        mesh.AddTriangle(n + 2, n + 3, n);
    }
}

void GameTilemapBlockDraw::OnLateUpdate() {
    // Cleared even when the path is switched off, so that the draw below gets no points and
    // removes the old line.
    mPathPoints.clear();
    if (enableDrawMovePath) CollectPlayerPath();
    DrawMovePath(mPathPoints);
}

void GameTilemapBlockDraw::CollectPlayerPath() {
    const CPlayerEntity* player = GameScene::CurrentPlayer();
    if (!player) return;
    bool isWalking = false;
    const auto* moveTo = player->TryGetState<PlayerMoveTo>(CPlayerEntity::StateCode::moveTo, isWalking);
    if (!moveTo || !isWalking) return;
    // The unit's position is in world units while the way points are already in pixels, so only
    // this one is scaled.
    mPathPoints.push_back(player->Position() * GameTilemap::kPixelsPerUnit);
    // The next point to reach is the last.
    const auto& wayPoints = moveTo->wayPoints();
    for (auto point = wayPoints.rbegin(); point != wayPoints.rend(); ++point) mPathPoints.emplace_back(*point);
}

void GameTilemapBlockDraw::DrawMovePath(std::span<const engine::Vec2> points) {
    // With too few points and an empty mesh there is nothing to change. If a line is still there,
    // the code goes on, clears it and adds no new one.
    if (!mPath || (points.size() < 2 && mPath->GetMesh().indices.empty())) return;
    engine::Mesh& mesh = mPath->EditMesh();
    mesh.Clear();
    for (std::size_t i = 1; i < points.size(); ++i) {
        const engine::Vec2 along = points[i] - points[i - 1];
        const float length = std::hypot(along.x, along.y);
        // Two equal points have no direction, and the division below would be by zero.
        if (length <= 0) continue;
        // Perpendicular to the segment and half the line's width long: along (30, 40) the length
        // is 50, the factor 0.06 and the side (-2.4, 1.8), which is 3 pixels.
        const engine::Vec2 side = engine::Vec2(-along.y, along.x) * (kPathWidth * 0.5F / length);
        const std::uint32_t n = mesh.VertexCount();
        mesh.AddVertex({points[i - 1] - side, 0}, kPathColor, {});
        mesh.AddVertex({points[i - 1] + side, 0}, kPathColor, {});
        mesh.AddVertex({points[i] + side, 0}, kPathColor, {});
        mesh.AddVertex({points[i] - side, 0}, kPathColor, {});
        mesh.AddTriangle(n, n + 1, n + 2);
        mesh.AddTriangle(n + 2, n + 3, n);
    }
}

}  // namespace game
