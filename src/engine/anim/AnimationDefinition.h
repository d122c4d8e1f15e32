#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"

namespace engine {

/// Pictures that are shown in turn, spread evenly over the state's length. A gap in the list clears the sprite.
struct SpriteTrack {
    /// Below the animator's node; empty for that node itself. Its first component with a "sprite" field is driven.
    std::string path;
    std::vector<std::shared_ptr<Sprite>> frames;

    DAVO_FIELDS(SpriteTrack, path, frames)
};

/// A number, flag, vector or colour that changes over time.
struct PropertyTrack {
    /// How it gets from one key to the next. Flags and integers always step.
    enum class Easing { Linear, Smooth, Step };
    BOOST_DESCRIBE_NESTED_ENUM(Easing, Linear, Smooth, Step)

    struct Key {
        /// In seconds.
        float time = 0;
        /// One to four numbers, as many in each key. Channels beyond them keep their values.
        std::vector<float> value;

        DAVO_FIELDS(Key, time, value)
    };

    /// Below the animator's node; empty for that node itself.
    std::string path;
    /// A registered class name. When it is empty the field is the node's own: "position", "scale", "rotation" (degrees
    /// about z), "shown", or a rectangle's "anchoredPosition" and "sizeDelta".
    std::string component;
    /// A suffix names the channel at which the values begin: "position.y", "color.a".
    std::string field;
    Easing easing = Easing::Linear;
    /// In order of time.
    std::vector<Key> keys;

    DAVO_FIELDS(PropertyTrack, path, component, field, easing, keys)
};

/// A named clip. What it does not drive stays as the state before left it.
struct AnimationState {
    std::string name;
    /// In seconds. A state of length 0 is a pose, which has ended one frame after it began.
    float length = 0;
    bool loops = false;
    std::vector<SpriteTrack> sprites;
    std::vector<PropertyTrack> properties;

    DAVO_FIELDS(AnimationState, name, length, loops, sprites, properties)
};

/// A change of state that the animator makes by itself once all the conditions that are given hold.
struct AnimationTransition {
    /// Empty for any state. Such a transition does not restart the state that it leads to.
    std::string from;
    std::string to;

    /// This trigger is set. The transition uses it up.
    std::string trigger;
    /// This integer parameter has the value `equals`.
    std::string integer;
    int equals = 0;
    /// The clip has been played to its end.
    bool atEnd = false;

    DAVO_FIELDS(AnimationTransition, from, to, trigger, integer, equals, atEnd)
};

/// An animation controller as content writes it. Its parameters are those that the transitions name.
struct AnimationDefinition {
    /// An animator begins in the first.
    std::vector<AnimationState> states;
    /// The first that applies is taken.
    std::vector<AnimationTransition> transitions;

    DAVO_FIELDS(AnimationDefinition, states, transitions)
};

}  // namespace engine
