/*
 * Runs one loaded map from its arrival message to its teardown. InitSceneScript makes the
 * component and hands over to Arrive, which sets up camera, grid and player and then reports to
 * the server. Afterwards messages add and remove units, triggers and circles, while UpdateFrame
 * moves player and camera, walks the units once to update and draw them, and ends with triggers,
 * circles, effects and the script hook. PutUnit and RemoveUnit keep unitsDic, for lookup, and
 * unitOrder, for the walk, in step. Name and visibility changes gather in frameUpdatedData until a
 * walk has handed them to the units.
 */
#include "gameCore/world/GameScene.h"

#include <charconv>
#include <exception>

#include "engine/audio/AudioListener.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "gameBase/CTools.h"
#include "gameConfigs/MonsterTmpl.h"
#include "gameConfigs/SceneTmpl.h"
#include "gameCore/actors/CEntity.h"
#include "gameCore/actors/CEntityPool.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/HotFix.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/app/ServerTime.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/GamePickItemFilterSetting.h"
#include "gameCore/state/PlayerSetting.h"
#include "gameCore/world/GameAudioManager.h"
#include "gameCore/world/GameEffectManager.h"
#include "gameCore/world/GameLootItem.h"
#include "gameCore/world/GameLootList.h"
#include "gameCore/world/GameMapConnect.h"
#include "gameCore/world/GameRedSafeAreaShow.h"
#include "gameCore/world/GameWorldUI.h"
#include "gameCore/world/HeadText.h"
#include "gameCore/world/HeadTextPool.h"
#include "gameCore/world/HpBarDrawer.h"
#include "gameCore/world/ProjectorShadow.h"
#include "gameCore/world/SVR2DCamera.h"
#include "gameCore/world/SimpleShadowDrawer.h"
#include "gameCore/world/SpriteShadowPool.h"
#include "gameCore/world/Tilemap/GameTilemap.h"
#include "gameProtocal/item/SafeCircle.h"
#include "gameProtocal/session/CrossServer.h"

namespace game {

namespace {

using data::config::MonsterTmpl;
using data::config::SceneTmpl;

/// The camera's distance setting is a percentage.
constexpr float kPercent = 0.01F;
constexpr std::int32_t kMapsPerPosthouseId = 1000;
/// Where other players' figures are drawn.
constexpr std::string_view kOtherPlayerLayer = "OtherPlayer";

// Null both when no interface is installed and when the installed one has no root, so callers need
// a single check.
GameWorldUI* InterfaceRoot() {
    GameWorldUI* ui = GameWorldUI::Installed();
    return ui && ui->HasRoot() ? ui : nullptr;
}

}  // namespace

DAVO_COMPONENT(GameScene, engine::Component);

const nolt::NET_C2S_load_complete GameScene::load_complete_obj{};

GameScene::~GameScene() = default;

// Arrival

void GameScene::InitSceneScript(engine::Scene* scene, const std::any& context) {
    // Standard exceptions end here as a log line, so a failed arrival does not throw into the code
    // that loaded the scene.
    try {
        // A map that was left while it loaded has nothing to arrive on.
        if (!scene) return;
        // The pointer form of any_cast gives null for an empty or differently typed context, where
        // the reference form would throw.
        const auto* data = std::any_cast<nolt::NET_SIS_goto_new_map>(&context);
        if (!data) {
            engine::Log::Error("The map scene {0} came without its map message", scene->Name());
            return;
        }
        engine::Node& root = scene->AddRoot(scene->Name());
        auto& gameScene = root.AddComponent<GameScene>();
        gameScene.Arrive(scene, *data);
    } catch (const std::exception& error) {
        engine::Log::Error("The arrival on the map failed: {0}", error.what());
    }
}

// The order matters. The camera is taken before the grid, because InitTileMap hands it the map's
// bounds, and the map id is set before the grid, because log lines and triggers use it. The player
// is added before the server is told that loading is complete.
void GameScene::Arrive(engine::Scene* scene, const nolt::NET_SIS_goto_new_map& data) {
    const SceneTmpl* st = SceneTmpl::Find(data.dwMapID);
    mGameSceneName = scene->Name();
    mCrossSceneType = data.byCrossType;
    TakeCamera(scene);
    mSceneMapId = data.dwMapID;
    mSceneTmpl = st;
    InitTileMap(gamebase::Util::CTools::FindInSceneRootObjects<GameTilemap>(*scene));
    mRedSafeAreaShow = gamebase::Util::CTools::FindInSceneRootObjects<GameRedSafeAreaShow>(*scene);
    mTerrain = gamebase::Util::CTools::FindSceneTerrain(*scene);
    const std::uint8_t shadowLevel = PlayerSetting::Instance().realTimeShadowLevel;
    EnableTerrainDrawMeshInstanced(shadowLevel == 0);
    if (ProjectorShadow::Existing()) ProjectorShadow::ActiveInstance(shadowLevel > 0);

    // Neither the minimap nor the world map are needed to play, nor is the interface at all.
    if (GameWorldUI* ui = InterfaceRoot()) ui->InitSceneInfo(st, *this);
    // The result is not needed: when the role or map data has not come yet, the arrival goes on
    // without a player.
    TryAddPlayerActor();
    NetManager::Send(load_complete_obj);
    NetManager::Send(nolt::NET_SIC_get_all_map_npc{});
    ServerTime::Instance().RequestAdjustTime();
    if (GameWorldUI* ui = InterfaceRoot()) ui->AfterGameSceneChanged(st);

    if (!HotFix::Current()) return;
    // The flag is true when there is no previous map message, in which case the previous cross
    // type is passed as 0.
    if (const auto* previous = DataCache::Instance().PreGoToNewMapData()) {
        HotFix::InvokeMain("OnAfterGameSceneLoad", data.dwMapID, false, data.byCrossType, previous->byCrossType);
    } else {
        HotFix::InvokeMain("OnAfterGameSceneLoad", data.dwMapID, true, data.byCrossType, std::int32_t{0});
    }
}

// Uses the scene's main camera, or makes one with an audio listener when there is none. A follow
// component that the scene already brings keeps its own size range; only one added here gets the
// default range.
void GameScene::TakeCamera(engine::Scene* scene) {
    engine::Camera* camera = gamebase::Util::CTools::FindSceneMainCamera(*scene);
    if (!camera) {
        engine::Node& node = scene->AddRoot(std::string(engine::Camera::kMainTag));
        node.SetTag(std::string(engine::Camera::kMainTag));
        camera = &node.AddComponent<engine::Camera>();
        node.AddComponent<engine::AudioListener>();
    }
    engine::Node& node = camera->GetNode();
    SVR2DCamera* follow = node.GetComponent<SVR2DCamera>();
    if (!follow) {
        follow = &node.AddComponent<SVR2DCamera>();
        follow->SetSizeRange(kOwnCameraMinSize, kOwnCameraMaxSize);
    }
    // The copies that the real-time shadows are drawn from are for the shadow camera alone.
    if (camera->Layers() == engine::LayerMask::All()) camera->SetLayers(~ProjectorShadow::CasterLayers());
    const PlayerSetting& setting = PlayerSetting::Instance();
    // The stored setting is a whole percentage, so 80 becomes 0.8.
    follow->ChangeDistanceByPercent(static_cast<float>(setting.fov) * kPercent);
    follow->SetFreeCamera(setting.freeCamera);
    mCamera = follow;
    ApplyHideOtherPlayer();
}

bool GameScene::IsOtherPlayerHidden() {
    return PlayerSetting::Instance().hideOtherPlayer;
}

void GameScene::OnHideOtherPlayerChanged() {
    // The camera mask changes at once, while the units learn of the change through this flag in
    // the next frame's walk.
    frameUpdatedData.hideOtherPlayerChanged = true;
    ApplyHideOtherPlayer();
}

void GameScene::ApplyHideOtherPlayer() {
    engine::Camera* camera = mCamera ? mCamera->GetCamera() : nullptr;
    if (!camera) return;
    const engine::LayerMask others(engine::Layer::Define(kOtherPlayerLayer));
    const engine::LayerMask layers = camera->Layers();
    // Hiding clears the layer's bit by double negation, which equals layers and not others. With
    // layers 1011 and others 0010 hiding gives 1001, and showing sets the bit again for 1011. The
    // other layers keep their state.
    camera->SetLayers(IsOtherPlayerHidden() ? ~(~layers | others) : layers | others);
}

// A null tilemap leaves the scene area and the waypoints unset. When building the grid throws, the
// error is logged and the remaining steps still run, so the map opens all the same.
void GameScene::InitTileMap(GameTilemap* tm) {
    if (!tm) return;
    mTileMap = tm;
    try {
        tm->Init();
    } catch (const std::exception& error) {
        // The grid then counts every cell as blocked.
        engine::Log::Error("The grid of map {0} cannot be built: {1}", mSceneMapId, error.what());
    }
    tm->TryEnableGridDraw();
    if (const ITilemapNavigation* grid = tm->Navigation()) {
        const RectInt range = grid->GetMapAreaRange();
        constexpr float kUnits = GameTilemap::kUnitsPerPixel;
        // The grid reports its range in pixels, while the camera and the safe-circle display work
        // in world units, so each side is scaled once here.
        mSceneArea = {static_cast<float>(range.x) * kUnits, static_cast<float>(range.y) * kUnits,
                      static_cast<float>(range.width) * kUnits, static_cast<float>(range.height) * kUnits};
        if (mCamera) mCamera->SetArea(mSceneArea);
    }
    // The waypoints are snapped to walkable ground, so they can be read only after the grid has
    // been built.
    InitFindMonsterPosition();
}

void GameScene::EnableTerrainDrawMeshInstanced(bool isEnable) {
    // The engine draws a ground mesh in one go either way; the choice only tells whoever asks.
    mIsTerrainInstanced = isEnable && mTerrain;
}

void GameScene::SetCameraLookAt(engine::Node* node) {
    if (mCamera) mCamera->InitTarget(node);
}

GameTilemap* GameScene::TileMap() const {
    return mTileMap.Get();
}

SVR2DCamera* GameScene::mSceneCamera() const {
    return mCamera.Get();
}

bool GameScene::ContainsPosthouse(std::int32_t posthouseId) const {
    // Integer division drops the last three digits: posthouse 12034 belongs to map 12.
    return posthouseId / kMapsPerPosthouseId == mSceneMapId;
}

// Life

void GameScene::OnCreated() {
    // A second scene is reported but still becomes the current one. The older scene's OnDestroyed
    // then finds another object registered and leaves the reference alone.
    if (sCurrent && sCurrent.Get() != this) engine::Log::Error("GameScene 应该只有一个实例!");
    sCurrent = this;
    // The list is made here, before any message can reach the scene, because lootList and
    // GetNearestPickableItem dereference it without a check.
    mLootList = &GetNode().AddChild(std::string(GameLootList::kNodeName)).AddComponent<GameLootList>();
}

void GameScene::OnStart() {
    try {
        if (GameWorldUI* ui = InterfaceRoot()) ui->RefreshAutoFightStateShow();
        if (HotFix::IHotFixImpl* hotFix = HotFix::Current()) {
            // The method is looked up once and its handle kept for the frame hook. If the script
            // has none, the interval of -1 makes InvokeHotFixHook return at once in every frame.
            invokeHotFixOnGameSceneUpdatedMethod = hotFix->GetMainMethodWithoutParam("OnGameSceneUpdated");
            if (!invokeHotFixOnGameSceneUpdatedMethod.has_value()) invokeHotFixOnGameSceneUpdatedInterval = -1;
        }
    } catch (const std::exception& error) {
        engine::Log::Error("The map's first frame failed: {0}", error.what());
    }
}

void GameScene::OnUpdate() {
    UpdateFrame(engine::Clock::DeltaTime());
}

void GameScene::OnDisabled() {
    if (GameWorldUI* ui = InterfaceRoot()) ui->BeforeGameSceneChanged(mCrossSceneType);
}

void GameScene::OnDestroyed() {
    if (sCurrent.Get() == this) sCurrent = nullptr;
    if (GameWorldUI* ui = GameWorldUI::Installed()) ui->OnGameSceneDestroyed();
    if (auto* labels = HeadTextPool::Instance()) labels->Clear();
    // The overlays outlive the map: what they showed of it must not stay over the next scene.
    if (auto* bars = HpBarDrawer::Current()) {
        // A begin followed directly by an end draws an empty frame, which wipes the bars left from
        // the last one. The blobs and the projector below are emptied in the same way.
        bars->BegainDraw(engine::kNoRotation);
        bars->EndDraw();
    }
    if (auto* blobs = SimpleShadowDrawer::Current()) {
        blobs->BegainDraw();
        blobs->EndDraw();
    }
    if (auto* afterImages = SpriteShadowPool::Instance()) afterImages->Clear();
    // Nor may a projectile or a marker of this map fly on over the next.
    if (GameEffectManager::HadInstance()) GameEffectManager::Instance().ClearAll();
    if (auto* projector = ProjectorShadow::Existing()) {
        projector->BegainDraw(engine::Vec3(0));
        projector->EndDraw();
        ProjectorShadow::ActiveInstance(false);
    }
    // Asking HadInstance first avoids creating the audio manager during teardown just to silence
    // it.
    if (GameAudioManager::HadInstance()) {
        GameAudioManager::Instance().StopMoveAudio();
        GameAudioManager::Instance().StopLowHpAudio();
    }
}

// Units

CEntity* GameScene::GetUnit(std::int32_t unitId) const {
    if (CEntity::IsNoId(unitId)) return nullptr;
    const auto found = unitsDic.find(unitId);
    // The result can be null for a listed id as well, when the unit's object was destroyed without
    // RemoveUnit.
    return found == unitsDic.end() ? nullptr : found->second.Get();
}

CEntity* GameScene::FindNpcByNpcTmplId(std::int32_t npcTmplId) const {
    if (npcTmplId == 0) return nullptr;
    const auto found = npcActorIdDic.find(npcTmplId);
    // The template's entry outlives its unit, since RemoveUnit does not erase it. The second
    // lookup by unit id turns such a leftover entry into null.
    return found == npcActorIdDic.end() ? nullptr : GetUnit(found->second);
}

CEntity& GameScene::SpawnActor() {
    if (CEntity* pooled = CEntityPool::Instance().Pick(GetNode())) return *pooled;
    return GetNode().AddChild("unit").AddComponent<CEntity>();
}

// Does nothing and returns false when the player already stands on the map, when the map or role
// message is absent, or when the role's id is taken by another unit.
bool GameScene::TryAddPlayerActor() {
    if (mPlayerActor) return false;
    const DataCache& cache = DataCache::Instance();
    const auto* map = cache.GoToNewMapData();
    const auto* att = cache.PlayerRoleAttData();
    if (!map || !att || unitsDic.contains(att->dwRoleId)) return false;
    auto& player = GetNode().AddChild("player").AddComponent<CPlayerEntity>();
    // The unit has to be initialised before PutUnit, which files it under the uid it carries at
    // that moment.
    player.InitPlayerRole(*this, *att, *map);
    PutUnit(player);
    mPlayerActor = &player;
    SetCameraLookAt(&player.GetNode());
    return true;
}

void GameScene::AddUnit(const nolt::NET_SIS_get_remote_creature_state& data) {
    const nolt::tagRemoteCreatureData& creature = data.CreatureData;
    // A repeated message for a unit in view only updates its properties, so no second object
    // appears under the same id.
    if (CEntity* known = GetUnit(creature.dwID)) {
        known->ApplyProperty(creature);
        return;
    }
    const MonsterTmpl* tmpl = MonsterTmpl::Find(creature.dw_data_id);
    if (!tmpl) {
        engine::Log::Error("can't find monster tmpl:{0}", creature.dw_data_id);
        return;
    }
    CEntity& unit = SpawnActor();
    unit.InitMonster(*this, creature, *tmpl);
    PutUnit(unit);
    CPlayerEntity* player = playerActor();
    // A monster whose host is the player joins the pet list. Because this is tested first, such a
    // pet is not entered among the NPCs, whatever its template's type.
    if (player && unit.monsterHost == player->uid) {
        player->petList.emplace_back(&unit);
    } else if (tmpl->type == Constants::kMonsterType1Npc) {
        // The map keeps the latest unit of a template, and the id list takes each template once.
        // If template 7 arrives as unit 501 and later as 502, the map ends with 502 and the list
        // holds 7 a single time.
        if (npcActorIdDic.insert_or_assign(tmpl->id, unit.uid).second) mNpcTmplIds.push_back(tmpl->id);
    }
}

void GameScene::AddUnit(const nolt::NET_SIS_get_remote_role_state& data) {
    const nolt::tagRemoteRoleData& role = data.RoleData;
    if (CEntity* known = GetUnit(role.dwID)) {
        known->ApplyProperty(role);
        return;
    }
    CEntity& unit = SpawnActor();
    unit.InitRole(*this, role);
    PutUnit(unit);
}

void GameScene::PutUnit(CEntity& unit) {
    const engine::Ref<CEntity> ref(&unit);
    // An id whose object went without leaving the view comes again as a new arrival.
    if (!unitsDic.insert_or_assign(unit.uid, ref).second) {
        // Dropping the old entry before the append keeps one entry per id; otherwise the frame
        // walk would update and draw the same id twice. The unit also moves to the end of the
        // order.
        std::erase_if(unitOrder, [&unit](const auto& entry) { return entry.first == unit.uid; });
    }
    unitOrder.emplace_back(unit.uid, ref);
}

void GameScene::RemoveUnit(std::int32_t uid) {
    const auto found = unitsDic.find(uid);
    if (found == unitsDic.end()) return;
    // The reference is copied first, because erasing the entry invalidates the iterator it is read
    // through.
    const engine::Ref<CEntity> unit = found->second;
    unitsDic.erase(found);
    std::erase_if(unitOrder, [uid](const auto& entry) { return entry.first == uid; });
    // The player's own object leaves the containers but is not told that it was removed, and
    // mPlayerActor still refers to it.
    if (!unit || unit.Get() == static_cast<CEntity*>(playerActor())) return;
    if (CPlayerEntity* player = playerActor()) {
        // The player lets go of the unit, as target and as pet, before the unit handles its
        // removal.
        if (player->currentTarget() == unit.Get()) player->SetCurrentTarget(nullptr, false);
        std::erase_if(player->petList, [&unit](const engine::Ref<CEntity>& pet) { return pet.Get() == unit.Get(); });
    }
    unit->OnRemoteRemoved();
}

void GameScene::OnPlayActorTransport(const nolt::NET_SIS_goto_new_map& data) {
    if (CPlayerEntity* player = playerActor()) player->InitPositionRotation(data);
}

// Appends to the list without clearing it, in the order in which the units came into view.
void GameScene::GetTeamInvitationRoleData(std::vector<TeamInvitationRoleData>& list) const {
    for (const auto& [id, unit] : unitOrder) {
        if (!unit || !unit->IsOtherRoleActor()) continue;
        list.push_back({id, unit->level, unit->prof});
    }
}

CPlayerEntity* GameScene::CurrentPlayer() {
    const GameScene* scene = Current();
    return scene ? scene->playerActor() : nullptr;
}

CPlayerEntity* GameScene::playerActor() const {
    return mPlayerActor.Get();
}

void GameScene::SetPlayerActor(CPlayerEntity* player) {
    mPlayerActor = player;
}

void GameScene::OnUpdateActorName(std::int32_t uid, std::string_view /*nameStr*/) {
    // Only the id is noted. The units see it in the next walk of UpdateFrame, which clears the set
    // afterwards, so several changes in one frame cost one pass.
    frameUpdatedData.updatedActorName.Add(uid);
}

void GameScene::OnUpdateGuildName(std::int32_t guildId, std::string_view /*nameStr*/) {
    frameUpdatedData.updatedGuildName.Add(guildId);
}

void GameScene::OnActorSpouseIdChanged(std::int32_t uid, std::int32_t newSpouseId) {
    if (CEntity* unit = GetUnit(uid)) unit->ChangeSpouseId(newSpouseId);
}

// Triggers

void GameScene::AddMapConnect(const nolt::map::NET_S2C_sync_map_trigger& data) {
    // This reversal is undone by TryTriggerMapConnect, which also walks backwards: a message with
    // A and B is stored as B, A and tested as A, B. Triggers of a later message are tested before
    // those of an earlier one.
    for (auto info = data.sInfo.rbegin(); info != data.sInfo.rend(); ++info) {
        connectList.push_back(std::make_shared<GameMapConnect>(*info, mSceneMapId));
    }
}

void GameScene::TryTriggerMapConnect(float dt) {
    CPlayerEntity* player = playerActor();
    if (!player) return;
    const engine::Vec2 position = player->Position();
    for (auto connect = connectList.rbegin(); connect != connectList.rend(); ++connect) {
        // At most one trigger fires per frame. Those behind it in the walk are not tested in that
        // frame, so their wait times do not run down either.
        if ((*connect)->TestCollision(position.x, position.y, dt)) return;
    }
}

// Ground items

GameLootList& GameScene::lootList() const {
    return *mLootList;
}

GameLootItem* GameScene::GetNearestPickableItem(const CPlayerEntity& pa, float range,
                                                const std::map<std::int64_t, float>* ignoreItems,
                                                bool containsOtherBelongItem) const {
    const ServerTime::UtcTime now = ServerTime::Instance().GetUtcTime();
    // Only the keys of the map count here; its float values are not read.
    const bool ignores = ignoreItems && !ignoreItems->empty();
    const GamePickItemFilterSetting& filter = GamePickItemFilterSetting::Instance();
    GameLootItem* best = nullptr;
    float bestSq = range * range;
    for (const engine::Ref<GameLootItem>& ref : mLootList->Items()) {
        GameLootItem* item = ref.Get();
        if (!item) continue;
        if (ignores && ignoreItems->contains(item->n64_serial)) continue;
        if (filter.GetItemFilterValue(item->tmplID) != 0) continue;
        // An item of someone else qualifies only if the caller allows it and its pick-up time has
        // passed.
        if (!item->IsBelongTo(pa) && !(containsOtherBelongItem && now > item->pickUpTime)) continue;
        const float d2 = pa.GetSqrMagnitudeToLootItem(*item);
        if (d2 > range * range) continue;
        // Distances are compared squared, which saves the root. With range 5 an item at exactly 25
        // is still accepted as the first candidate, and of two equally near items the earlier one
        // on the ground stays chosen.
        if (!best || d2 < bestSq) {
            best = item;
            bestSq = d2;
        }
    }
    return best;
}

// Safe circles

void GameScene::AddRedSafeArea(const nolt::item::NET_S2C_tvt_map_center_pos& data) {
    if (!mRedSafeAreaList) mRedSafeAreaList.emplace();
    // A display found in the scene on arrival is used as it is. Otherwise one is made on the first
    // circle, over the area that InitTileMap worked out.
    if (!mRedSafeAreaShow) mRedSafeAreaShow = &GameRedSafeAreaShow::Create(mSceneArea);
    mRedSafeAreaList->push_back(RedSafeArea::Create(data));
}

GameRedSafeAreaShow* GameScene::redSafeAreaShow() const {
    return mRedSafeAreaShow.Get();
}

void GameScene::UpdateRedSafeAreas(float dt) {
    if (!mRedSafeAreaList) return;
    // All circles advance before the display copies them, so it shows this frame's positions and
    // radii.
    for (auto area = mRedSafeAreaList->rbegin(); area != mRedSafeAreaList->rend(); ++area) area->OnSceneUpdate(dt);
    if (mRedSafeAreaShow) mRedSafeAreaShow->Show(&*mRedSafeAreaList);
}

// Ground positions

bool GameScene::SamplePosition(engine::Vec2 position, engine::Vec2& hitPosition, float distance) const {
    const GameTilemap* tilemap = TileMap();
    const ITilemapNavigation* grid = tilemap ? tilemap->Navigation() : nullptr;
    if (grid) {
        const engine::Vec2 pixels = position * GameTilemap::kPixelsPerUnit;
        const engine::IVec2 cell = grid->LocateGrid(pixels.x, pixels.y);
        engine::IVec2 hit(0);
        if (grid->SamplePosition(cell, hit, distance * GameTilemap::kPixelsPerUnit)) {
            // A position whose own cell is the hit is returned unchanged, not snapped to the
            // cell's centre; only a move to another cell lands on a centre.
            hitPosition =
                hit == cell ? position : engine::Vec2(grid->GetGridCenterPosition(hit)) * GameTilemap::kUnitsPerPixel;
            return true;
        }
    }
    hitPosition = engine::Vec2(0);
    return false;
}

engine::Vec2 GameScene::ModifyGroundPosition(float x, float y, float maxDistance) const {
    engine::Vec2 hit;
    // A point with no ground in reach comes back as it was, whereas ModifyGroundPositions removes
    // such a point from its list.
    return SamplePosition({x, y}, hit, maxDistance) ? hit : engine::Vec2(x, y);
}

void GameScene::ModifyGroundPositions(std::vector<engine::Vec3>& points, float maxDistance) const {
    // Walking from the end keeps the indices still to be visited valid when a point is erased.
    for (std::size_t index = points.size(); index-- > 0;) {
        engine::Vec2 hit;
        if (SamplePosition({points[index].x, points[index].y}, hit, maxDistance)) {
            points[index] = {hit, 0};
        } else {
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
}

// Waypoints

void GameScene::InitFindMonsterPosition() {
    const GameTilemap* tilemap = TileMap();
    if (!tilemap) return;
    try {
        for (auto object = tilemap->objectsData.rbegin(); object != tilemap->objectsData.rend(); ++object) {
            if (object->layerName == kWaypointLayer)
                AddFindMonsterPosition(engine::Vec2(object->x, object->y) * GameTilemap::kUnitsPerPixel);
        }
    } catch (const std::exception& error) {
        engine::Log::Error("The waypoints of map {0} stop short: {1}", mSceneMapId, error.what());
    }
}

void GameScene::AddFindMonsterPosition(engine::Vec2 p) {
    // The list exists from the first waypoint on, even if that one finds no ground within reach.
    // RandomNextFindMonsterPosition therefore checks for an empty list as well as for a missing
    // one.
    if (!findMonsterPosition) findMonsterPosition.emplace();
    engine::Vec2 hit;
    if (SamplePosition(p, hit, kWaypointReach)) findMonsterPosition->push_back(hit);
}

bool GameScene::RandomNextFindMonsterPosition(engine::Vec2& ret) const {
    if (!findMonsterPosition || findMonsterPosition->empty()) {
        ret = engine::Vec2(0);
        return false;
    }
    // The upper bound is left out, so four waypoints give an index from 0 to 3.
    const int index = engine::Random::Range(0, static_cast<int>(findMonsterPosition->size()));
    ret = (*findMonsterPosition)[static_cast<std::size_t>(index)];
    return true;
}

// The script module

void GameScene::SendGotoCrossServMap(std::string_view param, std::string_view /*param2*/) {
    std::int32_t joinType = 0;
    const char* end = param.data() + param.size();
    const auto [parsedTo, error] = std::from_chars(param.data(), end, joinType);
    // The whole text must be a number: "12" is sent, while "12a", " 12" and an empty text are
    // dropped without a message.
    if (error != std::errc() || parsedTo != end) return;
    nolt::NET_C2S_can_connect request;
    request.nJoinType = joinType;
    NetManager::Send(request);
}

void GameScene::InvokeHotFixHook(float dt) {
    // An interval of zero or less switches the hook off.
    if (invokeHotFixOnGameSceneUpdatedInterval <= 0) return;
    invokeHotFixOnGameSceneUpdatedWait += dt;
    // The hook runs once the summed time exceeds the interval, and the excess is discarded. With
    // an interval of 1 and frames of 0.4 seconds the sums are 0.4, 0.8 and 1.2, so the third frame
    // calls it and counting restarts at 0.
    if (invokeHotFixOnGameSceneUpdatedInterval >= invokeHotFixOnGameSceneUpdatedWait) return;
    invokeHotFixOnGameSceneUpdatedWait = 0;
    if (invokeHotFixOnGameSceneUpdatedMethod.has_value()) {
        HotFix::InvokeMainWithoutParam(invokeHotFixOnGameSceneUpdatedMethod);
    }
}

// The frame

void GameScene::UpdateFrame(float dt) {
    CPlayerEntity* player = playerActor();
    // The player moves first and the camera follows, so the bars, the projector and the minimap
    // below work with this frame's positions.
    if (player) player->OnPlayerActorUpdate(dt);
    if (mCamera) mCamera->UpdateByTarget();

    GameWorldUI* ui = GameWorldUI::Installed();
    const bool hasSmallMap = ui && ui->HasSmallMap();
    if (player && hasSmallMap) ui->SmallMapLookAt(*player);
    // The counter runs whether or not there is a minimap. Reset to 2, it would go to 1, 0 and -1,
    // so two frames pass without a redraw and the third redraws.
    const bool isSmallMapRedrawFrame = --UpdateSmallMapWait < 0;
    if (isSmallMapRedrawFrame) UpdateSmallMapWait = SMALLMAP_UPDATE_ITV;
    const bool redrawSmallMap = isSmallMapRedrawFrame && hasSmallMap;
    if (redrawSmallMap) ui->SmallMapBegainDraw();

    HpBarDrawer* bars = HpBarDrawer::Current();
    SimpleShadowDrawer* blobs = SimpleShadowDrawer::Current();
    // The bars take the camera's rotation, so it is read after the camera has been updated.
    if (bars) bars->BegainDraw(mCamera ? mCamera->GetNode().WorldRotation() : engine::kNoRotation);
    if (blobs) blobs->BegainDraw();
    const std::uint8_t shadowSetting = PlayerSetting::Instance().realTimeShadowLevel;
    const bool hideOtherPlayer = IsOtherPlayerHidden();
    // Without a followed node or the projector, every shadowed unit gets a blob.
    ProjectorShadow* projector = nullptr;
    const engine::Node* followed = mCamera ? mCamera->Target() : nullptr;
    if (shadowSetting != 0 && followed) {
        projector = ProjectorShadow::Instance();
        if (projector && projector->GetNode().IsShown()) {
            projector->BegainDraw(followed->LocalPosition());
        } else {
            projector = nullptr;
        }
    }
    // The shadows of the last frame that projected must not stay on the ground.
    if (!projector) {
        if (ProjectorShadow* idle = ProjectorShadow::Existing()) idle->Clear();
    }

    // By index, so that a unit that comes into view during the walk cannot pull the list from under it.
    for (std::size_t index = 0; index < unitOrder.size(); ++index) {
        CEntity* unit = unitOrder[index].second.Get();
        if (!unit) continue;
        unit->OnSceneUpdate(dt, frameUpdatedData);
        // A hidden player loses shadow and health bar, but is still updated and still drawn on the
        // minimap, and the label and stall plate still follow.
        const bool isHidden = hideOtherPlayer && unit->IsOtherRoleActor();
        if (!isHidden) DrawShadow(*unit, shadowSetting, projector, blobs);
        if (redrawSmallMap) ui->SmallMapDraw(*unit);
        if (HeadText* label = unit->HeadInfo()) label->UpdatePositionRotation(unit->GetHeadInfoPosition());
        if (CEntity::IStallInfo* plate = unit->StallInfo()) plate->UpdatePosition();
        if (bars && unit->isShowHpBar && !isHidden) bars->Draw(*unit);
    }
    // Cleared only after the walk, since each unit reads the changes in OnSceneUpdate; clearing
    // earlier would lose them for the units not yet reached.
    frameUpdatedData.Clear();
    if (bars) bars->EndDraw();
    if (blobs) blobs->EndDraw();

    TryTriggerMapConnect(dt);
    // The circles advance before the minimap takes them over, so both displays agree within the
    // frame.
    UpdateRedSafeAreas(dt);
    if (redrawSmallMap) {
        ui->SmallMapEndDraw();
        ui->SmallMapUpdateRedSafeAreas(mRedSafeAreaList ? &*mRedSafeAreaList : nullptr);
    }
    GameEffectManager::Instance().DoUpdate();
    if (projector) projector->EndDraw();
    InvokeHotFixHook(dt);
}

void GameScene::DrawShadow(CEntity& unit, std::uint8_t shadowSetting, ProjectorShadow* projector,
                           SimpleShadowDrawer* blobs) {
    const std::uint8_t level = unit.shadowLevel;
    if (level == 0) return;
    // A unit is projected when its level does not exceed the setting: with setting 1, level 1 is
    // projected and level 2 gets a blob. Level 0 casts nothing at all.
    if (projector && level <= shadowSetting) {
        projector->Draw(unit);
        return;
    }
    if (!blobs) return;
    const engine::Vec2 feet = unit.Position();
    blobs->Draw({feet, 0}, unit.bodyRadius * unit.bodyScale);
}

}  // namespace game
