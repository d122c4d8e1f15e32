/*
 * Switches a toggle and, in a group, the others that it replaces. SetOn gathers them, writes every
 * state and mark, and only then raises the events, so the first listener already sees the group
 * settled.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {

DAVO_COMPONENT(ToggleGroup, Component);
DAVO_COMPONENT(Toggle, Control);

void Toggle::SetOn(bool on, Notice notice) {
    if (on == mIsOn) return;
    // Gathered while the old states still stand. This toggle is off here when it is being switched
    // on, so it is not among the rivals and is added just once, at the end.
    std::vector<Toggle*> changed = on ? RivalsThatAreOn() : std::vector<Toggle*>();
    changed.push_back(this);

    for (Toggle* toggle : changed) {
        toggle->mIsOn = on && toggle == this;
        toggle->ShowMark();
    }
    if (notice == Notice::Silent) return;
    for (Toggle* toggle : changed) toggle->onValueChanged.Raise(toggle->mIsOn);
}

void Toggle::SetMark(Node* mark) {
    mMark = Lasting(mark);
    ShowMark();
}

void Toggle::OnFieldsChanged() {
    Control::OnFieldsChanged();
    ShowMark();
}

void Toggle::OnClick(const PointerEvent& event) {
    const ToggleGroup* group = Group();
    const bool mustStayOn = mIsOn && group && !group->AllowsNone();
    if (Accepts(event) && !mustStayOn) SetOn(!mIsOn);
}

void Toggle::OnEnabled() {
    Control::OnEnabled();
    ShowMark();
}

const ToggleGroup* Toggle::Group() const {
    const auto* group = GetNode().GetComponentInParents<ToggleGroup>();
    return group && group->IsEnabled() ? group : nullptr;
}

std::vector<Toggle*> Toggle::RivalsThatAreOn() const {
    std::vector<Toggle*> rivals;
    if (const ToggleGroup* group = Group()) {
        group->GetNode().GetComponentsInChildren(rivals);
        // A toggle below a nested group has another nearest group, or none if that one is
        // disabled, and is left alone.
        std::erase_if(rivals, [group](const Toggle* toggle) { return !toggle->mIsOn || toggle->Group() != group; });
    }
    return rivals;
}

void Toggle::ShowMark() {
    if (mMark) mMark->SetShown(mIsOn);
}

}  // namespace engine
