#include "engine/assets/LoadingThread.h"

#include "engine/base/Log.h"

namespace engine {

LoadingThread::~LoadingThread() {
    if (!mThread.joinable()) return;
    {
        const std::lock_guard lock(mMutex);
        mIsStopping = true;
    }
    mChanged.notify_all();
    mThread.join();
}

void LoadingThread::Post(Job job) {
    if (!mThread.joinable()) mThread = std::thread(&LoadingThread::Run, this);
    const std::lock_guard lock(mMutex);
    mJobs.push_back(std::move(job));
    mChanged.notify_all();
}

void LoadingThread::Poll() {
    for (;;) {
        std::unique_lock lock(mMutex);
        if (mWorked == 0) return;
        const Job job = std::move(mJobs.front());
        mJobs.pop_front();
        --mWorked;
        lock.unlock();
        Log::Guard(job.finish);
    }
}

void LoadingThread::Drain() {
    for (;;) {
        std::unique_lock lock(mMutex);
        if (mJobs.empty()) return;
        mChanged.wait(lock, [&] { return mWorked > 0; });
        lock.unlock();
        Poll();
    }
}

void LoadingThread::Run() {
    std::unique_lock lock(mMutex);
    for (;;) {
        mChanged.wait(lock, [&] { return mIsStopping || mWorked < mJobs.size(); });
        if (mIsStopping) return;

        // A deque keeps an element in its place while others come and go at the ends.
        const Job& job = mJobs[mWorked];
        lock.unlock();
        Log::Guard(job.work);
        lock.lock();
        ++mWorked;
        mChanged.notify_all();
    }
}

}  // namespace engine
