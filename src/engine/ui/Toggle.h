#pragma once

#include "engine/ui/Control.h"

namespace engine {

/// Of the toggles below its node at most one is on. A toggle belongs to the nearest group above it.
class ToggleGroup : public Component {
public:
    /// Whether a click may switch off the one that is on. Code always may.
    bool AllowsNone() const { return mAllowsNone; }
    void SetAllowsNone(bool allows) { mAllowsNone = allows; }

private:
    bool mAllowsNone = false;

    DAVO_FIELDS(ToggleGroup, mAllowsNone);
};

/// A switch that a click turns on and off.
class Toggle : public Control {
public:
    bool IsOn() const { return mIsOn; }
    /// In a group, all toggles have their new state before the first is announced, and this one is announced last.
    void SetOn(bool on, Notice notice = Notice::Raise);

    /// The node that shows while it is on.
    void SetMark(Node* mark);

    void OnFieldsChanged() override;
    void OnClick(const PointerEvent& event) override;

    Event<bool> onValueChanged;

private:
    void OnEnabled() override;

    const ToggleGroup* Group() const;
    std::vector<Toggle*> RivalsThatAreOn() const;
    void ShowMark();

    bool mIsOn = false;
    Ref<Node> mMark;

    DAVO_FIELDS(Toggle, mIsOn, mMark, onValueChanged);
};

}  // namespace engine
