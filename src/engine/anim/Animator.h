#pragma once

#include <memory>
#include <vector>

#include "engine/anim/AnimationController.h"
#include "engine/scene/Component.h"

namespace engine {

class AnimationBinding;
class AnimationRunner;

/// Plays the states of a controller on its node and those below, whether or not anything is drawn. Its clock runs while
/// it is active, after the updates of each frame. It looks its targets up once, when it first writes to them.
///
/// Being hidden takes it back to its first state and clears its parameters, so that a pooled effect starts afresh.
/// What it is told while hidden holds from its next showing.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    const std::shared_ptr<AnimationController>& Controller() const { return mController; }
    /// It goes on in the new controller's state of the same name, or else starts its first. The parameters are cleared.
    void SetController(std::shared_ptr<AnimationController> controller);

    /// A speed below 0, or one that is not finite, counts as 0.
    float Speed() const { return mSpeed; }
    void SetSpeed(float speed) { mSpeed = speed; }

    /// Lets it keep its state and parameters, and merely pause, while it is hidden: for figures and folding panels.
    void SetKeepsState(bool keepsState) { mKeepsState = keepsState; }

    // States

    bool HasState(NameHash state) const { return mController && mController->FindState(state); }
    /// Starts the state, even if it is the current one. An unknown state changes nothing and gives false.
    /// The queries below tell of it at once; the nodes follow later in the frame, or at ApplyNow.
    bool Play(NameHash state, float normalizedTime = 0);
    /// Play, except that the current state just goes on.
    bool KeepPlaying(NameHash state) { return IsInState(state) || Play(state); }
    /// Brings the nodes in line with the current state and time, shown or not.
    void ApplyNow();

    bool IsInState(NameHash state) const { return CurrentState() && CurrentState()->name == state; }
    bool IsLooping() const { return CurrentState() && CurrentState()->loops; }
    /// In lengths of the state. It goes on past 1, both in a loop and while the last picture is held.
    float NormalizedTime() const;

    // Parameters. One that no transition names is ignored and reads as 0.

    int GetInteger(NameHash name) const;
    void SetInteger(NameHash name, int value);
    /// It stays set until a transition uses it up.
    void SetTrigger(NameHash name) { StoreTrigger(name, true); }
    void ResetTrigger(NameHash name) { StoreTrigger(name, false); }
    void ResetAllTriggers();

    void OnFieldsChanged() override { FollowController(); }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class AnimationRunner;

    using State = AnimationController::State;

    const State* CurrentState() const;
    /// Catches up with mController, which data may have written directly. False when there is none.
    bool FollowController();
    void ClearParameters();
    void StoreTrigger(NameHash name, bool isSet);
    void Enter(const State* state, double time);
    void TakeTransition();
    void Advance(float seconds);

    std::shared_ptr<AnimationController> mController;
    float mSpeed = 1;
    bool mKeepsState = false;

    /// The controller to which everything below belongs.
    std::shared_ptr<AnimationController> mFollowed;
    const State* mState = nullptr;
    double mTime = 0;
    /// Tells a walk over the tracks that a hook has pulled its state away.
    std::uint32_t mEntryCount = 0;
    std::vector<AnimationBinding> mBindings;
    std::vector<int> mIntegers;
    std::vector<bool> mTriggers;
    Ref<AnimationRunner> mListedBy;

    DAVO_FIELDS(Animator, mController, mSpeed, mKeepsState)
};

}  // namespace engine
