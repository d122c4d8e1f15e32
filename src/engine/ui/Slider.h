#pragma once

#include "engine/ui/Control.h"

namespace engine {

/// A number within a range, shown by a fill and a handle, both optional. Not interactable and without a handle it is a
/// progress bar. The minimum lies at the left, or at the bottom.
class Slider : public Control, public DragHandler {
public:
    float Value() const;
    /// Kept within the range, and rounded when it moves in whole numbers.
    void SetValue(float value, Notice notice = Notice::Raise);
    /// From 0 at the minimum to 1 at the maximum.
    float NormalizedValue() const;

    float Minimum() const { return mMinimum; }
    float Maximum() const { return mMaximum; }
    void SetRange(float minimum, float maximum, Notice notice = Notice::Raise);
    bool HasWholeNumbers() const { return mHasWholeNumbers; }
    void SetWholeNumbers(bool whole, Notice notice = Notice::Raise);

    void SetVertical(bool vertical);
    /// It is stretched over the reached part of its parent; if it has a filled Image, that is filled instead.
    void SetFill(RectNode* fill);
    /// It travels over its parent, and is what the control tints.
    void SetHandle(RectNode* handle);

    void OnFieldsChanged() override;
    void OnPointerDown(const PointerEvent& event) override;
    bool TakesDrag(const PointerEvent& event) const override { return Accepts(event); }
    bool DragsAtOnce() const override { return true; }
    void OnDrag(const PointerEvent& event) override;

    Event<float> onValueChanged;

private:
    Graphic* DefaultTarget() const override;
    void OnEnabled() override;

    int Axis() const { return mIsVertical ? 1 : 0; }
    float Constrain(float value) const;
    void Store(float value, float previous, Notice notice);
    /// The normalised value that lies under a screen point, not clamped.
    std::optional<float> PlaceOf(Vec2 screenPoint) const;
    void ShowValue();

    float mValue = 0;
    float mMinimum = 0;
    float mMaximum = 1;
    bool mHasWholeNumbers = false;
    bool mIsVertical = false;
    Ref<RectNode> mFill;
    Ref<RectNode> mHandle;

    /// How far from its middle the handle was grabbed, as a normalised value.
    float mGrip = 0;

    DAVO_FIELDS(Slider, mValue, mMinimum, mMaximum, mHasWholeNumbers, mIsVertical, mFill, mHandle, onValueChanged);
};

}  // namespace engine
