/*
 * Shows a skill's aim while its button is held and turns it into the cast's parameters on release.
 * The nodes themselves hold the aim: StartShow, UpdateLockTargetShow and UpdateOpration move the
 * area or turn the arrow, and EndShow reads the result back from them. mHadOprationed decides who
 * steers: while it is false OnUpdate follows the locked target, and the first drag hands the aim
 * over to the button. The skill template is kept by pointer from StartShow to EndShow, so it must
 * live that long.
 */
#include "gameCore/world/SkillCastSelectShow.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameConfigs/SkillTmpl.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/world/BuiltInMarker.h"
#include "gameCore/world/GameScene.h"

namespace game {

namespace {

constexpr engine::Vec3 kViewAxis{0, 0, 1};
constexpr engine::Vec3 kArrowAxis{0, 1, 0};

/// The turn about the view axis that points the arrow along the direction.
engine::Quat TurnTowards(engine::Vec2 direction) {
    // At rest the arrow points along +y, so x goes first into atan2, and the minus is there
    // because a positive angle turns counter-clockwise. The direction (1, 0) gives 90 degrees, so
    // a turn of -90, which carries +y onto +x.
    return glm::angleAxis(-std::atan2(direction.x, direction.y), kViewAxis);
}

}  // namespace

DAVO_COMPONENT(SkillCastSelectShow, engine::Component);

SkillCastSelectShow* SkillCastSelectShow::Instance() {
    if (sInstance) return sInstance.Get();
    SkillCastSelectShow* made = MakeBuiltInMarker<SkillCastSelectShow>(kResourceName);
    if (made) made->GetNode().SetShown(false);
    return made;
}

void SkillCastSelectShow::OnCreated() {
    if (sInstance && sInstance.Get() != this) {
        engine::Log::Error("{0} is Singleton!", "SkillCastSelectShow");
        // The first instance stays in use; the return keeps the duplicate from taking over
        // sInstance.
        GetNode().Destroy();
        return;
    }
    sInstance = this;
    TakeParts();
}

void SkillCastSelectShow::OnDestroyed() {
    // A duplicate being destroyed must not clear the reference to the one in use.
    if (sInstance.Get() == this) sInstance = nullptr;
}

void SkillCastSelectShow::TakeParts() {
    // The template may name its parts in its fields; otherwise they are found by name.
    if (!mSkillCastAreaShow) mSkillCastAreaShow = GetNode().Find(kCastAreaName);
    if (!mSkillAreaShow) mSkillAreaShow = GetNode().Find(kAreaName);
    if (!mSkillDirectionShow) mSkillDirectionShow = GetNode().Find(kDirectionName);
}

float SkillCastSelectShow::CastRange() const {
    if (!mSkillTmpl) return 0;
    // Without a player the template's plain attackRange is used.
    return GameScene::CurrentPlayer() ? CPlayerEntity::GetSkillCastRange(*mSkillTmpl) : mSkillTmpl->attackRange;
}

void SkillCastSelectShow::StartShow(const data::config::SkillTmpl& st) {
    TakeParts();
    mSkillTmpl = &st;
    GetNode().SetShown(true);
    mHadOprationed = false;
    CPlayerEntity* player = GameScene::CurrentPlayer();
    // Placed at once: the button may be let go before the first frame follows the player.
    if (player) GetNode().SetLocalPosition({player->Position(), 0});
    const float range = CastRange();
    engine::Node* area = mSkillAreaShow.Get();
    engine::Node* arrow = mSkillDirectionShow.Get();
    switch (st.skillTarget) {
        case kTargetArea:
            if (arrow) arrow->SetShown(false);
            if (area) {
                area->SetShown(true);
                // This node stands on the player, so the local origin is the player's spot. The
                // area stays there unless a target is locked below or the player drags.
                area->SetLocalPosition(engine::Vec3(0));
                area->SetLocalScale(engine::Vec3(st.OperationRaduis));
            }
            break;
        case kTargetDirection:
            if (arrow) {
                arrow->SetShown(true);
                arrow->SetLocalRotation(engine::kNoRotation);
                arrow->SetLocalScale(engine::Vec3(range));
            }
            if (area) area->SetShown(false);
            break;
        case kTargetNone:
            if (arrow) arrow->SetShown(false);
            if (area) area->SetShown(false);
            break;
        default: break;
    }
    if (engine::Node* reach = mSkillCastAreaShow.Get()) reach->SetLocalScale(engine::Vec3(range));
    if (player) {
        // The player's current target is tried first; the call below replaces it when it is gone
        // or out of range.
        mTryLockTarget = player->currentTarget();
        UpdateLockTargetShow(player);
    }
}

void SkillCastSelectShow::UpdateLockTargetShow(CPlayerEntity* player) {
    if (!mSkillTmpl || !player) return;
    CEntity* target = mTryLockTarget.Get();
    if (!target || target->HadReleased() || player->IsOutOfSkillAreaRange(*mSkillTmpl, *target)) {
        target = player->TryAutoSelectSkillTarget(*mSkillTmpl);
        // When nothing was found this stores null, and the next call searches again.
        mTryLockTarget = target;
    }
    if (mSkillTmpl->skillTarget == kTargetDirection) {
        engine::Node* arrow = mSkillDirectionShow.Get();
        if (!arrow) return;
        // The arrow's own axis is the one that the cast reads, so that a skill let go without a drag goes the way
        // that the arrow showed. A target on the player's own spot gives no way: the player's facing does.
        engine::Vec2 towards = target ? target->Position() - player->Position() : engine::Vec2(0);
        if (glm::dot(towards, towards) <= 0) towards = player->DirectionV2();
        if (glm::dot(towards, towards) > 0) arrow->SetLocalRotation(TurnTowards(towards));
        return;
    }
    if (mSkillTmpl->skillTarget == kTargetArea && target) {
        // A world position, because the target's position is not relative to this node. Without a
        // target the area keeps its local place and so moves along with the player.
        if (engine::Node* area = mSkillAreaShow.Get()) area->SetWorldPosition({target->Position(), 0});
    }
}

void SkillCastSelectShow::UpdateOpration(engine::Vec2 p) {
    // Set even for a drag of zero length, so from the first call on the locked target no longer
    // moves the aim.
    mHadOprationed = true;
    if (!mSkillTmpl) return;
    if (mSkillTmpl->skillTarget == kTargetArea) {
        const float range = CastRange();
        // The drag is an offset from the player: with a range of 8, a drag of (0.5, 0) puts the
        // area 4 to the right.
        if (engine::Node* area = mSkillAreaShow.Get()) area->SetLocalPosition({range * p.x, range * p.y, 0});
    } else if (mSkillTmpl->skillTarget == kTargetDirection && glm::dot(p, p) > 0) {
        // A zero drag has no direction, so the arrow then keeps its last turn.
        if (engine::Node* arrow = mSkillDirectionShow.Get()) arrow->SetLocalRotation(TurnTowards(p));
    }
}

bool SkillCastSelectShow::EndShow(SkillCastParam& param) {
    GetNode().SetShown(false);
    mHadOprationed = false;
    if (!mSkillTmpl) {
        param = SkillCastParam::Empty;
        return false;
    }
    // Clears whatever the caller left in the parameter. targetUnitId stays 0 here; the locked unit
    // is read through tryLockTarget.
    param = SkillCastParam::Empty;
    if (mSkillTmpl->skillTarget == kTargetDirection) {
        if (const engine::Node* arrow = mSkillDirectionShow.Get()) {
            // The reverse of TurnTowards: an arrow turned by -90 degrees carries (0, 1) onto (1,
            // 0). A rotation keeps lengths, so the result has unit length.
            param.targetDirection = engine::Vec2(arrow->LocalRotation() * kArrowAxis);
        }
    } else if (mSkillTmpl->skillTarget == kTargetArea) {
        if (const engine::Node* area = mSkillAreaShow.Get()) param.targetPoint = engine::Vec2(area->WorldPosition());
    }
    // From here a second EndShow returns false, until StartShow sets a skill again.
    mSkillTmpl = nullptr;
    return true;
}

void SkillCastSelectShow::OnUpdate() {
    CPlayerEntity* player = GameScene::CurrentPlayer();
    if (!player) {
        GetNode().SetShown(false);
        return;
    }
    GetNode().SetLocalPosition({player->Position(), 0});
    // The node has to be on the player first: an area without a target is placed relative to it.
    if (!mHadOprationed) UpdateLockTargetShow(player);
}

}  // namespace game
