#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

/// Does jobs in the background, one after the other, and hands each back to the main thread.
class LoadingThread {
public:
    /// It is destroyed on the main thread. What either function throws is logged.
    struct Job {
        std::function<void()> work;
        /// On the main thread, also when the work has failed.
        std::function<void()> finish;
    };

    LoadingThread() = default;
    /// Waits for the job in hand and drops them all.
    ~LoadingThread();

    void Post(Job job);
    /// Finishes the jobs whose work is done.
    void Poll();
    /// Waits for every job, and finishes it.
    void Drain();

private:
    void Run();

    std::mutex mMutex;
    std::condition_variable mChanged;
    std::deque<Job> mJobs;
    /// How many jobs at the front have had their work done.
    std::size_t mWorked = 0;
    bool mIsStopping = false;
    std::thread mThread;
};

}  // namespace engine
