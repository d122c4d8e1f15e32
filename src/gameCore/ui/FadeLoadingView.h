#pragma once

#include "engine/base/Color.h"
#include "engine/base/Curve.h"
#include "gameCore/ui/LoadingView.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

/// A loading view that is a full-screen colour whose opacity follows the progress: it covers the screen over the
/// first 5 percent, stays while the work is done underneath, and clears from 95 percent on. It sits on the node with
/// the image.
class FadeLoadingView : public LoadingView {
public:
    FadeLoadingView();

    /// 0 to 100.
    void SetProgress(std::int32_t v);
    void SetFadeColor(engine::Color color) { mFadeColor = color; }

protected:
    void InitComponent() override;
    void UpdateUIShow() override;
    void OnEnabled() override;

private:
    engine::Color mFadeColor = engine::kBlack;
    engine::Ref<engine::Image> mImage;
    engine::Curve curve;

    DAVO_FIELDS(FadeLoadingView, mFadeColor);
};

}  // namespace game
