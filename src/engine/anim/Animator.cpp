/*
 * Moves a normalized clock through the current state of a controller and writes that state's
 * tracks to the nodes. Before it plays, applies or advances anything it calls FollowController,
 * which drops the bindings and parameters and picks a state anew if the controller pointer has
 * been replaced. That matters because states, target indices and parameter places are valid only
 * for the controller they came from. Advance then takes at most one transition, moves the clock
 * and applies the tracks, in that order.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/anim/AnimationBinding.h"
#include "engine/anim/AnimationRunner.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {

/// The list's size when the name is not in it.
std::size_t PlaceOf(NameHash name, std::span<const NameHash> names) {
    return std::ranges::find(names, name) - names.begin();
}

// The comparison also turns NaN into 0, since NaN is not greater than anything; isfinite is there
// for infinity.
float ZeroUnlessUsable(float value) {
    return value > 0 && std::isfinite(value) ? value : 0;
}

}  // namespace

DAVO_COMPONENT(Animator, Component);

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::SetController(std::shared_ptr<AnimationController> controller) {
    mController = std::move(controller);
    FollowController();
}

bool Animator::Play(NameHash state, float normalizedTime) {
    // Following comes first, or the state found would belong to another controller than the
    // bindings and parameters do.
    const State* found = FollowController() ? mController->FindState(state) : nullptr;
    if (found) Enter(found, ZeroUnlessUsable(normalizedTime));
    return found != nullptr;
}

void Animator::ApplyNow() {
    if (!FollowController()) return;
    if (mBindings.empty()) {
        mBindings.reserve(mController->Targets().size());
        // Tracks name their target by index, so the bindings must keep the order of Targets().
        for (const auto& target : mController->Targets()) mBindings.emplace_back(GetNode(), target);
    }

    // A write can run code that enters a state, after which the remaining tracks no longer belong
    // to mState.
    const std::uint32_t entry = mEntryCount;
    // At a time of 2.25 a loop stands at 0.25, while a clip that does not loop is held at 1.
    const auto progress = static_cast<float>(mState->loops ? mTime - std::floor(mTime) : std::min(mTime, 1.0));
    for (const auto& track : mState->sprites) {
        mBindings[track.target].Write(track.At(progress));
        if (mEntryCount != entry) return;
    }
    for (const auto& track : mState->properties) {
        AnimationBinding& binding = mBindings[track.target];
        // Keys are in seconds: progress 0.25 in a clip of 2 seconds reads them at 0.5.
        binding.Write(track.At(progress * mState->length, binding.IsDiscrete()));
        if (mEntryCount != entry) return;
    }
}

float Animator::NormalizedTime() const {
    // Converting a double beyond the range of float is undefined, hence the cap.
    return static_cast<float>(std::min<double>(mTime, FLT_MAX));
}

int Animator::GetInteger(NameHash name) const {
    // Looks in mFollowed, by whose list mIntegers was sized. Without one mIntegers is empty, so
    // place 0 fails the check below and the result is 0.
    const std::size_t place = mFollowed ? PlaceOf(name, mFollowed->Integers()) : 0;
    return place < mIntegers.size() ? mIntegers[place] : 0;
}

void Animator::SetInteger(NameHash name, int value) {
    if (!FollowController()) return;
    const std::size_t place = PlaceOf(name, mController->Integers());
    if (place < mIntegers.size()) mIntegers[place] = value;
}

void Animator::ResetAllTriggers() {
    mTriggers.assign(mTriggers.size(), false);
}

void Animator::OnEnabled() {
    if (AnimationRunner* runner = AnimationRunner::TryInstance()) runner->Add(*this);
    // It may be drawn before its clock next runs.
    ApplyNow();
}

void Animator::OnDisabled() {
    if (mKeepsState || !FollowController()) return;
    ClearParameters();
    // No node is written here; OnEnabled applies the state at the next showing.
    Enter(&mController->FirstState(), 0);
}

const Animator::State* Animator::CurrentState() const {
    if (mFollowed == mController) return mState;
    return mController ? &mController->FirstState() : nullptr;
}

bool Animator::FollowController() {
    if (mFollowed == mController) return mController != nullptr;

    // Must be looked up while mFollowed still holds the old controller: mState points into it and
    // could dangle once it is replaced below.
    const State* namesake = mState && mController ? mController->FindState(mState->name) : nullptr;
    mFollowed = mController;
    mBindings.clear();
    ClearParameters();
    if (namesake) {
        Enter(namesake, mTime);
    } else {
        Enter(mController ? &mController->FirstState() : nullptr, 0);
    }
    return mController != nullptr;
}

void Animator::ClearParameters() {
    mIntegers.assign(mFollowed ? mFollowed->Integers().size() : 0, 0);
    mTriggers.assign(mFollowed ? mFollowed->Triggers().size() : 0, false);
}

void Animator::StoreTrigger(NameHash name, bool isSet) {
    if (!FollowController()) return;
    const std::size_t place = PlaceOf(name, mController->Triggers());
    if (place < mTriggers.size()) mTriggers[place] = isSet;
}

void Animator::Enter(const State* state, double time) {
    mState = state;
    mTime = time;
    ++mEntryCount;
    for (AnimationBinding& binding : mBindings) binding.Forget();
}

void Animator::TakeTransition() {
    for (const auto& transition : mController->Transitions()) {
        if (transition.from && transition.from != mState) continue;
        if (transition.atEnd && mTime < 1) continue;
        if (transition.integer && mIntegers[*transition.integer] != transition.equals) continue;
        if (transition.trigger && !mTriggers[*transition.trigger]) continue;

        if (transition.trigger) mTriggers[*transition.trigger] = false;
        // The trigger is spent all the same, and the search goes on with the later transitions.
        if (!transition.from && transition.to == mState) continue;
        Enter(transition.to, 0);
        return;
    }
}

void Animator::Advance(float seconds) {
    if (!FollowController()) return;
    // Before the clock moves, so that the end of a clip is shown and seen for one frame.
    TakeTransition();
    // A frame of 0.025 seconds at speed 2 adds 0.1 to a clip of 0.5 seconds. A pose gains 1
    // whatever the speed, so the next call finds it ended.
    mTime += mState->length > 0 ? static_cast<double>(seconds) * ZeroUnlessUsable(mSpeed) / mState->length : 1;
    ApplyNow();
}

}  // namespace engine
