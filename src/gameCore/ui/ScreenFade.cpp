/*
 * Fades an image by moving its alpha a step each frame, while a timer of the same length reports
 * the end. OnUpdate only moves the alpha, at the speed that the latest fade call set; the
 * callback, and the hiding after a fade out, come from CallAfter.
 */
#include "gameCore/ui/ScreenFade.h"

#include "engine/base/Clock.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "engine/ui/Image.h"

namespace game {

DAVO_COMPONENT(ScreenFade, engine::Component);

void ScreenFade::FadeIn(float timelen, engine::Callback<void()> callback) {
    mFadeMode = FadeMode::fadeIn;
    const float duration = Duration(timelen);
    // Alpha per second: a fade of 0.5 seconds has speed 2, so a frame of 0.02 seconds adds 0.04.
    mFadeSpeed = 1 / duration;
    GetNode().SetShown(true);
    if (callback) engine::CallAfter(duration, Bind(this, [callback] { callback(); }));
}

bool ScreenFade::FadeOut(float timelen, engine::Callback<void()> callback) {
    // The mode stays fadeIn after the image has become opaque, so a fade out can start during the
    // rise or long after it.
    if (mFadeMode != FadeMode::fadeIn) return false;
    mFadeMode = FadeMode::fadeOut;
    const float duration = Duration(timelen);
    mFadeSpeed = 1 / duration;
    engine::CallAfter(duration, Bind(this, [this, callback] {
                          callback();
                          GetNode().SetShown(false);
                      }));
    return true;
}

float ScreenFade::Alpha() const {
    return mImage ? mImage->GetColor().a : 0;
}

void ScreenFade::OnCreated() {
    if (!mImage) mImage = GetNode().GetComponent<engine::Image>();
    if (mImage) mImage->SetColor(mFadeColor.WithAlpha(0));
}

void ScreenFade::OnUpdate() {
    const float step = mFadeSpeed * engine::Clock::DeltaTime();
    if (mFadeMode == FadeMode::fadeIn) {
        SetAlpha(Alpha() + step);
    } else if (mFadeMode == FadeMode::fadeOut) {
        SetAlpha(Alpha() - step);
        if (Alpha() <= 0) mFadeMode = FadeMode::fadeNo;
    }
}

void ScreenFade::SetAlpha(float alpha) {
    if (!mImage) return;
    const float clamped = std::clamp(alpha, 0.0F, 1.0F);
    // Spares the image a write in each frame that the finished fade in rests at 1.
    if (clamped == mImage->GetColor().a) return;
    mImage->SetColor(mFadeColor.WithAlpha(clamped));
}

}  // namespace game
