/*
 * Moves one tip along its curve: Show fills it and sets its time back to zero, and repeated calls
 * of UpdatePosition carry it to the end and report when it is over.
 */
#include "gameCore/ui/GameFloatingTip.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectNode.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/IconImage.h"

namespace game {

DAVO_COMPONENT(GameFloatingTip, engine::Component);

namespace {

/// Room beside the text.
constexpr float kTextMargin = 12;

}  // namespace

void GameFloatingTip::OnCreated() {
    // Worked out once, at creation, so a later change of showDuration does not reach it. A
    // duration of 0 gives 0 here instead of a division by zero.
    showDuration_R = showDuration > 0 ? 1 / showDuration : 0;
}

engine::RectNode* GameFloatingTip::RectT() {
    if (!mRectT) mRectT = engine::RectNode::From(&GetNode());
    return mRectT.Get();
}

void GameFloatingTip::Show(std::int32_t iconId, std::string_view content) {
    if (mIcon) {
        mIcon->GetNode().SetShown(iconId != 0);
        if (iconId != 0) mIcon->SetIconId(iconId);
    }
    if (mText) mText->SetText(content);
    engine::RectNode* rect = RectT();
    // The text has to be set before it is measured. A preferred width of 100 makes the tip 112
    // wide.
    if (rect && mText) rect->SetWidth(mText->PreferredWidth() + kTextMargin);
    showTime = 0;
    if (rect) rect->SetAnchoredPosition({0, 0});
}

bool GameFloatingTip::UpdatePosition(float dt) {
    // With a duration of 3, a linear curve and a range of 200 upward, 1.5 seconds give t = 0.5 and
    // an offset of 100.
    const float t = std::clamp(showTime * showDuration_R, 0.0F, 1.0F);
    if (engine::RectNode* rect = RectT()) rect->SetAnchoredPosition(floatingRange * floatingCurve.Evaluate(t));
    // The position is set before the time advances, so the call that returns false has already
    // placed the tip at the end of its curve.
    if (showDuration > showTime) {
        showTime += dt;
        return true;
    }
    return false;
}

}  // namespace game
