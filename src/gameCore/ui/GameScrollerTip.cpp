/*
 * Announcements wait in a queue and scroll one at a time; a countdown, set from the text's width
 * when it starts, decides when the next may follow.
 */
#include "gameCore/ui/GameScrollerTip.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectNode.h"
#include "engine/ui/Label.h"

namespace game {

DAVO_COMPONENT(GameScrollerTip, engine::Component);

void GameScrollerTip::OnCreated() {
    if (const engine::RectNode* band = engine::RectNode::From(&GetNode())) mWidth = band->GetLayout().sizeDelta.x;
}

void GameScrollerTip::Show(std::string_view str) {
    GetNode().SetShown(true);
    tipQue.emplace_back(str);
}

void GameScrollerTip::UpdateByGameUI(float dt) {
    if (showNextWait > 0) {
        if (mText) {
            engine::RectNode& text = mText->GetRectNode();
            text.SetAnchoredPosition(text.AnchoredPosition() - engine::Vec2(scrollSpeed * dt, 0));
        }
        showNextWait -= dt;
        return;
    }
    if (tipQue.empty()) {
        GetNode().SetShown(false);
        showNextWait = 0;
        return;
    }
    const std::string next = std::move(tipQue.front());
    tipQue.pop_front();
    if (!mText || scrollSpeed <= 0) return;
    mText->SetText(next);
    const float width = mText->PreferredWidth();
    engine::RectNode& text = mText->GetRectNode();
    text.SetWidth(width);
    text.SetAnchoredPosition({0, 0});
    // The text has to cross its own width plus the band's: at speed 100, a text 300 wide in a band
    // 500 wide takes 8 seconds, and the next one waits that long.
    showNextWait = (width + mWidth) / scrollSpeed;
}

}  // namespace game
