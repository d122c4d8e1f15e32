/*
 * Keeps the pointers that press and those that hover in two lists and shows the outcome as the
 * tint of one graphic. The setters and pointer handlers end in ShowState(), which works out the
 * tint afresh from the whole state.
 */
#include "engine/ui/Control.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"

namespace engine {

DAVO_COMPONENT(Control, RectComponent);

void Control::SetInteractable(bool interactable) {
    mIsInteractable = interactable;
    ShowState();
}

void Control::SetTarget(Graphic* target) {
    // The old target would otherwise keep the tint it had last, since nothing here touches it
    // again.
    if (Graphic* old = Target()) old->SetTint(kWhite);
    mTarget = Lasting(target);
    ShowState();
}

void Control::SetTints(const Tints& tints) {
    mTints = tints;
    ShowState();
}

void Control::OnPointerDown(const PointerEvent& event) {
    if (event.IsPrimary()) mPressing.push_back(event.pointer);
    ShowState();
}

void Control::OnPointerUp(const PointerEvent& event) {
    if (event.IsPrimary()) std::erase(mPressing, event.pointer);
    ShowState();
}

void Control::OnPointerEnter(PointerId pointer) {
    mHovering.push_back(pointer);
    ShowState();
}

void Control::OnPointerExit(PointerId pointer) {
    std::erase(mHovering, pointer);
    ShowState();
}

void Control::OnDisabled() {
    // An instance that goes back to its pool hears no more of its pointers.
    mPressing.clear();
    mHovering.clear();
    ShowState();
}

Color Control::CurrentTint() const {
    if (!mIsInteractable) return mTints.disabled;
    // The same pointer must be in both lists: a press that has slid off the control shows as
    // hovered.
    if (std::ranges::find_first_of(mPressing, mHovering) != mPressing.end()) return mTints.pressed;
    return mHovering.empty() && mPressing.empty() ? mTints.normal : mTints.hovered;
}

void Control::ShowState() {
    if (Graphic* target = Target()) target->SetTint(CurrentTint());
}

}  // namespace engine
