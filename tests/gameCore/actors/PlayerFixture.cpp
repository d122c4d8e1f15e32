#include "gameCore/actors/PlayerFixture.h"

#include "engine/scene/Node.h"
#include "gameCore/app/Constants.h"

namespace game::test {

PlayerFixture::PlayerFixture() {
    GameWorldUI::Install(stickUI);
    auto& map = AddRoot("map");
    scene = &map.AddComponent<GameScene>();
    tilemap = &map.AddChild("grid").AddComponent<GameTilemap>();
    tilemap->colsCount = kCols;
    tilemap->rowsCount = kRows;
    tilemap->tileWidth = kTileWidth;
    tilemap->tileHeight = kTileHeight;
    tilemap->blockData.assign(static_cast<std::size_t>(kCols * kRows), kGridFree);
}

PlayerFixture::~PlayerFixture() {
    GameWorldUI::Install(nullptr);
}

engine::Vec2 PlayerFixture::CenterOf(std::int32_t col, std::int32_t row) {
    const std::int32_t x = col * kTileWidth + ((row & 1) != 0 ? kTileWidth / 2 : kTileWidth);
    const std::int32_t y = kTileHeight / 2 * row;
    return engine::Vec2(static_cast<float>(x), static_cast<float>(y)) * GameTilemap::kUnitsPerPixel;
}

void PlayerFixture::Block(std::int32_t col, std::int32_t row) {
    tilemap->blockData.at(static_cast<std::size_t>(col + row * kCols)) = kGridBlocked;
}

void PlayerFixture::OpenMap() {
    tilemap->Init();
    scene->InitTileMap(tilemap);
}

nolt::NET_SIS_get_role_init_state_att PlayerFixture::RoleRecord() {
    nolt::NET_SIS_get_role_init_state_att data;
    data.dwRoleId = kRoleId;
    data.nLevel = 12;
    data.eClassType = 1;
    data.nAtt.assign(Constants::ERA_End, 0);
    data.nAtt[Constants::ERA_MaxHP] = 200;
    data.nAtt[Constants::ERA_HP] = 150;
    data.nAtt[Constants::ERA_MaxMP] = 80;
    data.nAtt[Constants::ERA_MP] = 20;
    data.nAtt[Constants::ERA_Speed_XZ] = static_cast<std::int32_t>(kSpeed * 10000);
    data.ePKState = nolt::NET_SIS_get_role_init_state_att::ERolePK_Guild;
    return data;
}

nolt::NET_SIS_goto_new_map PlayerFixture::MapAt(engine::Vec2 pos) {
    nolt::NET_SIS_goto_new_map map;
    map.dwMapID = kMapId;
    map.dwInstanceID = kInstanceId;
    map.pos0 = pos.x;
    map.pos2 = pos.y;
    map.faceTo0 = 0;
    map.faceTo1 = -1;
    return map;
}

CPlayerEntity& PlayerFixture::Enter(engine::Vec2 pos) {
    if (!tilemap->Navigation()) OpenMap();
    player = &scene->GetNode().AddChild("player").AddComponent<CPlayerEntity>();
    player->InitPlayerRole(*scene, RoleRecord(), MapAt(pos));
    // The figure's layers are not among the test's bundles.
    for (const auto& error : TakeErrors()) {
        if (!error.starts_with("load units/")) ADD_FAILURE() << error;
    }
    return *player;
}

void PlayerFixture::Frames(int count, float dt) {
    for (int i = 0; i < count; ++i) player->OnPlayerActorUpdate(dt);
}

bool PlayerFixture::IsBlockedAt(engine::Vec2 pos) const {
    return tilemap->GetBlockValue(pos) == kGridBlocked;
}

}  // namespace game::test
