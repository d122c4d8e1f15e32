#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

/// A function that is resumed across frames; StartRoutine runs it. It can wait for four things:
///
///     co_await NextFrame();
///     co_await WaitSeconds(2);
///     co_await WaitUntil([&] { return request.IsDone(); });
///     co_await AnotherRoutine();
///
/// When it is dropped while it waits, its locals are destroyed. Its parameters must be values, and it must not be a
/// lambda with captures: neither a referent nor a closure lives on with it.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        /// What it waits for. Asked once a frame.
        std::function<bool()> isDue;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : mHandle(std::exchange(other.mHandle, nullptr)) {}
    ~Routine() {
        if (mHandle) mHandle.destroy();
    }

    /// Runs it on, if what it waits for has come. True when it has ended.
    bool Advance();

    bool await_ready() { return Advance(); }
    void await_suspend(Handle outer) {
        outer.promise().isDue = [this] { return Advance(); };
    }
    /// Raises what it ended on, if anything.
    void await_resume() const;

private:
    explicit Routine(Handle handle) : mHandle(handle) {}

    Handle mHandle;
};

/// Does not wait at all when the condition holds already.
template <class Condition>
struct [[nodiscard]] WaitUntil {
    explicit WaitUntil(Condition until) : condition(std::move(until)) {}

    bool await_ready() { return condition(); }
    void await_suspend(Routine::Handle routine) { routine.promise().isDue = std::ref(condition); }
    void await_resume() const {}

    Condition condition;
};

/// Waits for that much game time, and at least until the next frame.
class [[nodiscard]] WaitSeconds {
public:
    explicit WaitSeconds(double seconds) : mSeconds(seconds) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine);
    void await_resume() const {}

private:
    double mSeconds;
    double mDueTime = 0;
    std::uint64_t mFrame = 0;
};

inline WaitSeconds NextFrame() {
    return WaitSeconds(0);
}

}  // namespace engine
