#pragma once

#include <cstdint>

namespace game {

class CPlayerEntity;

/// One action state of the local player: standing, walking, casting, dying... Exactly one runs at a time; a state of a
/// higher priority cannot be displaced by a request, only by a forced switch. The player makes one object of each
/// kind and reuses it for every entry, so a state's data carries over unless its entry resets it.
class AbstractState {
public:
    explicit AbstractState(CPlayerEntity& host, std::int32_t priority = 0, bool lockLogicState = false)
        : host(host), mPriority(priority), mLockLogicState(lockLogicState) {}
    virtual ~AbstractState() = default;

    AbstractState(const AbstractState&) = delete;
    AbstractState& operator=(const AbstractState&) = delete;

    /// While this state runs the player's logic state is told that it is locked.
    bool lockLogicState() const { return mLockLogicState; }
    std::int32_t priority() const { return mPriority; }
    /// Seconds since the state was entered.
    float passTime() const { return mPassTime; }

    /// The player's base drawing order while the state runs.
    virtual float GetZBaseOrder() { return 0; }

    void Enter() {
        mPassTime = 0;
        OnEnter();
    }
    void Update(float dt) {
        OnUpdate(dt);
        mPassTime += dt;
    }
    void Exit() { OnExit(); }

protected:
    virtual void OnEnter() {}
    virtual void OnUpdate(float /*dt*/) {}
    virtual void OnExit() {}

    CPlayerEntity& host;

private:
    float mPassTime = 0;
    std::int32_t mPriority;
    bool mLockLogicState;
};

}  // namespace game
