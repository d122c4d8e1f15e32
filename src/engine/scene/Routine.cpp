/*
 * Resumes a coroutine once the condition it waits on holds, and hands its failure to whoever
 * awaits it.
 */
#include "engine/scene/Routine.h"

#include "engine/base/Clock.h"

namespace engine {

bool Routine::Advance() {
    auto& isDue = mHandle.promise().isDue;
    if (isDue && !isDue()) return false;
    // Cleared before resuming, because the routine sets its next condition while it runs.
    isDue = nullptr;
    mHandle.resume();
    return mHandle.done();
}

void Routine::await_resume() const {
    if (mHandle.promise().failure) std::rethrow_exception(mHandle.promise().failure);
}

void WaitSeconds::await_suspend(Routine::Handle routine) {
    mDueTime = Clock::GameTime() + mSeconds;
    mFrame = Clock::FrameCount();
    // The frame test makes even a wait of 0 seconds last until the next frame.
    routine.promise().isDue = [this] { return Clock::FrameCount() > mFrame && Clock::GameTime() >= mDueTime; };
}

}  // namespace engine
