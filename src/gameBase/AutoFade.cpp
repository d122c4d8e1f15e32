/*
 * Turns a clock that runs from twice the fade duration down to zero into an opacity that falls and
 * then rises again. UpdateFade moves the clock, SetFadeTime computes the opacity from it, and
 * ChangeOpacity writes that to the material, swapping shaders where needed.
 */
#include "gameBase/AutoFade.h"

#include <cmath>

#include "engine/base/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameBase/ShaderLookup.h"

namespace gamebase {
namespace {

const engine::NameHash kOpacity{AutoFade::OpacityPropName};

constexpr std::string_view kFadeShaderSource = R"(
uniform float _Opacity;

vec4 Shade() {
    return texture(mainTexture, uv) * color * _Opacity;
}
)";

}  // namespace

DAVO_COMPONENT(AutoFade, engine::Component);

void AutoFade::InitFadeShader() {
    auto* renderer = GetNode().GetComponent<engine::Renderer>();
    if (!renderer) return;
    mMat = renderer->OwnMaterial();
    mMatShader = mMat->GetShader();
    if (fadeShader) return;
    fadeShader = mMat->HasParameter(kOpacity) ? mMatShader : FindShader(DefaultFadeShader, kFadeShaderSource);
}

void AutoFade::ChangeOpacity(float a) {
    if (!mMat || !fadeShader) return;
    // The material's own shader can fade here, so no swap is needed, even at full opacity.
    if (fadeShader == mMatShader) return mMat->SetFloat(kOpacity, a);
    if (a >= 1) {
        if (mMat->GetShader() != mMatShader) mMat->SetShader(mMatShader);
        return;
    }
    if (mMat->GetShader() != fadeShader) mMat->SetShader(fadeShader);
    mMat->SetFloat(kOpacity, a);
}

// With a duration of 1 and a level of 0.2, the times 2, 1.5, 1 and 0 give the opacities 1, 0.6,
// 0.2 and 1.
void AutoFade::SetFadeTime(float ft) {
    mFadeTime = ft;
    if (!mMat || !fadeShader) return;
    float opacity = 1;
    if (mFadeTime > 0 && fadeDuration > 0) {
        opacity = fadeLevel + std::abs(mFadeTime - fadeDuration) / fadeDuration * (1 - fadeLevel);
    }
    ChangeOpacity(opacity);
}

// Unless StayFrame is called again before each update, the fade turns back: 1.7 of a duration of 1
// becomes 0.3, and both mean opacity 0.76, so nothing jumps.
bool AutoFade::UpdateFade() {
    if (mStayFrame) {
        mStayFrame = false;
        // Still in the way and fully faded: hold the look.
        if (mFadeTime < fadeDuration) return false;
    } else if (mFadeTime > fadeDuration) {
        // It stopped blocking halfway down, so it comes back from the opacity it has reached.
        mFadeTime = 2 * fadeDuration - mFadeTime;
    }
    SetFadeTime(mFadeTime - engine::Clock::DeltaTime());
    return mFadeTime <= 0;
}

}  // namespace gamebase
