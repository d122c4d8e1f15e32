#pragma once

#include "engine/base/Event.h"
#include "engine/input/Handlers.h"
#include "engine/ui/RectComponent.h"

namespace engine {

/// Moves a content rectangle behind a viewport, by dragging, by the wheel and by inertia. The viewport is the content's
/// parent, and usually has a Mask. Content that is smaller than the viewport rests where its pivot says.
class ScrollView : public RectComponent, public DragHandler, public WheelHandler {
public:
    enum class Edges {
        Clamped,
        /// The content can be pulled past its ends, and springs back.
        Elastic,
    };
    BOOST_DESCRIBE_NESTED_ENUM(Edges, Clamped, Elastic)

    RectNode* Content() const { return mContent.Get(); }
    void SetContent(RectNode* content) { mContent = Lasting(content); }
    RectNode* Viewport() const { return mContent ? RectNode::From(mContent->Parent()) : nullptr; }

    bool ScrollsHorizontally() const { return mScrollsHorizontally; }
    bool ScrollsVertically() const { return mScrollsVertically; }
    void SetAxes(bool horizontal, bool vertical);
    void SetEdges(Edges edges) { mEdges = edges; }
    void SetInertia(bool inertia) { mHasInertia = inertia; }
    /// Each is stretched over the part of its parent that stands for what is in view, and hidden when all is.
    void SetIndicators(RectNode* horizontal, RectNode* vertical);

    /// From 0 when the content's left or bottom end is in view to 1 at the other end, and beyond while it is pulled
    /// past them. 0 along an axis on which all of it fits.
    Vec2 NormalizedPosition() const;
    /// Clamped to the ends. It stops the inertia.
    void SetNormalizedPosition(Vec2 position, Notice notice = Notice::Raise);
    void ScrollToTop() { SetNormalizedPosition({NormalizedPosition().x, 1}); }

    bool TakesDrag(const PointerEvent& event) const override;
    void OnGrab(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const WheelTurn& turn) override;

    /// The normalised position has changed. If that is because the content was moved or either rectangle resized from
    /// outside, it is raised in the layout phase of that frame.
    Event<Vec2> onValueChanged;

private:
    /// The content against the viewport along one axis, in the viewport's units.
    struct Track {
        /// How far `scrolled` may go; at most 0 when the content fits.
        float Slack() const { return content - view; }
        float Clamp(float offset) const;
        /// How far the content is past an end: negative past the left or bottom one.
        float Overshoot() const;
        float Normalized() const;

        float view = 0;
        float content = 0;
        /// From the content's left or bottom edge to the viewport's.
        float scrolled = 0;
        float pivot = 0;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;
    void OnLaidOut();

    bool Scrolls(int axis) const { return axis == 0 ? mScrollsHorizontally : mScrollsVertically; }
    Track TrackOf(int axis) const;
    void FollowResize();
    void ScrollTo(int axis, float scrolled);
    void Pull(int axis, float distance);
    void Coast(int axis, float seconds);
    void ShowIndicator(int axis, RectNode* indicator) const;
    void Report(Notice notice = Notice::Raise);

    Ref<RectNode> mContent;
    bool mScrollsHorizontally = true;
    bool mScrollsVertically = true;
    Edges mEdges = Edges::Elastic;
    bool mHasInertia = true;
    /// In the viewport's units per notch.
    float mWheelStep = 60;
    Ref<RectNode> mHorizontalIndicator;
    Ref<RectNode> mVerticalIndicator;

    std::optional<PointerId> mDragging;
    /// Since the last update.
    Vec2 mDragged{0};
    Vec2 mVelocity{0};
    Vec2 mKnownSlack{0};
    Vec2 mReported{0};

    DAVO_FIELDS(ScrollView, mContent, mScrollsHorizontally, mScrollsVertically, mEdges, mHasInertia, mWheelStep,
                mHorizontalIndicator, mVerticalIndicator, onValueChanged);
};

}  // namespace engine
