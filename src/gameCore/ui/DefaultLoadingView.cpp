/*
 * Puts the progress record of the base class on screen through three setters, which also work when
 * called directly. Each setter calls Prepare first and compares the request with the last value it
 * accepted, so repeated updates with the same data do not touch the widgets again. The parts found
 * in InitComponent may be absent, and a setter skips the ones it lacks. Only the background can
 * finish later, in the callback of a bundle load.
 */
#include "gameCore/ui/DefaultLoadingView.h"

#include "engine/assets/AssetRequest.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "gameBase/ABManager.h"
#include "gameCore/ui/ViewParts.h"
#include "sulo.CoreModule/Format.h"

namespace game {

DAVO_COMPONENT(DefaultLoadingView, LoadingView);

void DefaultLoadingView::SetProgress(std::int32_t v) {
    Prepare();
    // Clamping comes before the comparison, so 130 after 100 counts as no change. A value of 45
    // gives the text "45%" and the bar 0.45.
    v = std::clamp(v, 0, kDone);
    if (v == currentProgressValue) return;
    if (progressText) progressText->SetText(sulo::Format("{0}%", v));
    constexpr float kPercent = 0.01F;
    if (progressBar) progressBar->SetValue(static_cast<float>(v) * kPercent);
    currentProgressValue = v;
}

void DefaultLoadingView::SetBackGround(const std::string& name) {
    Prepare();
    if (!background || name == currentBackground) return;
    // Recorded before the load starts, because the callback compares its own name with this one to
    // learn whether it is still wanted.
    currentBackground = name;
    engine::Node& node = background->GetNode();
    if (name.empty()) {
        node.SetShown(false);
        return;
    }
    // Needed after an empty name, which hid the node.
    node.SetShown(true);
    if (name == ProgressInfo::kDefaultBackground) {
        background->SetSprite(defaultSprite);
        return;
    }
    gamebase::ABManager::Instance().Load(
        std::string(kBackgroundBundlePrefix) + name, name, gamebase::ABLoadType::Sprite,
        Bind(this, [this, name](const engine::AssetRequest* request, const std::any& /*param*/) {
            // A picture that comes after another was asked for is too late.
            if (!request || !background || currentBackground != name) return;
            if (auto picture = request->Get<engine::Sprite>()) background->SetSprite(std::move(picture));
        }));
}

void DefaultLoadingView::SetTip(const std::optional<std::string>& text) {
    Prepare();
    // No tip and an empty tip both show as empty text but compare as different, so going from one
    // to the other sets the label once more.
    if (text == currentTipStr) return;
    if (showTipText) showTipText->SetText(text.value_or(""));
    currentTipStr = text;
}

void DefaultLoadingView::InitComponent() {
    engine::Node& root = GetNode();
    FindPart(root, "progressBar", progressBar);
    FindPart(root, "progressText", progressText);
    FindPart(root, "background", background);
    FindPart(root, "tip", showTipText);
    // Must be read before any other picture is set, since this is the copy that "default" brings
    // back later.
    if (background) defaultSprite = background->GetSprite();
}

void DefaultLoadingView::UpdateUIShow() {
    SetProgress(mShowProgressInfo.progressValue);
    SetBackGround(mShowProgressInfo.background);
    SetTip(mShowProgressInfo.tipsInfo);
}

}  // namespace game
