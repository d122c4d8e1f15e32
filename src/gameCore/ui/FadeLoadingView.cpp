/*
 * Turns a progress value into the opacity of one image through a curve built in the constructor.
 */
#include "gameCore/ui/FadeLoadingView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace game {

DAVO_COMPONENT(FadeLoadingView, LoadingView);

FadeLoadingView::FadeLoadingView() {
    // Flat at every key, so that each stretch eases in and out.
    curve.keys = {{0, 0}, {0.05F, 1}, {0.95F, 1}, {1, 0}};
}

void FadeLoadingView::SetProgress(std::int32_t v) {
    Prepare();
    constexpr float kPercent = 0.01F;
    // A value of 50 is looked up at 0.5, between the two keys of height 1, and gives full cover; 0
    // and 100 give none.
    const float opacity = curve.Evaluate(static_cast<float>(std::clamp(v, 0, kDone)) * kPercent);
    if (mImage) mImage->SetColor(mFadeColor.WithAlpha(opacity));
}

void FadeLoadingView::InitComponent() {
    mImage = GetNode().GetComponent<engine::Image>();
}

void FadeLoadingView::UpdateUIShow() {
    SetProgress(mShowProgressInfo.progressValue);
}

void FadeLoadingView::OnEnabled() {
    Prepare();
    // Starts clear, so that the colour left from an earlier use does not show before the next
    // progress value arrives.
    if (mImage) mImage->SetColor(mFadeColor.WithAlpha(0));
}

}  // namespace game
