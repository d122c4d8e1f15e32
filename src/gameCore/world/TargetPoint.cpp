/*
 * Shows one reusable mark and hides it when its animation ends or its time runs out. Instance
 * makes it hidden, Show places it and restarts both the time and the animation, and OnUpdate ends
 * it.
 */
#include "gameCore/world/TargetPoint.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameCore/world/BuiltInMarker.h"

namespace game {

DAVO_COMPONENT(TargetPoint, engine::Component);

TargetPoint* TargetPoint::Instance() {
    if (sInstance) return sInstance.Get();
    TargetPoint* made = MakeBuiltInMarker<TargetPoint>(kResourceName);
    if (made) made->GetNode().SetShown(false);
    return made;
}

void TargetPoint::OnCreated() {
    if (sInstance && sInstance.Get() != this) {
        engine::Log::Error("{0} is Singleton!", "TargetPoint");
        // The duplicate goes with its whole node, and the first mark stays in sInstance.
        GetNode().Destroy();
        return;
    }
    sInstance = this;
    TakeAnimator();
}

void TargetPoint::OnDestroyed() {
    if (sInstance.Get() == this) sInstance = nullptr;
}

engine::Animator* TargetPoint::TakeAnimator() {
    if (!mAnimator) mAnimator = GetNode().GetComponentInChildren<engine::Animator>();
    return mAnimator.Get();
}

void TargetPoint::Show(engine::Vec3 pos) {
    GetNode().SetLocalPosition(pos);
    // A new tap while the mark still shows gives it its full time again.
    timeCount = 0;
    GetNode().SetShown(true);
    // Taken here as well, so that the very first tap, which makes the mark, also plays it.
    if (engine::Animator* animator = TakeAnimator()) {
        animator->Play(engine::NameHash(kShowState), 0);
        animator->ApplyNow();
    }
}

void TargetPoint::OnUpdate() {
    const engine::Animator* animator = mAnimator.Get();
    const bool animationEnded = animator && animator->NormalizedTime() >= 1;
    // The time is tested before this frame's share is added, so the mark hides on the update after
    // timeCount reaches showTime. Without an animator the time alone ends it.
    if (showTime <= timeCount || animationEnded) {
        GetNode().SetShown(false);
        timeCount = 0;
        return;
    }
    timeCount += engine::Clock::DeltaTime();
}

}  // namespace game
