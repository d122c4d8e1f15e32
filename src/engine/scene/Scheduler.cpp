#include "engine/scene/Scheduler.h"

#include "engine/base/Log.h"

namespace engine {
namespace {

Routine DelayedCall(double seconds, Callback<void()> callback) {
    co_await WaitSeconds(seconds);
    callback();
}

}  // namespace

void Task::Cancel() {
    // The routine may be the caller, so it is destroyed later.
    mIsOver = true;
    ExpireRefs();
}

void Task::Advance() {
    if (IsOver()) return;
    try {
        if (!mRoutine.Advance()) return;
        mRoutine.await_resume();
    } catch (const std::exception& error) {
        Log::Error("A routine failed: {0}", error.what());
    }
    Cancel();
}

Ref<Task> StartRoutine(Ref<const Object> owner, Routine routine) {
    return Scheduler::Instance().Start(owner, std::move(routine));
}

Ref<Task> CallAfter(double seconds, Callback<void()> callback) {
    const auto owner = callback.Owner();
    return Scheduler::Instance().Start(owner, DelayedCall(seconds, std::move(callback)));
}

Ref<Task> Scheduler::Start(std::optional<Ref<const Object>> owner, Routine routine) {
    const Ref task = &mTasks.emplace_back(owner, std::move(routine));
    task->Advance();
    return task;
}

void Scheduler::Run() {
    auto task = mTasks.begin();
    for (std::size_t count = mTasks.size(); count > 0; --count, ++task) task->Advance();
}

void Scheduler::DropFinished() {
    // remove_if destroys them after its walk, so a routine's locals may start tasks as they go.
    mTasks.remove_if([](const Task& task) { return task.IsOver(); });
}

void Scheduler::DropAll() {
    while (!mTasks.empty()) mTasks.remove_if([](const Task&) { return true; });
}

}  // namespace engine
