#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "gameCore/world/CDirection.h"

namespace engine {
class Animator;
class Node;
class SpriteRenderer;
}  // namespace engine

namespace game::data::config {
struct BuffTmpl;
}

namespace game {

class CEntity;
class GameEffectManager;

/// Picks the sheet of a projectile that has one per direction, mirroring the right-hand sheets for the left-hand
/// directions that the sheet lacks.
class BallisticEffectAnim : public engine::Component {
public:
    void SetAnimDirection(CDirection dir);
    void PlayCurrentDirectionAnim();
    CDirection Direction() const { return direction; }

private:
    void OnCreated() override;

    engine::Ref<engine::Animator> mAnimator;
    engine::Ref<engine::SpriteRenderer> mSpriteRenderer;
    CDirection direction = CDirection::None;
    bool hasUpLeftState = false;
    bool hasLeftState = false;
    bool hasDownLeftState = false;

    DAVO_FIELDS(BallisticEffectAnim);
};

/// One slot of the effect manager: free, loading its object, or live.
class GameEffect {
public:
    static constexpr std::uint8_t ET_BIND_ACTOR = 1;
    static constexpr std::uint8_t ET_TARGET_LOCATION = 2;
    static constexpr std::uint8_t ET_BALLISTIC = 3;
    static constexpr std::uint8_t ET_BUFF = 4;

    explicit GameEffect(GameEffectManager& manager) : mManager(&manager) {}

    bool IsFree() const { return effectType == 0; }
    bool IsLoading() const { return effectType != 0 && !effectShow; }
    void SetBindActor(CEntity* actor);
    void SetDirection(engine::Vec2 dir) { direction = dir; }
    /// Asks the object pool for the effect's object; the slot takes it when it comes, if it still wants it.
    void LoadEffectShow();
    /// Moves the object along the direction.
    void Move(float distance);
    void RefreshEffectShowDirection();
    bool IsAnimPlayFinished() const;
    /// Frees the slot; its object goes back to the pool.
    void Clear();
    /// Counts the slot's loads and clears.
    std::uint32_t LoadRequest() const { return mRequest; }

    std::uint8_t effectType = 0;
    std::int32_t effectId = 0;
    engine::Ref<engine::Node> effectShow;
    engine::Ref<BallisticEffectAnim> effectShowAnim;
    engine::Ref<engine::Animator> mAnimator;
    float startTime = 0;
    float endTime = 0;
    float ballisticDestructionTime = 0;
    engine::Ref<CEntity> bindActor;
    std::int32_t bindActorId = 0;
    std::int32_t buffId = 0;
    float unbindTime = 0;
    float ballisticSpeed = 0;
    engine::Vec2 initPosition{0};
    engine::Vec2 initScale{1};
    float playSpeed = 1;
    engine::Vec2 direction{0};

private:
    friend class GameEffectManager;

    void OnEffectShowLoaded(engine::Node* go);

    GameEffectManager* mManager;
    /// Which load may fill the slot: a slot cleared while loading counts up, so that the late object goes back.
    std::uint32_t mRequest = 0;
};

/// The one effect service: a fixed array of slots for hits, auras, bursts, projectiles and ground markers, whose
/// objects come from the bundles "effects/{id}" through the object pool. It lives on the persistent node
/// "GameEffectManager".
class GameEffectManager : public engine::Component {
public:
    static constexpr float kEffectLife = 1.5F;
    static constexpr float kBallisticLife = 5;
    /// How long an unlimited buff's effect lasts.
    static constexpr float kUnlimited = 3.1536e7F;
    static constexpr int kDefaultMaxNum = 128;

    /// Made on first use.
    static GameEffectManager& Instance();
    static bool HadInstance();

    /// The last free slot, or null.
    GameEffect* PickEffect();
    void PlayInActor(std::int32_t effectId, CEntity* actor, float playSpeed);
    void PlayLocation(std::int32_t effectId, engine::Vec3 targetPoint, engine::Vec2 targetDirection);
    void PlayBallistic(std::int32_t effectId, std::int32_t ballisticSpeed, std::int32_t startPositionType,
                       CEntity* host, CEntity* targetUnit, float destructionTime);
    void PlayBuffEffect(const data::config::BuffTmpl* tmpl, float lastTime, CEntity* actor);
    void StopPlayBuffEffect(std::int32_t buffTmplId, const CEntity* actor);
    void UpdateBuff(std::int32_t buffTmplId, float lastTime, const CEntity* actor);
    /// Once a frame: retires what has expired and moves the rest.
    void DoUpdate();

    /// Frees every slot.
    void ClearAll();
    std::size_t SlotCount() const { return effectList.size(); }
    const GameEffect& Slot(std::size_t index) const { return *effectList.at(index); }
    std::size_t LiveCount() const;
    engine::Node& Trans() const { return GetNode(); }

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void InitEffectList();
    /// A taken slot with the common fields set, or null after the overflow error.
    GameEffect* Take(std::uint8_t type, std::int32_t effectId, float life);
    void UpdateEffect(GameEffect& effect, float now, float dt);

    static inline engine::Ref<GameEffectManager> sInstance;

    std::vector<std::unique_ptr<GameEffect>> effectList;

    DAVO_FIELDS(GameEffectManager);
};

}  // namespace game
