/*
 * Shows, hides or toggles the panel's node; the node's own shown flag is the only state, and a
 * pointer press reaching this component hides it.
 */
#include "gameCore/views/items/EmojiSelectView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

namespace game {

DAVO_COMPONENT(EmojiSelectView, gamebase::TouchIntercept);

void EmojiSelectView::Show() {
    GetNode().SetShown(true);
}

void EmojiSelectView::Hide() {
    GetNode().SetShown(false);
}

void EmojiSelectView::ShowOrHide() {
    GetNode().SetShown(!GetNode().IsShown());
}

void EmojiSelectView::OnPointerDown(const engine::PointerEvent& /*event*/) {
    Hide();
}

}  // namespace game
