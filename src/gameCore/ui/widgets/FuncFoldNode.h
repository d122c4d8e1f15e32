#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class Animator;
}

namespace game {

/// A switch that folds and unfolds a group of controls through its animator's integer "st".
class FuncFoldNode : public engine::Component {
public:
    void OnFoldChangeClicked();

    /// Flips "st" between 0 and 1.
    static void Flip(engine::Animator& animator);

private:
    engine::Ref<engine::Animator> mAnimator;

    DAVO_FIELDS(FuncFoldNode, mAnimator, OnFoldChangeClicked);
};

}  // namespace game
