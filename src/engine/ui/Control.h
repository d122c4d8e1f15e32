#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/input/Handlers.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// The base of the widgets that the player works with a finger or the left mouse button. It shows its state by tinting
/// one graphic. A subclass that overrides a hook or a handler of this class calls it too.
class Control : public RectComponent, public PressHandler, public HoverHandler {
public:
    struct Tints {
        Color normal;
        Color hovered{0.92F, 0.92F, 0.92F, 1};
        Color pressed{0.72F, 0.72F, 0.72F, 1};
        Color disabled{0.55F, 0.55F, 0.55F, 0.7F};

        DAVO_FIELDS(Tints, normal, hovered, pressed, disabled);
    };

    /// Off, it ignores the pointer, but still keeps it from what lies below.
    bool IsInteractable() const { return mIsInteractable; }
    void SetInteractable(bool interactable);

    /// The graphic that is tinted; without one, that of its own node.
    void SetTarget(Graphic* target);
    void SetTints(const Tints& tints);

    void OnFieldsChanged() override { ShowState(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(PointerId pointer) override;
    void OnPointerExit(PointerId pointer) override;

protected:
    /// Whether the event is one that works the control.
    bool Accepts(const PointerEvent& event) const { return mIsInteractable && event.IsPrimary(); }
    virtual Graphic* DefaultTarget() const { return GetNode().GetComponent<Graphic>(); }

    void OnEnabled() override { ShowState(); }
    void OnDisabled() override;

private:
    Graphic* Target() const { return mTarget ? mTarget.Get() : DefaultTarget(); }
    Color CurrentTint() const;
    void ShowState();

    bool mIsInteractable = true;
    Ref<Graphic> mTarget;
    Tints mTints;

    std::vector<PointerId> mPressing;
    std::vector<PointerId> mHovering;

    DAVO_FIELDS(Control, mIsInteractable, mTarget, mTints);
};

}  // namespace engine
