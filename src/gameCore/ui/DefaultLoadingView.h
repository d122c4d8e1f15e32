#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/Sprite.h"
#include "gameCore/ui/LoadingView.h"

namespace engine {
class Image;
class Label;
class Slider;
}  // namespace engine

namespace game {

/// The full loading screen: a background picture, a progress bar with its percentage, and a tip. Its parts are the
/// descendants "progressBar" (a slider), "progressText" (a label), "background" (an image, whose picture is the one
/// named "default") and "tip" (a label), unless the template sets them.
class DefaultLoadingView : public LoadingView {
public:
    /// The bundle of a background other than "default" is this and its name, holding a picture of that name.
    static constexpr std::string_view kBackgroundBundlePrefix = "ui/bg/";

    /// 0 to 100.
    void SetProgress(std::int32_t v);
    /// "default" is the template's own picture, and none hides it. Another one is loaded from its bundle, and until
    /// it arrives the picture that shows stays.
    void SetBackGround(const std::string& name);
    void SetTip(const std::optional<std::string>& text);

protected:
    void InitComponent() override;
    void UpdateUIShow() override;

private:
    engine::Ref<engine::Slider> progressBar;
    engine::Ref<engine::Label> progressText;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Label> showTipText;
    std::shared_ptr<engine::Sprite> defaultSprite;
    std::string currentBackground{ProgressInfo::kDefaultBackground};
    std::int32_t currentProgressValue = 0;
    std::optional<std::string> currentTipStr;

    DAVO_FIELDS(DefaultLoadingView, progressBar, progressText, background, showTipText);
};

}  // namespace game
