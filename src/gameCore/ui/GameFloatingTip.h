#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Curve.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class Label;
class RectNode;
}  // namespace engine

namespace gamebase {
class IconImage;
}

namespace game {

/// One short text, with an optional icon, that rises along a curve and goes.
class GameFloatingTip : public engine::Component {
public:
    /// A queued request; icon 0 is none.
    struct ShowData {
        std::int32_t iconId = 0;
        std::string content;
    };

    /// Seconds.
    float showDuration = 3;
    /// The offset reached at the end.
    engine::Vec2 floatingRange{0, 200};
    /// The share of the offset over the share of the life time.
    engine::Curve floatingCurve = engine::Curve::Linear();

    void Show(std::int32_t iconId, std::string_view content);
    /// False once its time is over.
    bool UpdatePosition(float dt);

protected:
    void OnCreated() override;

private:
    engine::RectNode* RectT();

    engine::Ref<gamebase::IconImage> mIcon;
    engine::Ref<engine::Label> mText;
    engine::Ref<engine::RectNode> mRectT;
    float showTime = 0;
    float showDuration_R = 0;

    DAVO_FIELDS(GameFloatingTip, mIcon, mText, showDuration, floatingRange, floatingCurve);
};

}  // namespace game
