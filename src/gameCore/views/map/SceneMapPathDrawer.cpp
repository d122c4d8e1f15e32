/*
 * Turns the player's way points into quads over the map picture, and turns taps and the mouse
 * position back into world points. UpdateShow empties the buffers, appends the bands and the end
 * mark, then marks the mesh dirty; BuildMesh later copies the buffers out. Positions are scaled by
 * coordinateScale and shifted by half the size, which puts the world origin at the drawer's
 * bottom-left corner. The draw methods only append, so a caller starts with BegainDraw and
 * finishes with EndDraw.
 */
#include "gameCore/views/map/SceneMapPathDrawer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectNode.h"
#include "engine/ui/Label.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/actors/states/PlayerMoveTo.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/ui/Tip.h"
#include "gameCore/world/GameScene.h"
#include "sulo.CoreModule/StringBuilderCache.h"

namespace game {

DAVO_COMPONENT(SceneMapPathDrawer, engine::Graphic);

namespace {

constexpr float kWorldUnitsPerPixel = 0.01F;
constexpr std::string_view kNoGroundKey = "E_Client_507";
constexpr std::size_t kCoordinateTextCapacity = 64;

// Way points are in hundredths of a world unit, so k includes kWorldUnitsPerPixel. At a scale of
// 2, k is 0.02: point (250,400) becomes (5,8), and with an offset of (-100,-50) it lands at
// (-95,-42).
engine::Vec2 GridToLocal(engine::IVec2 p, float k, engine::Vec2 off) {
    return engine::Vec2(static_cast<float>(p.x), static_cast<float>(p.y)) * k + off;
}

}  // namespace

void SceneMapPathDrawer::OnCreated() {
    engine::Graphic::OnCreated();
    mVerts.reserve(kInitialCapacity);
    mIndices.reserve(kInitialCapacity);
    mColor = engine::Color32(GetColor());
    // The label is looked up only here, so pathEndCoordinate must be set by now for the
    // coordinates to show.
    if (pathEndCoordinate) pathEndCoordinateText = pathEndCoordinate->GetComponentInChildren<engine::Label>();
}

// The end mark is drawn with this texture too, so pathEndSprite must lie in the same one as
// pathPointSprite.
const engine::Texture* SceneMapPathDrawer::MainTexture() const {
    return pathPointSprite ? pathPointSprite->GetTexture().get() : nullptr;
}

engine::Vec2 SceneMapPathDrawer::DrawOrigin() const {
    return PixelAdjustedRect().Center();
}

engine::Vec2 SceneMapPathDrawer::RotateVector2(engine::Vec2 v, float delta) {
    const float c = std::cos(delta);
    const float s = std::sin(delta);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// Does not mark the mesh; until that happens, the change stays in the buffers.
void SceneMapPathDrawer::BegainDraw() {
    mVerts.clear();
    mIndices.clear();
}

void SceneMapPathDrawer::ClearDraw() {
    if (mVerts.empty() && mIndices.empty()) return;
    BegainDraw();
    MarkMeshDirty();
}

void SceneMapPathDrawer::DrawSprite(const engine::Sprite& sprite, engine::Vec2 p, engine::Color32 c) {
    const engine::Vec2 center = DrawOrigin() + p;
    const engine::Vec2 h = sprite.Size() * 0.5F;
    const engine::Rect uv = sprite.InnerUv();
    const engine::Vec2 uvMin = uv.Min();
    const engine::Vec2 uvMax = uv.Max();
    // Indices count from the vertices already there, so that quads can share the buffers: with 8
    // vertices present, this one uses 8 to 11.
    const auto n = static_cast<std::int32_t>(mVerts.size());
    mVerts.push_back({{center + engine::Vec2(-h.x, -h.y), 0}, c, {uvMin.x, uvMin.y}});
    mVerts.push_back({{center + engine::Vec2(-h.x, h.y), 0}, c, {uvMin.x, uvMax.y}});
    mVerts.push_back({{center + engine::Vec2(h.x, h.y), 0}, c, {uvMax.x, uvMax.y}});
    mVerts.push_back({{center + engine::Vec2(h.x, -h.y), 0}, c, {uvMax.x, uvMin.y}});
    mIndices.insert(mIndices.end(), {n, n + 1, n + 2, n + 2, n + 3, n});
}

void SceneMapPathDrawer::DrawPath(const engine::Sprite& sprite, engine::Vec2 start, engine::Vec2 end, engine::Color32 c,
                                  bool bDrawEndTrailer) {
    const engine::Vec2 a = DrawOrigin() + start;
    const engine::Vec2 d = end - start;
    const float angle = std::atan2(d.y, d.x);
    const engine::Vec2 h = sprite.Size() * 0.5F;
    const engine::Rect uv = sprite.InnerUv();
    const float uMin = uv.Min().x;
    const float vMin = uv.Min().y;
    const float uMax = uv.Max().x;
    const float vMax = uv.Max().y;
    const float uMid = (uMin + uMax) / 2;
    // Turns a corner of the unrotated sprite around the start point; adding d afterwards moves it
    // to the end point.
    const auto r = [&](float x, float y) { return a + RotateVector2({x, y}, angle); };
    const auto add = [&](engine::Vec2 position, float u, float v) { mVerts.push_back({{position, 0}, c, {u, v}}); };

    const auto n = static_cast<std::int32_t>(mVerts.size());
    add(r(-h.x, -h.y), uMin, vMin);
    add(r(-h.x, h.y), uMin, vMax);
    add(r(0, h.y), uMid, vMax);
    add(r(0, -h.y), uMid, vMin);
    // Same u as the two vertices before, so one column of the texture stretches along the band.
    // When start and end coincide, this part has no length and only the cap is visible.
    add(r(0, h.y) + d, uMid, vMax);
    add(r(0, -h.y) + d, uMid, vMin);
    mIndices.insert(mIndices.end(), {n, n + 1, n + 2, n + 2, n + 3, n, n + 3, n + 2, n + 4, n + 4, n + 5, n + 3});
    if (!bDrawEndTrailer) return;
    // The trailer adds just two vertices and shares the band's last two.
    add(r(h.x, h.y) + d, uMax, vMax);
    add(r(h.x, -h.y) + d, uMax, vMin);
    mIndices.insert(mIndices.end(), {n + 5, n + 4, n + 6, n + 6, n + 7, n + 5});
}

void SceneMapPathDrawer::DrawPathPoints(engine::Vec3 start, engine::Vec3 end, float step) {
    // A step that is not positive would never reach the end.
    if (!pathPointSprite || !(step > 0)) return;
    // A step of 0.25 draws five sprites, at 0, 0.25, 0.5, 0.75 and 1; a step above 1 draws only
    // the start.
    for (float t = 0; t <= 1; t += step) {
        const engine::Vec3 p = start + (end - start) * t;
        DrawSprite(*pathPointSprite, {p.x, p.y}, mColor);
        // A step too small to move t any further ends the line too.
        if (t + step == t) break;
    }
}

void SceneMapPathDrawer::UpdateShow(const CPlayerEntity& pa) {
    bool running = false;
    const PlayerMoveTo* m = pa.TryGetState<PlayerMoveTo>(CPlayerEntity::StateCode::moveTo, running);
    if (!m || !running) {
        ClearDraw();
        if (pathEndCoordinateText) pathEndCoordinateText->SetText("");
        return;
    }
    BegainDraw();
    const std::vector<engine::IVec2>& wp = m->wayPoints();
    if (!wp.empty() && pathPointSprite && pathEndSprite) {
        const std::size_t n = wp.size();
        const engine::Vec2 off = GetRect().Size() * -0.5F;
        const float k = coordinateScale * kWorldUnitsPerPixel;
        // Way points run from the destination back to the player, so the last one is the next to
        // reach. The player's position is already in world units and takes coordinateScale alone.
        DrawPath(*pathPointSprite, GridToLocal(wp[n - 1], k, off), pa.Position() * coordinateScale + off, mColor,
                 false);
        // With three points this draws 1 to 2, then 0 to 1; with one point it draws nothing. Each
        // band's start cap covers the joint at its far end.
        for (std::size_t t = n - 1; t >= 1; --t) {
            DrawPath(*pathPointSprite, GridToLocal(wp[t - 1], k, off), GridToLocal(wp[t], k, off), mColor, false);
        }
        const engine::Vec2 q = m->dstPos() * coordinateScale + off;
        DrawSprite(*pathEndSprite, q, mColor);
        if (pathEndCoordinateText) {
            const engine::Vec2 dst = m->dstPos();
            // The casts drop the fraction: (12.9,7.2) shows as (12,7).
            pathEndCoordinateText->SetText(
                fmt::format("({0},{1})", static_cast<std::int32_t>(dst.x), static_cast<std::int32_t>(dst.y)));
            pathEndCoordinate->SetAnchoredPosition(q);
            PlaceEndLabel(q);
        }
    }
    MarkMeshDirty();
}

// Works relative to the mark at q, where the label's parent has just been placed. With a half size
// of (200,150), q at (180,140) and a label of 80 by 20, the top would reach 177, so y becomes -37;
// rightmost is -20, so x becomes -20.
void SceneMapPathDrawer::PlaceEndLabel(engine::Vec2 q) {
    engine::RectNode& label = pathEndCoordinateText->GetRectNode();
    const engine::Vec2 half = GetRect().Size() * 0.5F;
    const engine::Vec2 size = label.Size();
    // Over the mark, or under it where the top edge would cut it; and shifted off the sides.
    const float y = q.y + kEndLabelGap + size.y > half.y ? -kEndLabelGap - size.y : kEndLabelGap;
    const float leftmost = -half.x - q.x + size.x * 0.5F;
    const float rightmost = half.x - q.x - size.x * 0.5F;
    // For a label wider than the drawer the left limit wins, which keeps the start of the text
    // inside.
    const float x = std::max(leftmost, std::min(0.0F, rightmost));
    label.SetAnchoredPosition({x, y});
}

// Copies, so the buffers stay available for another rebuild without a new UpdateShow.
void SceneMapPathDrawer::BuildMesh(engine::Mesh& mesh) {
    mesh.vertices.assign(mVerts.begin(), mVerts.end());
    mesh.indices.assign(mIndices.begin(), mIndices.end());
}

std::optional<engine::Vec2> SceneMapPathDrawer::ScreenToWorld(engine::Vec2 screenPoint) const {
    const std::optional<engine::Vec2> l = engine::ScreenToLocal(GetNode(), screenPoint);
    if (!l || !(coordinateScale > 0)) return std::nullopt;
    // The local point counts from the centre; half the size moves it to the bottom-left corner.
    // For (-50,30) in a 400 by 300 drawer at a scale of 2, the result is (75,90).
    return (*l + GetRect().Size() * 0.5F) / coordinateScale;
}

void SceneMapPathDrawer::OnClick(const engine::PointerEvent& event) {
    CPlayerEntity* player = GameScene::CurrentPlayer();
    GameScene* scene = GameScene::Current();
    if (!scene || !player) return;
    const std::optional<engine::Vec2> w = ScreenToWorld(event.position);
    if (!w) return;
    engine::Vec2 h{0};
    if (!scene->SamplePosition(*w, h, kTapSampleDistance)) {
        Tip::Show(StringConfig::GetValue(kNoGroundKey), Tip::kShowTime);
        return;
    }
    // Reached only once ground is found, so a tap that finds none leaves the current walk alone.
    // The walk goes to the sampled point h, not to the tapped one.
    player->StopLogicState();
    player->TryStartMoveTo(h, kTapStopDistance);
}

void SceneMapPathDrawer::UpdateMouseCoordinateText() {
    if (!mouseCoordinateText) return;
    const engine::Vec2 half = GetRect().Size() * 0.5F;
    const std::optional<engine::Vec2> l = engine::ScreenToLocal(GetNode(), engine::Input::Instance().MousePosition());
    // Strict comparisons: a pointer exactly on the border counts as outside and clears the text.
    const bool inside = l && -half.x < l->x && l->x < half.x && -half.y < l->y && l->y < half.y;
    if (!inside || !(coordinateScale > 0)) {
        mouseCoordinateText->SetText("");
        return;
    }
    const engine::Vec2 w = (*l + half) / coordinateScale;
    auto builder = sulo::StringBuilderCache::Acquire(kCoordinateTextCapacity);
    fmt::format_to(std::back_inserter(*builder), "({0:.7g},{1:.7g})", w.x, w.y);
    mouseCoordinateText->SetText(sulo::StringBuilderCache::GetAndRelease(std::move(builder)));
}

}  // namespace game
