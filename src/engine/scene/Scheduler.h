#pragma once

#include <list>
#include <optional>

#include "engine/base/Callback.h"
#include "engine/base/Service.h"
#include "engine/scene/Routine.h"

namespace engine {

/// A routine or a delayed call on its way. It goes on while its owner's node is hidden, and is dropped with the owner.
/// A Ref to it reads as null once it has ended or been cancelled.
class Task : public Object {
public:
    Task(std::optional<Ref<const Object>> owner, Routine routine) : mOwner(owner), mRoutine(std::move(routine)) {}

    void Cancel();

private:
    friend class Scheduler;

    void Advance();
    bool IsOver() const { return mIsOver || (mOwner && !*mOwner); }

    std::optional<Ref<const Object>> mOwner;
    Routine mRoutine;
    bool mIsOver = false;
};

/// Runs the routine at once up to its first wait, and from then on after the updates of each frame.
Ref<Task> StartRoutine(Ref<const Object> owner, Routine routine);

/// Calls back after that much game time, in the next frame at the earliest.
Ref<Task> CallAfter(double seconds, Callback<void()> callback);

/// Keeps the tasks for the World.
class Scheduler : public Service<Scheduler> {
public:
    Ref<Task> Start(std::optional<Ref<const Object>> owner, Routine routine);
    /// Advances the tasks in the order in which they were started.
    void Run();
    void DropFinished();
    void DropAll();

private:
    std::list<Task> mTasks;
};

}  // namespace engine
