/*
 * Shows one tip at a time from a single countdown. Show sets the text, the remaining time and full
 * opacity; OnUpdate lowers the time and derives the opacity from it until the node hides.
 */
#include "gameCore/ui/TippingView.h"

#include "engine/base/Clock.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectNode.h"
#include "engine/ui/GroupOpacity.h"
#include "engine/ui/Label.h"

namespace game {

DAVO_COMPONENT(TippingView, engine::Component);

void TippingView::Show(const std::optional<std::string>& content, float time) {
    if (!content) return;
    SetText(*content);
    mShowTime = time;
    SetAlpha(1);
    GetNode().SetShown(true);
}

void TippingView::SetText(std::string_view v) {
    InitComponent();
    if (!mText) return;
    mText->SetText(v);
    // Measured after the new text is set: a text 100 wide makes the node 130 wide.
    if (mRectT) mRectT->SetWidth(mText->PreferredWidth() + kPadding);
}

void TippingView::SetAlpha(float alpha) {
    InitComponent();
    if (mGroup) mGroup->SetOpacity(alpha);
}

void TippingView::OnUpdate() {
    if (mShowTime < kFadeTime) {
        // With 0.25 seconds left the opacity is 0.5.
        SetAlpha(mShowTime / kFadeTime);
        // The exact comparison works because the subtraction below is clamped to zero.
        if (mShowTime == 0) GetNode().SetShown(false);
    } else {
        SetAlpha(1);
    }
    mShowTime = std::max(mShowTime - engine::Clock::DeltaTime(), 0.0F);
}

void TippingView::InitComponent() {
    if (!mText) mText = GetNode().GetComponentInChildren<engine::Label>(engine::Hidden::Include);
    if (!mRectT) mRectT = engine::RectNode::From(&GetNode());
    if (mGroup) return;
    mGroup = GetNode().GetComponent<engine::GroupOpacity>();
    if (!mGroup) mGroup = &GetNode().AddComponent<engine::GroupOpacity>();
}

}  // namespace game
