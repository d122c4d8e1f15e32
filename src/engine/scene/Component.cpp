/*
 * Moves a component through its stages and calls its hooks. SetEnabled and Finish both go through
 * Refresh, which compares what should be active with mIsActive and acts only on a difference.
 * State is written before a hook runs, so a hook that calls back in finds it up to date.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    mIsEnabled = enabled;
    if (mNode) Refresh();
}

void Component::Destroy() {
    // The flag lets a second call pass without listing the component twice.
    if (!std::exchange(mIsDoomed, true)) World::Instance().mDoomedComponents.push_back(Lasting(this));
}

bool Component::IsAboutToBeDestroyed() const {
    return mIsDoomed || mNode->IsAboutToBeDestroyed();
}

void Component::Refresh() {
    if (mStage == Stage::New && mNode->IsShownInTree()) {
        // Held back until the hook returns, so that nothing the hook does can enable a half-made component.
        mStage = Stage::Creating;
        Run(&Component::OnCreated);
        mStage = Stage::Created;
    }

    const bool shouldBeActive = IsLive() && mIsEnabled && mNode->IsShownInTree();
    if (shouldBeActive == mIsActive) return;
    mIsActive = shouldBeActive;
    if (mIsActive) World::Instance().Enlist(*this);
    Run(mIsActive ? &Component::OnEnabled : &Component::OnDisabled);
}

void Component::Start() {
    if (!mIsActive || mStage != Stage::Created) return;
    mStage = Stage::Started;
    World::Instance().Enlist(*this);
    Run(&Component::OnStart);
}

void Component::Finish() {
    // Read before the stage changes, because OnDestroyed may follow only a finished OnCreated.
    const bool wasLive = IsLive();
    mStage = Stage::Destroyed;
    // With the stage at Destroyed, this can only disable.
    Refresh();
    if (wasLive) Run(&Component::OnDestroyed);
}

void Component::Run(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (const std::exception& error) {
        Log::Error("{0}: {1}", mNode->Path(), error.what());
    }
}

}  // namespace engine
