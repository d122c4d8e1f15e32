/*
 * Connects a map's stored grid to the scene and to the navigation that answers questions about its
 * cells. Init builds the navigation before it sizes the collider, because the map's area comes
 * from there. Both block lookups ask that same navigation, and the debug display is a separate
 * component on the same node, added on demand.
 */
#include "gameCore/world/Tilemap/GameTilemap.h"

#include <boost/describe/enum_to_string.hpp>

#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/world/Tilemap/GameTilemapBlockDraw.h"
#include "gameCore/world/Tilemap/TNStaggered.h"
#include "sulo.CoreModule/Error.h"

namespace game {

DAVO_COMPONENT(GameTilemap, engine::Component);

void GameTilemap::Init() {
    if (const auto ground = engine::Layer::Find("Ground")) GetNode().SetLayer(*ground);
    InitNavigation();
    // A collider that is already on the node keeps its own size and offset.
    if (GetNode().GetComponent<engine::BoxCollider>()) return;
    const RectInt area = mNavigation->GetMapAreaRange();
    const engine::Vec2 size(static_cast<float>(area.width), static_cast<float>(area.height));
    auto& collider = GetNode().AddComponent<engine::BoxCollider>();
    collider.SetSize(size);
    // The offset is the centre of the area: 640 × 320 at (0, 0) gives (320, 160).
    collider.SetOffset(engine::Vec2(static_cast<float>(area.x), static_cast<float>(area.y)) + size * 0.5F);
}

void GameTilemap::InitNavigation() {
    // Dropped first, so that a throw below leaves no navigation for an outdated grid.
    mNavigation.reset();
    if (orientationType != TilemapOrientationType::Staggered) {
        const char* name = boost::describe::enum_to_string(orientationType, "Unknown");
        throw sulo::Error(sulo::ErrorKind::NotImplemented, std::string("未实现的地图类型:") + name);
    }
    mNavigation = std::make_unique<TNStaggered>(*this);
}

std::uint8_t GameTilemap::GetBlockValue(engine::Vec2 pos) const {
    if (!mNavigation) return kGridBlocked;
    const engine::IVec2 grid = mNavigation->LocateGrid(pos.x * kPixelsPerUnit, pos.y * kPixelsPerUnit);
    return mNavigation->GetBlockValue(grid.x, grid.y);
}

std::uint8_t GameTilemap::GetBlockDataByGridPosition(std::int32_t gpx, std::int32_t gpy) const {
    return mNavigation ? mNavigation->GetBlockValue(gpx, gpy) : kGridBlocked;
}

void GameTilemap::TryEnableGridDraw() {
    const std::int32_t level = GAMECFG::Instance().debugShowMapGrid;
    auto* draw = GetNode().GetComponent<GameTilemapBlockDraw>();
    if (level <= 0) {
        if (draw) draw->SetEnabled(false);
        return;
    }
    if (draw) {
        draw->SetEnabled(true);
    } else {
        draw = &GetNode().AddComponent<GameTilemapBlockDraw>();
    }
    // Runs on every call, so a changed level or changed block values reach the display.
    draw->Init(*this, level);
}

}  // namespace game
