/*
 * Moves content behind a viewport by drag, wheel, momentum and spring, each axis on its own. The
 * content's position is itself the state: TrackOf reads it afresh, the handlers work out a new
 * scrolled distance, and ScrollTo writes it back. During a drag OnUpdate only gathers the speed in
 * mVelocity; after the release Coast runs on with it and brings overshoot back. Report then
 * updates the indicators and raises the event if the normalized position has changed.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Clock.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Toolkit.h"

namespace engine {
namespace {

// Rates are per second.
constexpr float kFriction = 2.5F;
constexpr float kSpringRate = 14;
constexpr float kVelocityFollowRate = 20;
// Below this speed coasting stops, and the spring may come to rest.
constexpr float kSlowestSpeed = 8;
/// The spring ends this near to its rest.
constexpr float kSettled = 0.2F;
/// How much of the pointer's movement the content follows just past an end.
constexpr float kGive = 0.55F;
// As a share of the range that the indicator's anchors span, so that it stays visible beside very
// long content.
constexpr float kShortestIndicator = 0.1F;

/// How far the content gives when it is pulled that far past an end: never a whole viewport.
float Stretch(float pull, float view) {
    // In a view of 200, a pull of 100 gives 100 * 0.55 * 200 / (200 + 55), about 43. However long
    // the pull, the result stays below 200.
    return pull * kGive * view / (view + std::abs(pull) * kGive);
}

// The inverse of Stretch: in a view of 200, 43 leads back to about 100. The floor of 1 keeps the
// divisor above 0 when the stretch reaches the whole view.
float PullFor(float stretch, float view) {
    return stretch * view / (kGive * std::max(view - std::abs(stretch), 1.0F));
}

}  // namespace

DAVO_COMPONENT(ScrollView, RectComponent);

float ScrollView::Track::Clamp(float offset) const {
    // Without slack there is no range to clamp to, only one resting place, which the pivot picks.
    return Slack() > 0 ? std::clamp(offset, 0.0F, Slack()) : Slack() * pivot;
}

float ScrollView::Track::Overshoot() const {
    // Rounding leaves a remainder, which grows with the content.
    const float noise = 0.01F + content * 1e-6F;
    // Positive past the far end, negative before the start.
    const float overshoot = scrolled - Clamp(scrolled);
    return std::abs(overshoot) > noise ? overshoot : 0;
}

float ScrollView::Track::Normalized() const {
    constexpr float kLeastSlack = 0.01F;
    // Clamp plus Overshoot is the scrolled distance without the rounding noise at the ends. It
    // goes below 0 or above 1 while the content is pulled past an end.
    return Slack() > kLeastSlack ? (Clamp(scrolled) + Overshoot()) / Slack() : 0;
}

void ScrollView::SetAxes(bool horizontal, bool vertical) {
    mScrollsHorizontally = horizontal;
    mScrollsVertically = vertical;
}

void ScrollView::SetIndicators(RectNode* horizontal, RectNode* vertical) {
    mHorizontalIndicator = Lasting(horizontal);
    mVerticalIndicator = Lasting(vertical);
}

Vec2 ScrollView::NormalizedPosition() const {
    return {TrackOf(0).Normalized(), TrackOf(1).Normalized()};
}

void ScrollView::SetNormalizedPosition(Vec2 position, Notice notice) {
    mVelocity = Vec2(0);
    for (const int axis : {0, 1}) {
        const Track track = TrackOf(axis);
        // Without slack, Clamp ignores the requested position and returns the resting place.
        if (track.Slack() > 0 || Scrolls(axis)) ScrollTo(axis, track.Clamp(Clamp01(position[axis]) * track.Slack()));
    }
    Report(notice);
}

bool ScrollView::TakesDrag(const PointerEvent& event) const {
    if (!event.IsPrimary() || !Viewport()) return false;
    const Vec2 way = glm::abs(event.position - event.pressPosition);
    const int axis = way.x > way.y ? 0 : 1;
    if (Scrolls(axis)) return true;

    // The drag runs mainly along an axis that does not scroll here. It is still taken for the
    // other axis, unless the nearest view outside scrolls along the main one.
    const Node* parent = GetNode().Parent();
    const auto* outer = parent ? parent->GetComponentInParents<ScrollView>() : nullptr;
    return Scrolls(1 - axis) && !(outer && outer->Scrolls(axis));
}

void ScrollView::OnGrab(const PointerEvent& event) {
    if (event.IsPrimary()) mVelocity = Vec2(0);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // The newest finger takes over.
    mDragging = event.pointer;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (mDragging != event.pointer || !Viewport()) return;
    // Both points are converted through the viewport as it is now, so the distance is in its units
    // even when it is scaled or turned.
    const auto from = ScreenToLocal(*Viewport(), event.position - event.delta);
    const auto to = ScreenToLocal(*Viewport(), event.position);
    if (!from || !to) return;

    for (const int axis : {0, 1}) {
        if (Scrolls(axis)) Pull(axis, (*from - *to)[axis]);
    }
    Report();
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    // An older finger that lifts must not end the drag of the newer one.
    if (mDragging != event.pointer) return;
    mDragging.reset();
    mDragged = Vec2(0);
    if (event.isCancelled || !mHasInertia) mVelocity = Vec2(0);
}

void ScrollView::OnWheel(const WheelTurn& turn) {
    // Most wheels only turn up and down, so a view that only moves sideways follows that.
    const Vec2 notches = mScrollsVertically ? turn.notches : Vec2(turn.notches.x - turn.notches.y, 0);
    mVelocity = Vec2(0);
    for (const int axis : {0, 1}) {
        const Track track = TrackOf(axis);
        // Clamped, so the wheel does not go past an end even with elastic edges.
        if (Scrolls(axis)) ScrollTo(axis, track.Clamp(track.scrolled + notches[axis] * mWheelStep));
    }
    Report();
}

void ScrollView::OnEnabled() {
    if (auto* toolkit = Toolkit::TryInstance()) toolkit->OnLaidOut().Add(Bind(Lasting(this), &ScrollView::OnLaidOut));
}

void ScrollView::OnDisabled() {
    if (auto* toolkit = Toolkit::TryInstance()) toolkit->OnLaidOut().Remove(this);
    mDragging.reset();
    mDragged = mVelocity = Vec2(0);
}

void ScrollView::OnUpdate() {
    const float seconds = Clock::DeltaTime();
    if (seconds <= 0) return;
    if (mDragging) {
        const float follow = std::min(seconds * kVelocityFollowRate, 1.0F);
        // mDragged holds the movement since the last frame and is emptied here. At 0.01 seconds a
        // frame the speed moves 0.2 of the way to the newest value, so one uneven frame does not
        // decide it, and a finger that rests before lifting lets it die down.
        mVelocity = glm::mix(mVelocity, std::exchange(mDragged, Vec2(0)) / seconds, follow);
        return;
    }

    FollowResize();
    for (const int axis : {0, 1}) {
        if (Scrolls(axis)) Coast(axis, seconds);
    }
    Report();
}

void ScrollView::OnLaidOut() {
    FollowResize();
    Report();
}

void ScrollView::FollowResize() {
    for (const int axis : {0, 1}) {
        // Content that has shrunk is put right at once; only what the player has pulled springs back.
        const Track track = TrackOf(axis);
        // The slack is noted during a drag as well, so an overshoot from a resize seen then is
        // left to the spring.
        const bool isResized = std::exchange(mKnownSlack[axis], track.Slack()) != track.Slack();
        if (isResized && Scrolls(axis) && !mDragging) ScrollTo(axis, track.scrolled - track.Overshoot());
    }
}

ScrollView::Track ScrollView::TrackOf(int axis) const {
    const RectNode* viewport = Viewport();
    if (!viewport) return {};
    const float scale = mContent->LocalScale()[axis];
    const float contentMin = mContent->LocalPosition()[axis] + mContent->GetRect().Min()[axis] * scale;
    // The scrolled distance is how far the content's lower edge lies before the viewport's, so on
    // y it is 0 at the bottom.
    return {.view = viewport->Size()[axis],
            .content = mContent->Size()[axis] * scale,
            .scrolled = viewport->GetRect().Min()[axis] - contentMin,
            .pivot = mContent->GetLayout().pivot[axis]};
}

void ScrollView::ScrollTo(int axis, float scrolled) {
    // Each new position builds on the present one, so a value that is not finite would never leave
    // it again.
    if (!Viewport() || !std::isfinite(scrolled)) return;
    Vec2 position = mContent->AnchoredPosition();
    // Only the difference is applied, since the anchored position has another origin. Scrolling
    // further moves the content the opposite way.
    position[axis] -= scrolled - TrackOf(axis).scrolled;
    mContent->SetAnchoredPosition(position);
}

void ScrollView::Pull(int axis, float distance) {
    const Track track = TrackOf(axis);
    // The movement is added to the pull behind the present overshoot, not to the overshoot itself,
    // so dragging out and back ends where it began. In a view of 200, an overshoot of 43 stands
    // for a pull of 100; 50 more makes 150, which shows as about 58.
    const float wanted = track.Clamp(track.scrolled) + PullFor(track.Overshoot(), track.view) + distance;
    float scrolled = track.Clamp(wanted);
    if (mEdges == Edges::Elastic) scrolled += Stretch(wanted - scrolled, track.view);
    ScrollTo(axis, scrolled);
    // Counts what the content moved, not the finger, so that the release goes on at the speed that
    // was seen.
    mDragged[axis] += scrolled - track.scrolled;
}

void ScrollView::Coast(int axis, float seconds) {
    const Track track = TrackOf(axis);
    float& velocity = mVelocity[axis];

    if (const float overshoot = track.Overshoot(); overshoot != 0) {
        // A critically damped spring, solved exactly so that a long frame cannot unsettle it.
        const float decay = std::exp(-kSpringRate * seconds);
        // With rate r, the overshoot after t seconds is (x + (v + r * x) * t) * exp(-r * t); drive
        // is the part that grows with t.
        const float drive = (velocity + kSpringRate * overshoot) * seconds;
        float left = (overshoot + drive) * decay;
        velocity = (velocity - kSpringRate * drive) * decay;
        // A product of 0 or less means that the end was reached or crossed in this frame, so the
        // content stops there instead of swinging on.
        const bool hasArrived =
            left * overshoot <= 0 || (std::abs(left) < kSettled && std::abs(velocity) < kSlowestSpeed);
        if (hasArrived || mEdges == Edges::Clamped) left = velocity = 0;
        ScrollTo(axis, track.Clamp(track.scrolled) + left);
        return;
    }

    velocity *= std::exp(-kFriction * seconds);
    // Negated so that a speed that is not a number ends here too.
    if (!(std::abs(velocity) >= kSlowestSpeed)) {
        velocity = 0;
        return;
    }
    const float wanted = track.scrolled + velocity * seconds;
    const float reached = track.Clamp(wanted);
    if (mEdges == Edges::Clamped && reached != wanted) velocity = 0;
    // Elastic content may run past the end and keeps its speed, which the spring takes over in the
    // next frame.
    ScrollTo(axis, mEdges == Edges::Elastic ? reached + Stretch(wanted - reached, track.view) : reached);
}

void ScrollView::ShowIndicator(int axis, RectNode* indicator) const {
    if (!indicator) return;
    const Track track = TrackOf(axis);
    indicator->SetShown(track.Slack() >= 1);
    if (!indicator->IsShown()) return;

    // A view of 200 on content of 800 gives a length of 0.25, and half-way along the anchors are
    // 0.375 and 0.625. Overshoot shortens it.
    const float length = std::max((track.view - std::abs(track.Overshoot())) / track.content, kShortestIndicator);
    RectNode::Layout layout = indicator->GetLayout();
    layout.anchorMin[axis] = Clamp01(track.Normalized()) * (1 - length);
    layout.anchorMax[axis] = layout.anchorMin[axis] + length;
    indicator->SetLayout(layout);
}

void ScrollView::Report(Notice notice) {
    ShowIndicator(0, mHorizontalIndicator.Get());
    ShowIndicator(1, mVerticalIndicator.Get());
    const Vec2 position = NormalizedPosition();
    // A silent change is stored as well, so the next report does not raise the event for it.
    if (std::exchange(mReported, position) != position && notice == Notice::Raise) onValueChanged.Raise(position);
}

}  // namespace engine
