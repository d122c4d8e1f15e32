#pragma once

#include <boost/describe/enum.hpp>

#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

/// A full-screen colour over everything: it fades in, stays, and fades out again. It sits on a node with the image.
class ScreenFade : public engine::Component {
public:
    enum class FadeMode { fadeNo = 0, fadeIn = 1, fadeOut = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(FadeMode, fadeNo, fadeIn, fadeOut)

    /// The red, green and blue of the fade; it counts from the next step on.
    void SetFadeColor(engine::Color color) { mFadeColor = color; }
    /// Shows the colour, rising to opaque over `timelen` seconds (1 for none), and calls back once they are over.
    void FadeIn(float timelen, engine::Callback<void()> callback = nullptr);
    /// Only after FadeIn: the colour sinks to nothing over `timelen` seconds (1 for none), then the callback is
    /// called and the view hides. False, and nothing happens, without a fade in.
    bool FadeOut(float timelen, engine::Callback<void()> callback = nullptr);

    FadeMode Mode() const { return mFadeMode; }
    /// The image's opacity.
    float Alpha() const;

private:
    void OnCreated() override;
    void OnUpdate() override;

    void SetAlpha(float alpha);
    static float Duration(float timelen) { return timelen <= 0 ? 1 : timelen; }

    FadeMode mFadeMode = FadeMode::fadeNo;
    float mFadeSpeed = 1;
    engine::Ref<engine::Image> mImage;
    /// Transparent black until it is set.
    engine::Color mFadeColor = engine::kTransparent;

    DAVO_FIELDS(ScreenFade, mImage);
};

}  // namespace game
