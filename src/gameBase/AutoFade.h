#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace gamebase {

/// Lets a scene object that stands between the camera and the player fade to a lower opacity while it blocks the view,
/// and come back afterwards. AutoFadeCamera drives it; it drives the opacity of its renderer's own material.
class AutoFade : public engine::Component {
public:
    static constexpr std::string_view OpacityPropName = "_Opacity";
    /// Looked up when the material cannot fade by itself.
    static constexpr std::string_view DefaultFadeShader = "Custom/Diffuse-Alpha-Fade";

    /// Finds the renderer and the shader to fade with. Without a renderer the component stays inert.
    void InitFadeShader();

    /// Sets the opacity, 0 to 1, on the material.
    void ChangeOpacity(float a);
    /// Sets the fade clock: 2 × fadeDuration has just started, fadeDuration is fully faded, 0 is back at full opacity.
    void SetFadeTime(float ft);
    float FadeTime() const { return mFadeTime; }
    void FadeIn() { SetFadeTime(fadeDuration * 2); }
    void FadeOut() { SetFadeTime(0); }
    /// Tells it that it still blocks the view in this frame.
    void StayFrame() { mStayFrame = true; }
    /// Advances the fade by one frame. True once it is back at full opacity.
    bool UpdateFade();

    /// The material that it fades, or null.
    const std::shared_ptr<engine::Material>& GetMaterial() const { return mMat; }

    /// Seconds from full opacity to the faded level, and back.
    float fadeDuration = 1;
    /// A shader that draws with "_Opacity"; without one the material's own, or the default fade shader.
    std::shared_ptr<engine::Shader> fadeShader;
    /// The opacity at the deepest point.
    float fadeLevel = 0.2F;

protected:
    void OnCreated() override { InitFadeShader(); }

private:
    std::shared_ptr<engine::Material> mMat;
    std::shared_ptr<engine::Shader> mMatShader;
    float mFadeTime = 0;
    bool mStayFrame = false;

    DAVO_FIELDS(AutoFade, fadeDuration, fadeShader, fadeLevel);
};

}  // namespace gamebase
