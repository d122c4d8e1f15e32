#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Service.h"

namespace engine {

class Animator;

/// Moves the active animators on, once a frame. Without it they stand still.
class AnimationRunner : public Service<AnimationRunner> {
public:
    AnimationRunner();

private:
    friend class Animator;

    void Add(Animator& animator);
    void Run();

    std::vector<Ref<Animator>> mAnimators;
};

}  // namespace engine
