/*
 * Checks an animation definition and turns it into tables that can be played without looking up
 * names. States are added first, each entering its tracks' targets into one shared list and
 * keeping their indexes; transitions follow and point at the finished states. Any broken rule
 * throws through Require, and the constructor wraps the message in a data Error with the
 * animation's name. The At() methods then sample frames and keys, relying on the checks made
 * during construction.
 */
#include "engine/anim/AnimationController.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "sulo.CoreModule/Error.h"
#include "sulo.CoreModule/Format.h"

namespace engine {
namespace {

constexpr int kMostChannels = 4;

template <class... Args>
void Require(bool holds, std::string_view otherwise, const Args&... args) {
    if (!holds) throw std::runtime_error(sulo::Format(otherwise, args...));
}

/// Where the item stands in the list, which gets it if it is new.
template <class T>
std::size_t PlaceIn(std::vector<T>& list, const T& item) {
    // Gives an index and not a pointer, because the list may still grow and move its items.
    const std::size_t place = std::ranges::find(list, item) - list.begin();
    if (place == list.size()) list.push_back(item);
    return place;
}

// "position.y" gives 1 and "color.b" gives 6 % 4 = 2, as rgba are the same channels as xyzw.
// Without a dot the track starts at channel 0.
int FirstChannel(std::string_view field) {
    const auto dot = field.find('.');
    if (dot == field.npos) return 0;

    const std::string_view suffix = field.substr(dot + 1);
    // The size test matters: find() would also accept an empty suffix, or "yz" as a part of the
    // list.
    const auto place = suffix.size() == 1 ? std::string_view("xyzwrgba").find(suffix) : suffix.npos;
    Require(place != suffix.npos, "{0} names no channel", field);
    return static_cast<int>(place % kMostChannels);
}

}  // namespace

const std::shared_ptr<Sprite>& AnimationController::Frames::At(float progress) const {
    // With 4 sprites, a progress of 0.6 gives 2.4 and so frame 2. A progress of 1 gives 4, which
    // the min below brings back to 3. AddState refuses empty lists, so size() - 1 cannot wrap
    // around.
    const auto frame = static_cast<std::size_t>(Clamp01(progress) * static_cast<float>(sprites.size()));
    return sprites[std::min(frame, sprites.size() - 1)];
}

Vec4 AnimationController::Keys::At(float seconds, bool mustStep) const {
    // Finds the first key later than `seconds`. Before the first key its value holds, after the
    // last key the last one's. Of several keys at the same time the last counts, which lets a
    // track jump.
    const auto next = std::ranges::upper_bound(keys, seconds, {}, &Key::time);
    if (next == keys.begin()) return next->value;

    const Key& last = *std::prev(next);
    if (next == keys.end() || mustStep || easing == PropertyTrack::Easing::Step) return last.value;

    // The divisor is above zero, since next->time is greater than `seconds` and last.time is not.
    // With keys 0 at 1 s and 8 at 3 s, 1.5 s gives t = 0.25: 2 when linear, 1.25 when smooth.
    const float t = (seconds - last.time) / (next->time - last.time);
    const float eased = easing == PropertyTrack::Easing::Smooth ? glm::smoothstep(0.0F, 1.0F, t) : t;
    return last.value + (next->value - last.value) * eased;
}

AnimationController::AnimationController(std::string name, const Definition& definition)
    : Asset(kKind, std::move(name)) {
    try {
        Require(!definition.states.empty(), "it has no state");
        // All states must be in before the first transition, which keeps pointers into mStates
        // that a growing vector would invalidate.
        for (const auto& state : definition.states) AddState(state);
        for (const auto& transition : definition.transitions) AddTransition(transition);
    } catch (const std::runtime_error& cause) {
        throw sulo::Error(sulo::ErrorKind::Data, sulo::Format("The animation {0} is wrong: {1}", Name(), cause.what()));
    }
}

const AnimationController::State* AnimationController::FindState(NameHash name) const {
    // Paired with place 0, the name sorts at or before its own entry, so the search lands on that
    // entry if there is one.
    const auto place = std::ranges::lower_bound(mStatesByName, std::pair(name, std::size_t{0}));
    return place != mStatesByName.end() && place->first == name ? &mStates[place->second] : nullptr;
}

void AnimationController::AddState(const AnimationState& state) {
    const NameHash name(state.name);
    Require(!FindState(name), "it has two states named {0}", state.name);
    // A length of 0 is allowed; negative, infinite and NaN lengths are not.
    Require(std::isfinite(state.length) && state.length >= 0, "the state {0} has no usable length", state.name);

    // Takes the size before the state is appended, which is the index that it will get. Inserting
    // at the lower bound keeps the list sorted for FindState.
    const std::pair entry(name, mStates.size());
    mStatesByName.insert(std::ranges::lower_bound(mStatesByName, entry), entry);
    State& added = mStates.emplace_back(State{name, state.length, state.loops});
    for (const auto& track : state.sprites) {
        Require(!track.frames.empty(), "the state {0} has a list without frames", state.name);
        const Target target{.path = track.path, .field = "sprite", .isSprite = true};
        added.sprites.push_back({PlaceIn(mTargets, target), track.frames});
    }
    for (const auto& track : state.properties) added.properties.push_back(MakeKeys(track));
}

AnimationController::Keys AnimationController::MakeKeys(const PropertyTrack& track) {
    Require(!track.keys.empty(), "the track of {0} has no keys", track.field);
    const std::size_t count = track.keys.front().value.size();
    const int first = FirstChannel(track.field);
    // "position.z" starts at channel 2 and so has room for two numbers at most.
    Require(count > 0 && first + count <= kMostChannels, "{0} cannot take {1} numbers", track.field, count);

    const std::string field = track.field.substr(0, track.field.find('.'));
    // The channels are part of the target's identity, so "position.x" and "position.y" become two
    // targets on the same field.
    const Target target{track.path, track.component, field, false, first, static_cast<int>(count)};
    Keys made{PlaceIn(mTargets, target), track.easing};
    for (const auto& key : track.keys) {
        Require(key.value.size() == count, "the keys of {0} differ in size", track.field);
        Vec4 value(0);
        // Moves the numbers to the channels they drive: a key of 5 for "position.y" becomes (0, 5,
        // 0, 0). The zeros only fill up the unused channels.
        for (int i = 0; i < target.channelCount; ++i) value[first + i] = key.value[i];
        Require(std::isfinite(key.time) && IsFinite(value), "a key of {0} is not a number", track.field);
        // Equal times pass. Keys::At needs this order for its binary search.
        Require(made.keys.empty() || made.keys.back().time <= key.time, "the keys of {0} are out of order",
                track.field);
        made.keys.push_back({key.time, value});
    }
    return made;
}

void AnimationController::AddTransition(const AnimationTransition& transition) {
    const auto find = [this](const std::string& name) {
        const State* state = FindState(NameHash(name));
        Require(state != nullptr, "a transition names the unknown state {0}", name);
        return state;
    };
    // `from` stays null when the definition names no state to start from. Trigger, integer and end
    // may be combined, but at least one must be given.
    Transition made{.to = find(transition.to), .equals = transition.equals, .atEnd = transition.atEnd};
    if (!transition.from.empty()) made.from = find(transition.from);
    if (!transition.trigger.empty()) made.trigger = PlaceIn(mTriggers, NameHash(transition.trigger));
    if (!transition.integer.empty()) made.integer = PlaceIn(mIntegers, NameHash(transition.integer));
    Require(made.trigger || made.integer || made.atEnd, "the transition to {0} has no condition", transition.to);
    mTransitions.push_back(made);
}

}  // namespace engine
