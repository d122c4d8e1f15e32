/*
 * Keeps a number within a range and mirrors it in the anchors of a handle and a fill. PlaceOf
 * turns pointer positions into normalised places, OnDrag turns those into values, and the setters
 * for value, range and whole numbers end in Store, which constrains, shows and then announces.
 * Showing comes before announcing, so listeners meet the new picture.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

void SetAnchorsAlong(RectNode& node, int axis, float min, float max) {
    RectNode::Layout layout = node.GetLayout();
    layout.anchorMin[axis] = min;
    layout.anchorMax[axis] = max;
    node.SetLayout(layout);
}

}  // namespace

DAVO_COMPONENT(Slider, Control);

float Slider::Value() const {
    return Constrain(mValue);
}

void Slider::SetValue(float value, Notice notice) {
    Store(value, Value(), notice);
}

// An empty or reversed range gives 0, which avoids a division by zero.
float Slider::NormalizedValue() const {
    return mMaximum > mMinimum ? Clamp01((Value() - mMinimum) / (mMaximum - mMinimum)) : 0;
}

// The old value is read before the limits change, because Value() constrains to the current ones.
// With 8 in 0 to 10, a new maximum of 5 stores 5 and raises it; read afterwards, the previous
// value would already be 5 and nothing would be raised.
void Slider::SetRange(float minimum, float maximum, Notice notice) {
    const float previous = Value();
    mMinimum = minimum;
    mMaximum = maximum;
    Store(previous, previous, notice);
}

void Slider::SetWholeNumbers(bool whole, Notice notice) {
    const float previous = Value();
    mHasWholeNumbers = whole;
    Store(previous, previous, notice);
}

void Slider::SetVertical(bool vertical) {
    mIsVertical = vertical;
    ShowValue();
}

void Slider::SetFill(RectNode* fill) {
    mFill = Lasting(fill);
    ShowValue();
}

void Slider::SetHandle(RectNode* handle) {
    mHandle = Lasting(handle);
    OnFieldsChanged();
}

void Slider::OnFieldsChanged() {
    Control::OnFieldsChanged();
    ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    const auto place = PlaceOf(event.position);
    if (!Accepts(event) || !place) return;

    const bool isOnHandle = mHandle && LocalToScreen(*mHandle, mHandle->GetRect()).Contains(event.position);
    // Keeps the handle from jumping under the pointer: grabbed at 0.53 while the value stands at
    // 0.5, the grip is 0.03, and a drag to 0.73 gives 0.7. A press beside the handle has no grip
    // and moves the value there at once.
    mGrip = isOnHandle ? *place - NormalizedValue() : 0;
    if (!isOnHandle) OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const auto place = PlaceOf(event.position);
    if (Accepts(event) && place) SetValue(std::lerp(mMinimum, mMaximum, Clamp01(*place - mGrip)));
}

Graphic* Slider::DefaultTarget() const {
    return mHandle ? mHandle->GetComponent<Graphic>() : nullptr;
}

void Slider::OnEnabled() {
    Control::OnEnabled();
    ShowValue();
}

float Slider::Constrain(float value) const {
    if (mHasWholeNumbers) value = std::round(value);
    // In this order NaN and a range that is upside down both give the minimum.
    return std::max(mMinimum, std::min(value, mMaximum));
}

void Slider::Store(float value, float previous, Notice notice) {
    mValue = Constrain(value);
    ShowValue();
    if (mValue != previous && notice == Notice::Raise) onValueChanged.Raise(mValue);
}

std::optional<float> Slider::PlaceOf(Vec2 screenPoint) const {
    const RectNode* moved = mHandle ? mHandle.Get() : mFill.Get();
    const RectNode* track = moved ? RectNode::From(moved->Parent()) : &GetRectNode();
    const auto point = track ? ScreenToLocal(*track, screenPoint) : std::nullopt;
    // Written as a negation so that a NaN size is refused along with zero and negative ones,
    // before the division below.
    if (!point || !(track->Size()[Axis()] > 0)) return std::nullopt;
    return (*point - track->GetRect().Min())[Axis()] / track->Size()[Axis()];
}

void Slider::ShowValue() {
    const float reached = NormalizedValue();
    if (mHandle) SetAnchorsAlong(*mHandle, Axis(), reached, reached);
    if (!mFill) return;
    if (auto* image = mFill->GetComponent<Image>(); image && image->GetMode() == Image::Mode::Filled) {
        image->SetFillAmount(reached);
    } else {
        SetAnchorsAlong(*mFill, Axis(), 0, reached);
    }
}

}  // namespace engine
