#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class GroupOpacity;
class Label;
class RectNode;
}  // namespace engine

namespace game {

/// The shell's one-line tip: it shows a text for some seconds, fades out over its last half second, and hides. Its
/// label is the first below it; its node is as wide as the text.
class TippingView : public engine::Component {
public:
    /// The room that the tip leaves at both ends of its text, together.
    static constexpr float kPadding = 30;
    /// The tip's last seconds, in which it fades.
    static constexpr float kFadeTime = 0.5F;

    /// No text shows nothing. A new tip replaces the one that shows, and its time starts again.
    void Show(const std::optional<std::string>& content, float time);
    void SetText(std::string_view v);
    void SetAlpha(float alpha);

    float ShowTime() const { return mShowTime; }

private:
    void OnUpdate() override;

    /// Finds the label and the opacity, once.
    void InitComponent();

    engine::Ref<engine::Label> mText;
    engine::Ref<engine::GroupOpacity> mGroup;
    float mShowTime = 0;
    engine::Ref<engine::RectNode> mRectT;

    DAVO_FIELDS(TippingView, mText);
};

}  // namespace game
