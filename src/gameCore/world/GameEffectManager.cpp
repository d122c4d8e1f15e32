#include "gameCore/world/GameEffectManager.h"

#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "gameCore/app/GAMECFG.h"

namespace game {

DAVO_COMPONENT(BallisticEffectAnim, engine::Component);
DAVO_COMPONENT(GameEffectManager, engine::Component);

void BallisticEffectAnim::OnCreated() {}

void BallisticEffectAnim::SetAnimDirection(CDirection dir) {
    direction = dir;
    PlayCurrentDirectionAnim();
}

void BallisticEffectAnim::PlayCurrentDirectionAnim() {}

void GameEffect::SetBindActor(CEntity* /*actor*/) {}

void GameEffect::LoadEffectShow() {}

void GameEffect::Move(float distance) {
    if (!effectShow) return;
    effectShow->SetLocalPosition(effectShow->LocalPosition() + engine::Vec3(direction * distance, 0));
}

void GameEffect::RefreshEffectShowDirection() {}

bool GameEffect::IsAnimPlayFinished() const {
    return false;
}

void GameEffect::OnEffectShowLoaded(engine::Node* /*go*/) {}

void GameEffect::Clear() {
    effectType = 0;
    ++mRequest;
    effectShow = nullptr;
    startTime = 0;
    endTime = 0;
    ballisticDestructionTime = 0;
    bindActor = nullptr;
    bindActorId = 0;
    buffId = 0;
    unbindTime = 0;
    initPosition = engine::Vec2(0);
    playSpeed = 1;
}

GameEffectManager& GameEffectManager::Instance() {
    if (sInstance) return *sInstance;
    auto& node = engine::World::Instance().PersistentScene().AddRoot("GameEffectManager");
    return node.AddComponent<GameEffectManager>();
}

bool GameEffectManager::HadInstance() {
    return static_cast<bool>(sInstance);
}

void GameEffectManager::OnCreated() {
    if (sInstance && sInstance.Get() != this) {
        engine::Log::Error("{0} is Singleton!", "GameEffectManager");
        GetNode().Destroy();
        return;
    }
    sInstance = this;
    InitEffectList();
}

void GameEffectManager::OnDestroyed() {
    if (sInstance.Get() == this) sInstance = nullptr;
}

void GameEffectManager::InitEffectList() {
    if (!effectList.empty()) return;
    const int configured = GAMECFG::Instance().gameEffectMaxNum;
    const int count = configured < 0 ? kDefaultMaxNum : configured;
    effectList.reserve(static_cast<std::size_t>(count));
    for (int slot = 0; slot < count; ++slot) effectList.push_back(std::make_unique<GameEffect>(*this));
}

GameEffect* GameEffectManager::PickEffect() {
    for (auto slot = effectList.rbegin(); slot != effectList.rend(); ++slot) {
        if (!*slot) break;
        if ((*slot)->IsFree()) return slot->get();
    }
    return nullptr;
}

void GameEffectManager::PlayInActor(std::int32_t /*effectId*/, CEntity* /*actor*/, float /*playSpeed*/) {}

void GameEffectManager::PlayLocation(std::int32_t /*effectId*/, engine::Vec3 /*targetPoint*/,
                                     engine::Vec2 /*targetDirection*/) {}

void GameEffectManager::PlayBallistic(std::int32_t /*effectId*/, std::int32_t /*ballisticSpeed*/,
                                      std::int32_t /*startPositionType*/, CEntity* /*host*/, CEntity* /*targetUnit*/,
                                      float /*destructionTime*/) {}

void GameEffectManager::PlayBuffEffect(const data::config::BuffTmpl* /*tmpl*/, float /*lastTime*/, CEntity* /*actor*/) {
}

void GameEffectManager::StopPlayBuffEffect(std::int32_t /*buffTmplId*/, const CEntity* /*actor*/) {}

void GameEffectManager::UpdateBuff(std::int32_t /*buffTmplId*/, float /*lastTime*/, const CEntity* /*actor*/) {}

void GameEffectManager::DoUpdate() {}

void GameEffectManager::ClearAll() {
    for (const auto& slot : effectList) slot->Clear();
}

std::size_t GameEffectManager::LiveCount() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(effectList, [](const auto& slot) { return !slot->IsFree(); }));
}

GameEffect* GameEffectManager::Take(std::uint8_t /*type*/, std::int32_t /*effectId*/, float /*life*/) {
    return nullptr;
}

void GameEffectManager::UpdateEffect(GameEffect& /*effect*/, float /*now*/, float /*dt*/) {}

}  // namespace game
