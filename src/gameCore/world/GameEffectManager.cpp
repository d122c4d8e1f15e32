/*
 * Runs the game's visual effects out of a fixed set of slots. A play call takes a free slot,
 * stamps its times, fills in place and direction, and last asks the object pool for the object.
 * The slot counts as loading until the callback delivers that object; from then on the frame
 * update expires it, keeps it on its unit or flies it at its target. Clearing a slot returns the
 * object and raises the slot's request number, which is how a delivery meant for an earlier use is
 * told apart and sent back to the pool.
 */
#include "gameCore/world/GameEffectManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/NameHash.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "gameBase/ABManager.h"
#include "gameBase/ABObjectPool.h"
#include "gameBase/EffectTime.h"
#include "gameConfigs/BuffTmpl.h"
#include "gameCore/actors/CEntity.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/world/CDirectionHelper.h"
#include "sulo.CoreModule/Format.h"

namespace game {

namespace {

constexpr std::string_view kEffectBundle = "effects/{0}";
constexpr float kDegreesPerRadian = 57.29578F;
/// A sprite drawn pointing up points along the flight once turned by the flight's angle less this.
constexpr float kUpright = 90;

// The index is the numeric value of CDirection, so the order of the names has to match that enum.
// The hashes are built once, on the first call.
const std::array<engine::NameHash, kDirectionCount>& DirectionStates() {
    static const std::array<engine::NameHash, kDirectionCount> hashes{
        engine::NameHash("idle_0"), engine::NameHash("idle_1"), engine::NameHash("idle_2"), engine::NameHash("idle_3"),
        engine::NameHash("idle_4"), engine::NameHash("idle_5"), engine::NameHash("idle_6"), engine::NameHash("idle_7")};
    return hashes;
}

/// A lifetime that counts a negative one as unlimited.
float LastingOf(float lastTime) {
    return lastTime < 0 ? GameEffectManager::kUnlimited : lastTime;
}

/// The request of one slot's object. A slot that has been cleared or reused since no longer wants it.
class EffectLoad final : public gamebase::ABObjectPool::ILoadObjectCallback {
public:
    EffectLoad(engine::Ref<GameEffectManager> manager, GameEffect& slot, std::uint32_t request,
               void (GameEffect::*arrived)(engine::Node*))
        : mManager(std::move(manager)), mSlot(&slot), mRequest(request), mArrived(arrived) {}

    void Invoke(engine::Node* go) override {
        if (IsWanted()) {
            (mSlot->*mArrived)(go);
        } else if (go) {
            // The pool has already produced the object, so a refused one must go back here; no
            // slot holds a reference through which it could be returned later.
            gamebase::ABObjectPool::Instance().TryRecycleOrDestory(go);
        }
    }
    // The manager owns the slots, so its reference is tested first and mSlot is not touched once
    // that reference is empty. A slot cleared since the request has a higher number: a load made
    // under 4 is refused when the slot stands at 5.
    bool IsWanted() const override { return mManager && mSlot->LoadRequest() == mRequest; }

private:
    engine::Ref<GameEffectManager> mManager;
    GameEffect* mSlot;
    std::uint32_t mRequest;
    void (GameEffect::*mArrived)(engine::Node*);
};

}  // namespace

DAVO_COMPONENT(BallisticEffectAnim, engine::Component);
DAVO_COMPONENT(GameEffectManager, engine::Component);

// BallisticEffectAnim

void BallisticEffectAnim::OnCreated() {
    mAnimator = GetNode().GetComponentInChildren<engine::Animator>();
    mSpriteRenderer = GetNode().GetComponentInChildren<engine::SpriteRenderer>();
    if (!mAnimator) return;
    // Only the three left-hand directions are looked up, as they are the only ones with a mirrored
    // substitute. The answers are kept so that a change of direction needs no new search.
    const auto& states = DirectionStates();
    hasUpLeftState = mAnimator->HasState(states[static_cast<std::size_t>(CDirection::UpLeft)]);
    hasLeftState = mAnimator->HasState(states[static_cast<std::size_t>(CDirection::Left)]);
    hasDownLeftState = mAnimator->HasState(states[static_cast<std::size_t>(CDirection::DownLeft)]);
}

void BallisticEffectAnim::SetAnimDirection(CDirection dir) {
    direction = dir;
    PlayCurrentDirectionAnim();
}

// Chooses the state to play from the stored direction and the flags found at creation. Without
// both an animator and a sprite renderer it does nothing, though the direction stays stored.
void BallisticEffectAnim::PlayCurrentDirectionAnim() {
    if (!mAnimator || !mSpriteRenderer) return;
    CDirection shown = direction;
    bool isMirrored = false;
    // The left-hand sheets that are missing are the right-hand ones, mirrored.
    if (direction == CDirection::DownLeft && !hasDownLeftState) {
        shown = CDirection::DownRight;
        isMirrored = true;
    } else if (direction == CDirection::Left && !hasLeftState) {
        shown = CDirection::Right;
        isMirrored = true;
    } else if (direction == CDirection::UpLeft && !hasUpLeftState) {
        shown = CDirection::UpRight;
        isMirrored = true;
    }
    // Set on every call, also to false: otherwise a sprite mirrored for Left would stay mirrored
    // when it next turns to Right.
    mSpriteRenderer->SetMirrored(isMirrored);
    const int state = static_cast<int>(shown);
    // A direction with no entry in the table leaves the current animation running instead of
    // reading past the array.
    if (state < 0 || state >= static_cast<int>(DirectionStates().size())) return;
    mAnimator->Play(DirectionStates()[static_cast<std::size_t>(state)]);
}

// GameEffect

void GameEffect::SetBindActor(CEntity* actor) {
    // The uid is kept beside the reference so that UpdateEffect can notice when the same object
    // has come to stand for another unit. A null actor stores 0.
    bindActor = actor;
    bindActorId = actor ? actor->uid : 0;
}

void GameEffect::LoadEffectShow() {
    // The id names both the bundle and the object in it: effect 12 is object "12" of bundle
    // "effects/12".
    const std::string id = std::to_string(effectId);
    const std::string bundle = sulo::Format(kEffectBundle, id);
    // Not every id of the tables has an effect, and the bundle manager would call that an error.
    if (!gamebase::ABManager::Instance().ExistAB(bundle)) {
        Clear();
        return;
    }
    // The callback carries the request number of this moment. Any Clear before the delivery raises
    // the slot's number and so cancels the load.
    auto load = std::make_unique<EffectLoad>(mManager, *this, mRequest, &GameEffect::OnEffectShowLoaded);
    gamebase::ABObjectPool::Instance().Load(bundle, id, std::move(load));
}

void GameEffect::OnEffectShowLoaded(engine::Node* go) {
    // Without an object nothing would ever expire the slot.
    if (!go) {
        Clear();
        return;
    }
    if (effectType == ET_BIND_ACTOR) {
        if (auto* timing = go->GetComponent<gamebase::EffectTime>()) {
            // Both times count from the moment the slot was taken, not from the arrival, so
            // loading uses up part of them. An unbindTime of -1 is already past, which leaves the
            // effect where it was placed; an endTime of -1 switches off expiry by time, and the
            // effect then ends with its animation.
            unbindTime = timing->bindTargetTime > 0 ? startTime + timing->bindTargetTime : -1;
            endTime = timing->duration > 0 ? startTime + timing->duration : -1;
            timing->SetPlaySpeed(playSpeed);
        }
    }
    // The object is placed before it is attached, and Keep::World asks the attachment to preserve
    // that placement. It is shown only after both, so it does not appear at its former place
    // first.
    go->SetLocalPosition({initPosition, 0});
    go->SetLocalScale({initScale, 0});
    go->SetParent(&mManager->Trans(), engine::Keep::World);
    go->SetShown(true);
    effectShow = go;
    effectShowAnim = go->GetComponent<BallisticEffectAnim>();
    mAnimator = go->GetComponentInChildren<engine::Animator>();
    RefreshEffectShowDirection();
    if (mAnimator) mAnimator->SetSpeed(playSpeed);
}

// The distance is right only for a direction of length 1, since the vector is multiplied as it
// stands.
void GameEffect::Move(float distance) {
    if (!effectShow) return;
    effectShow->SetLocalPosition(effectShow->LocalPosition() + engine::Vec3(direction * distance, 0));
}

// An object with a sheet per direction switches sheets and is not rotated. Without one, only
// projectiles are turned; other effects keep the rotation they have.
void GameEffect::RefreshEffectShowDirection() {
    if (effectShowAnim) {
        effectShowAnim->SetAnimDirection(CDirectionHelper::ConvertValue(direction));
        return;
    }
    if (effectType != ET_BALLISTIC || !effectShow) return;
    // A flight to the right, (1, 0), gives 0 - 90 = -90 degrees, which lays the upright sprite on
    // its right side; a flight straight up gives 90 - 90 = 0 and no turn.
    const float degrees = std::atan2(direction.y, direction.x) * kDegreesPerRadian - kUpright;
    effectShow->SetLocalRotation(glm::angleAxis(glm::radians(degrees), engine::Vec3(0, 0, 1)));
}

// A normalized time of 1 is one full pass. A looping animation, or an effect without an animator,
// is not ended by this test and needs an end time or another reason to clear.
bool GameEffect::IsAnimPlayFinished() const {
    return mAnimator && !mAnimator->IsLooping() && mAnimator->NormalizedTime() >= 1;
}

// Works on a slot in any state, free ones included. Fields it leaves alone, such as effectId,
// initScale and direction, are written again by the next play call before they are read.
void GameEffect::Clear() {
    effectType = 0;
    // A load still on its way now finds the slot unwilling.
    ++mRequest;
    // With no pool left there is nobody to take the object back, and only the references are
    // dropped.
    if (effectShow && gamebase::ABObjectPool::HadInstance()) {
        gamebase::ABObjectPool::Instance().TryRecycleOrDestory(effectShow.Get());
    }
    effectShow = nullptr;
    effectShowAnim = nullptr;
    mAnimator = nullptr;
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

// GameEffectManager

GameEffectManager& GameEffectManager::Instance() {
    if (sInstance) return *sInstance;
    auto& node = engine::World::Instance().PersistentScene().AddRoot("GameEffectManager");
    return node.AddComponent<GameEffectManager>();
}

bool GameEffectManager::HadInstance() {
    return static_cast<bool>(sInstance);
}

void GameEffectManager::OnCreated() {
    // A second manager reports the error and destroys its own node before it gets any slots; the
    // first one stays registered.
    if (sInstance && sInstance.Get() != this) {
        engine::Log::Error("{0} is Singleton!", "GameEffectManager");
        GetNode().Destroy();
        return;
    }
    sInstance = this;
    InitEffectList();
}

void GameEffectManager::OnDestroyed() {
    // The comparison keeps a rejected duplicate from unregistering the real manager when its node
    // is destroyed.
    if (sInstance.Get() == this) sInstance = nullptr;
}

void GameEffectManager::InitEffectList() {
    if (!effectList.empty()) return;
    const int configured = GAMECFG::Instance().gameEffectMaxNum;
    // A negative setting selects the default of 128. Zero is taken literally: there are no slots,
    // and each attempt to take one logs the overflow.
    const int count = configured < 0 ? kDefaultMaxNum : configured;
    effectList.reserve(static_cast<std::size_t>(count));
    // Each slot is allocated on its own and the list is filled only once, so the slot pointers
    // held by pending loads keep their address for the manager's lifetime.
    for (int slot = 0; slot < count; ++slot) effectList.push_back(std::make_unique<GameEffect>(*this));
}

// Searches from the back: with 128 free slots the first effect gets index 127. A slot that is
// still loading is not free and is passed over.
GameEffect* GameEffectManager::PickEffect() {
    for (auto slot = effectList.rbegin(); slot != effectList.rend(); ++slot) {
        if (!*slot) break;
        if ((*slot)->IsFree()) return slot->get();
    }
    return nullptr;
}

GameEffect* GameEffectManager::Take(std::uint8_t type, std::int32_t effectId, float life) {
    GameEffect* effect = PickEffect();
    if (!effect) {
        engine::Log::Error("effect num overflows!");
        return nullptr;
    }
    // Setting the type is what marks the slot as used. From here on the caller has to go through
    // to LoadEffectShow, or the slot stays taken without an object.
    effect->effectType = type;
    effect->effectId = effectId;
    effect->startTime = engine::Clock::RealTimeFloat();
    effect->endTime = effect->startTime + life;
    effect->initScale = engine::Vec2(1);
    effect->playSpeed = 1;
    return effect;
}

void GameEffectManager::PlayInActor(std::int32_t effectId, CEntity* actor, float playSpeed) {
    if (effectId == 0 || !actor) return;
    GameEffect* effect = Take(GameEffect::ET_BIND_ACTOR, effectId, kEffectLife);
    if (!effect) return;
    effect->SetBindActor(actor);
    // These values are only a snapshot for the moment the object appears; UpdateEffect follows the
    // unit afterwards for as long as the binding lasts.
    effect->initPosition = actor->Position();
    effect->SetDirection(actor->DirectionV2());
    effect->initScale = actor->Scale();
    effect->playSpeed = playSpeed;
    // Comes last because the arrival reads the position, scale, direction and speed set above, and
    // because a missing bundle frees the slot at once.
    effect->LoadEffectShow();
}

void GameEffectManager::PlayLocation(std::int32_t effectId, engine::Vec3 targetPoint, engine::Vec2 targetDirection) {
    GameEffect* effect = Take(GameEffect::ET_TARGET_LOCATION, effectId, kEffectLife);
    if (!effect) return;
    effect->initPosition = {targetPoint.x, targetPoint.y};
    effect->SetDirection(targetDirection);
    effect->LoadEffectShow();
}

void GameEffectManager::PlayBallistic(std::int32_t effectId, std::int32_t ballisticSpeed,
                                      std::int32_t startPositionType, CEntity* host, CEntity* targetUnit,
                                      float destructionTime) {
    if (!host) return;
    GameEffect* effect = Take(GameEffect::ET_BALLISTIC, effectId, kBallisticLife);
    if (!effect) return;
    const engine::Vec3 start = host->GetBallisticCastPosition(startPositionType);
    effect->initPosition = {start.x, start.y};
    if (targetUnit) {
        const engine::Vec2 toTarget = engine::Vec2(targetUnit->GetBallisticHitPosition()) - effect->initPosition;
        const float length = glm::length(toTarget);
        // A target exactly at the starting point gives length 0, and the division would yield no
        // usable direction, so the host's facing is used.
        effect->SetDirection(length > 0 ? toTarget / length : host->DirectionV2());
        // This is how long the projectile stays at the target after the hit. The end time set by
        // Take still bounds flight and stay together to 5 seconds.
        effect->ballisticDestructionTime = std::clamp(destructionTime, 0.0F, kBallisticLife);
    } else {
        effect->SetDirection(host->DirectionV2());
        // Without a target there is no hit to wait for; the negative value sends UpdateEffect to
        // the branch that flies straight on until the end time.
        effect->ballisticDestructionTime = -1;
    }
    effect->ballisticSpeed = static_cast<float>(ballisticSpeed);
    // The binding is to the target, not to the host: it is the unit the projectile homes in on,
    // and null for a free flight.
    effect->SetBindActor(targetUnit);
    effect->LoadEffectShow();
}

void GameEffectManager::PlayBuffEffect(const data::config::BuffTmpl* tmpl, float lastTime, CEntity* actor) {
    if (!tmpl || tmpl->effectId == 0 || !actor) return;
    // The life of 0 is a placeholder, replaced by the buff's own lifetime just below. Playing the
    // same buff twice takes two slots, as nothing here looks for a running one.
    GameEffect* effect = Take(GameEffect::ET_BUFF, tmpl->effectId, 0);
    if (!effect) return;
    effect->endTime = engine::Clock::RealTimeFloat() + LastingOf(lastTime);
    effect->buffId = tmpl->id;
    effect->SetBindActor(actor);
    effect->initPosition = actor->Position();
    effect->SetDirection(actor->DirectionV2());
    effect->initScale = actor->Scale();
    effect->LoadEffectShow();
}

void GameEffectManager::StopPlayBuffEffect(std::int32_t buffTmplId, const CEntity* actor) {
    if (!actor) return;
    // The whole list is walked, without stopping at the first match, since the same buff on the
    // same actor may hold several slots.
    for (const auto& slot : effectList) {
        GameEffect& effect = *slot;
        if (effect.IsFree() || effect.bindActor.Get() != actor || effect.buffId != buffTmplId) continue;
        // One still loading goes too: its object is not to show once the buff has ended.
        effect.Clear();
    }
}

void GameEffectManager::UpdateBuff(std::int32_t buffTmplId, float lastTime, const CEntity* actor) {
    if (!actor) return;
    for (const auto& slot : effectList) {
        GameEffect& effect = *slot;
        if (effect.IsFree() || effect.bindActor.Get() != actor || effect.buffId != buffTmplId) continue;
        // The new lifetime counts from now and replaces the old one: at time 100 with 5 seconds
        // the end becomes 105, whether it was 103 or 110 before.
        effect.endTime = engine::Clock::RealTimeFloat() + LastingOf(lastTime);
    }
}

void GameEffectManager::DoUpdate() {
    const float now = engine::Clock::RealTimeFloat();
    const float dt = engine::Clock::DeltaTime();
    for (auto slot = effectList.rbegin(); slot != effectList.rend(); ++slot) {
        GameEffect& effect = **slot;
        // A loading slot is not expired here. If its end passes before the object arrives, the
        // object is cleared at the next update after its arrival.
        if (effect.IsFree() || !effect.effectShow) continue;
        UpdateEffect(effect, now, dt);
    }
}

void GameEffectManager::UpdateEffect(GameEffect& effect, float now, float dt) {
    // Expiry comes before any movement, and an end time of zero or less means no limit by time.
    // Clear drops the object, so the slot must not be used further in this frame.
    if ((effect.endTime > 0 && now > effect.endTime) || effect.IsAnimPlayFinished()) {
        effect.Clear();
        return;
    }
    // The unit's node may stand for another unit by now.
    if (effect.bindActor && effect.bindActor->uid != effect.bindActorId) effect.bindActor = nullptr;
    engine::Node& show = *effect.effectShow;

    switch (effect.effectType) {
        case GameEffect::ET_BUFF: {
            // A buff's effect has no meaning without its unit, so it ends with it; projectiles and
            // bound effects live on unbound.
            if (!effect.bindActor) {
                effect.Clear();
                return;
            }
            const CEntity& actor = *effect.bindActor;
            show.SetLocalPosition(actor.Trans().LocalPosition());
            effect.SetDirection(actor.DirectionV2());
            show.SetLocalScale(actor.Trans().LocalScale());
            break;
        }
        case GameEffect::ET_BALLISTIC: {
            const float d = effect.ballisticSpeed * dt;
            if (effect.bindActor) {
                const engine::Vec3 hit = effect.bindActor->GetBallisticHitPosition();
                const engine::Vec2 v = engine::Vec2(hit) - engine::Vec2(show.LocalPosition());
                // The squared distance is compared with the squared step, which saves a root and
                // also guarantees a nonzero vector for normalize. With speed 10 and a frame of
                // 0.02 s the step is 0.2: at distance 0.15 the projectile is set on the target
                // rather than carried past it.
                if (glm::dot(v, v) > d * d) {
                    effect.SetDirection(glm::normalize(v));
                    effect.Move(d);
                    break;
                }
                show.SetLocalPosition({hit.x, hit.y, 0});
                // Dropping the target marks the hit. From the next frame the branch below counts
                // down the stay; a stay of 0 ends the effect right here.
                effect.bindActor = nullptr;
                if (effect.ballisticDestructionTime == 0) effect.Clear();
                break;
            }
            if (effect.ballisticDestructionTime > 0) {
                effect.ballisticDestructionTime -= dt;
                if (effect.ballisticDestructionTime <= 0) effect.Clear();
            } else {
                effect.Move(d);
            }
            break;
        }
        case GameEffect::ET_BIND_ACTOR:
            // An effect whose object has no EffectTime keeps an unbindTime of 0, which is past as
            // soon as the clock is above zero, so it stays where it appeared.
            if (now > effect.unbindTime) {
                effect.bindActor = nullptr;
            } else if (effect.bindActor) {
                const CEntity& actor = *effect.bindActor;
                show.SetLocalPosition(actor.Trans().LocalPosition());
                effect.SetDirection(actor.DirectionV2());
                show.SetLocalScale(actor.Trans().LocalScale());
            }
            break;
        default: break;
    }
}

void GameEffectManager::ClearAll() {
    for (const auto& slot : effectList) slot->Clear();
}

std::size_t GameEffectManager::LiveCount() const {
    // Slots still waiting for their object are counted too.
    return static_cast<std::size_t>(
        std::ranges::count_if(effectList, [](const auto& slot) { return !slot->IsFree(); }));
}

}  // namespace game
