/*
 * Turns a class and sex pair into an animation name and plays it by hash on an Animator found
 * among the node's children.
 */
#include "gameCore/views/login/LoginRoleViewAvatar.h"

#include "engine/anim/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

namespace game {

DAVO_COMPONENT(LoginRoleViewAvatar, engine::Component);

std::string_view LoginRoleViewAvatar::AnimName(std::int32_t prof, std::uint8_t sex) {
    // A pair out of range falls back to the first entry, so class 4 or sex 2 plays "none".
    if (prof < 0 || prof >= static_cast<std::int32_t>(kProfs) || sex >= kSexes) return avatarAnimsName[0][0];
    return avatarAnimsName[sex][static_cast<std::size_t>(prof)];
}

void LoginRoleViewAvatar::SetShow(std::int32_t prof, std::uint8_t sex) {
    if (prof == this->prof && sex == this->sex) return;
    this->prof = prof;
    this->sex = sex;
    RefreshAnim();
}

void LoginRoleViewAvatar::SetShowNone() {
    // Only the class is reset; the sex is kept, as class 0 is "none" for both.
    prof = 0;
    RefreshAnim();
}

void LoginRoleViewAvatar::RefreshAnim() {
    if (!mAnimator) mAnimator = GetNode().GetComponentInChildren<engine::Animator>();
    if (mAnimator) mAnimator->Play(engine::NameHash(AnimName(prof, sex)));
}

void LoginRoleViewAvatar::OnCreated() {
    mAnimator = GetNode().GetComponentInChildren<engine::Animator>();
}

}  // namespace game
