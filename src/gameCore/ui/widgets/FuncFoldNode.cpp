/*
 * Toggles the animator's fold integer on a click, finding the animator on its own node if none is
 * set.
 */
#include "gameCore/ui/widgets/FuncFoldNode.h"

#include "engine/anim/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

namespace game {

DAVO_COMPONENT(FuncFoldNode, engine::Component);

namespace {

const engine::NameHash kFoldState("st");

}  // namespace

void FuncFoldNode::Flip(engine::Animator& animator) {
    // Any value other than 0 goes back to 0.
    animator.SetInteger(kFoldState, animator.GetInteger(kFoldState) == 0 ? 1 : 0);
}

void FuncFoldNode::OnFoldChangeClicked() {
    if (!mAnimator) mAnimator = GetNode().GetComponent<engine::Animator>();
    if (mAnimator) Flip(*mAnimator);
}

}  // namespace game
