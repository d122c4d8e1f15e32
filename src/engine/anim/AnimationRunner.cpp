#include "engine/anim/AnimationRunner.h"

#include "engine/anim/Animator.h"
#include "engine/scene/World.h"

namespace engine {

AnimationRunner::AnimationRunner() {
    World::Instance().On(Phase::Animate).Add(Bind(this, &AnimationRunner::Run));
}

void AnimationRunner::Add(Animator& animator) {
    if (!std::exchange(animator.mListedBy, this)) mAnimators.push_back(Lasting(&animator));
}

void AnimationRunner::Run() {
    const float seconds = Clock::DeltaTime();
    // By index, since an animation may show further animators; their clocks start with the next frame.
    for (std::size_t i = 0, count = mAnimators.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        Animator* animator = mAnimators[i].Get();
        if (animator && animator->IsActive()) Log::Guard([&] { animator->Advance(seconds); });
    }
    std::erase_if(mAnimators, [](const Ref<Animator>& animator) {
        if (animator && !animator->IsActive()) animator->mListedBy = nullptr;
        return !animator || !animator->mListedBy;
    });
}

}  // namespace engine
