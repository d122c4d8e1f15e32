#include "gameCore/world/GameScene.h"

#include <charconv>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/world/HeadTextPool.h"
#include "gameCore/world/SVR2DCamera.h"
#include "gameProtocal/session/CrossServer.h"
#include "sulo.CoreModule/Format.h"

namespace game {

DAVO_COMPONENT(GameScene, engine::Component);

const nolt::NET_C2S_load_complete GameScene::load_complete_obj{};

GameScene::~GameScene() = default;

void GameScene::InitSceneScript(engine::Scene* /*scene*/, const std::any& /*context*/) {}

void GameScene::OnCreated() {
    if (sCurrent && sCurrent.Get() != this) engine::Log::Error("GameScene 应该只有一个实例!");
    sCurrent = this;
}

void GameScene::OnStart() {}

void GameScene::OnUpdate() {
    UpdateFrame(engine::Clock::DeltaTime());
}

void GameScene::OnDisabled() {}

void GameScene::OnDestroyed() {
    if (sCurrent.Get() == this) sCurrent = nullptr;
    if (auto* labels = HeadTextPool::Instance()) labels->Clear();
}

void GameScene::InitTileMap(GameTilemap* /*tm*/) {}

void GameScene::EnableTerrainDrawMeshInstanced(bool /*isEnable*/) {}

void GameScene::SetCameraLookAt(engine::Node* node) {
    if (mCamera) mCamera->InitTarget(node);
}

GameTilemap* GameScene::TileMap() const {
    return nullptr;
}

SVR2DCamera* GameScene::mSceneCamera() const {
    return mCamera.Get();
}

bool GameScene::ContainsPosthouse(std::int32_t posthouseId) const {
    return posthouseId / 1000 == mSceneMapId;
}

CEntity* GameScene::GetUnit(std::int32_t unitId) const {
    if (unitId == 0 || unitId == -1) return nullptr;
    const auto found = unitsDic.find(unitId);
    return found == unitsDic.end() ? nullptr : found->second.Get();
}

CEntity* GameScene::FindNpcByNpcTmplId(std::int32_t npcTmplId) const {
    if (npcTmplId == 0) return nullptr;
    const auto found = npcActorIdDic.find(npcTmplId);
    return found == npcActorIdDic.end() ? nullptr : GetUnit(found->second);
}

CEntity& GameScene::SpawnActor() {
    throw std::logic_error("no units yet");
}

bool GameScene::TryAddPlayerActor() {
    return false;
}

void GameScene::AddUnit(const nolt::NET_SIS_get_remote_creature_state& /*data*/) {}

void GameScene::AddUnit(const nolt::NET_SIS_get_remote_role_state& /*data*/) {}

void GameScene::RemoveUnit(std::int32_t /*uid*/) {}

void GameScene::OnPlayActorTransport(const nolt::NET_SIS_goto_new_map& /*data*/) {}

void GameScene::GetTeamInvitationRoleData(std::vector<TeamInvitationRoleData>& /*list*/) const {}

CPlayerEntity* GameScene::playerActor() const {
    return mPlayerActor.Get();
}

void GameScene::SetPlayerActor(CPlayerEntity* /*player*/) {}

void GameScene::OnUpdateActorName(std::int32_t uid, std::string_view /*nameStr*/) {
    frameUpdatedData.updatedActorName.Add(uid);
}

void GameScene::OnUpdateGuildName(std::int32_t guildId, std::string_view /*nameStr*/) {
    frameUpdatedData.updatedGuildName.Add(guildId);
}

void GameScene::OnActorSpouseIdChanged(std::int32_t /*uid*/, std::int32_t /*newSpouseId*/) {}

void GameScene::AddMapConnect(const nolt::map::NET_S2C_sync_map_trigger& /*data*/) {}

void GameScene::TryTriggerMapConnect(float /*dt*/) {}

bool GameScene::SamplePosition(engine::Vec2 /*position*/, engine::Vec2& hitPosition, float /*distance*/) const {
    hitPosition = engine::Vec2(0);
    return false;
}

engine::Vec2 GameScene::ModifyGroundPosition(float x, float y, float maxDistance) const {
    engine::Vec2 hit;
    return SamplePosition({x, y}, hit, maxDistance) ? hit : engine::Vec2(x, y);
}

void GameScene::ModifyGroundPositions(std::vector<engine::Vec3>& points, float maxDistance) const {
    for (std::size_t index = points.size(); index-- > 0;) {
        engine::Vec2 hit;
        if (SamplePosition({points[index].x, points[index].y}, hit, maxDistance)) {
            points[index] = {hit, 0};
        } else {
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
}

void GameScene::InitFindMonsterPosition() {}

void GameScene::AddFindMonsterPosition(engine::Vec2 p) {
    if (!findMonsterPosition) findMonsterPosition.emplace();
    engine::Vec2 hit;
    if (SamplePosition(p, hit, kWaypointReach)) findMonsterPosition->push_back(hit);
}

bool GameScene::RandomNextFindMonsterPosition(engine::Vec2& ret) const {
    if (!findMonsterPosition || findMonsterPosition->empty()) {
        ret = engine::Vec2(0);
        return false;
    }
    const int index = engine::Random::Range(0, static_cast<int>(findMonsterPosition->size()));
    ret = (*findMonsterPosition)[static_cast<std::size_t>(index)];
    return true;
}

void GameScene::SendGotoCrossServMap(std::string_view param, std::string_view /*param2*/) {
    std::int32_t joinType = 0;
    const auto [end, error] = std::from_chars(param.data(), param.data() + param.size(), joinType);
    if (error != std::errc() || end != param.data() + param.size()) return;
    nolt::NET_C2S_can_connect request;
    request.nJoinType = joinType;
    NetManager::Send(request);
}

void GameScene::UpdateFrame(float /*dt*/) {}

void GameScene::Arrive(engine::Scene* /*scene*/, const nolt::NET_SIS_goto_new_map& /*data*/) {}

void GameScene::TakeCamera(engine::Scene* /*scene*/) {}

void GameScene::DrawShadow(CEntity& /*unit*/, std::uint8_t /*shadowSetting*/, bool /*isProjecting*/) {}

void GameScene::InvokeHotFixHook(float /*dt*/) {}

}  // namespace game
