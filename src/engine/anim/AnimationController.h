#pragma once

#include <optional>
#include <span>

#include "engine/anim/AnimationDefinition.h"
#include "engine/assets/Asset.h"
#include "engine/base/Math.h"
#include "engine/base/NameHash.h"

namespace engine {

/// The states and transitions that Animators play: a definition that has been checked, with its names resolved.
class AnimationController : public Asset {
public:
    static constexpr AssetKind kKind = AssetKind::AnimationController;
    using Definition = AnimationDefinition;

    /// Something that tracks drive. Each is listed once, however many states drive it.
    struct Target {
        bool operator==(const Target&) const = default;

        std::string path;
        std::string component;
        std::string field;
        bool isSprite = false;
        int firstChannel = 0;
        int channelCount = 0;
    };

    struct Frames {
        /// `progress` runs from 0 to 1.
        const std::shared_ptr<Sprite>& At(float progress) const;

        std::size_t target = 0;
        std::vector<std::shared_ptr<Sprite>> sprites;
    };

    struct Keys {
        struct Key {
            float time;
            Vec4 value;
        };

        Vec4 At(float seconds, bool mustStep) const;

        std::size_t target = 0;
        PropertyTrack::Easing easing{};
        std::vector<Key> keys;
    };

    struct State {
        NameHash name;
        float length = 0;
        bool loops = false;
        std::vector<Frames> sprites;
        std::vector<Keys> properties;
    };

    struct Transition {
        const State* from = nullptr;
        const State* to = nullptr;
        std::optional<std::size_t> trigger;
        std::optional<std::size_t> integer;
        int equals = 0;
        bool atEnd = false;
    };

    /// On any thread. Raises a data Error that says what is wrong with the definition.
    AnimationController(std::string name, const Definition& definition);
    AnimationController(const AnimationController&) = delete;

    const State& FirstState() const { return mStates.front(); }
    const State* FindState(NameHash name) const;
    std::span<const Target> Targets() const { return mTargets; }
    std::span<const Transition> Transitions() const { return mTransitions; }
    std::span<const NameHash> Triggers() const { return mTriggers; }
    std::span<const NameHash> Integers() const { return mIntegers; }

private:
    void AddState(const AnimationState& state);
    Keys MakeKeys(const PropertyTrack& track);
    void AddTransition(const AnimationTransition& transition);

    std::vector<State> mStates;
    /// Sorted, with each name's place in mStates.
    std::vector<std::pair<NameHash, std::size_t>> mStatesByName;
    std::vector<Target> mTargets;
    std::vector<Transition> mTransitions;
    std::vector<NameHash> mTriggers;
    std::vector<NameHash> mIntegers;
};

}  // namespace engine
