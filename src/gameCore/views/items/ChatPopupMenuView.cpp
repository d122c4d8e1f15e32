/*
 * Places the menu's panel at a screen point and keeps the sender's role id, which the send action
 * later hands to the ChatView among the parent nodes. The panel is placed before the menu appears,
 * and a press or the send action hides it again.
 */
#include "gameCore/views/items/ChatPopupMenuView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectNode.h"
#include "engine/ui/RectComponent.h"
#include "gameCore/views/items/ChatMsg.h"
#include "gameCore/views/items/ChatView.h"

namespace game {

DAVO_COMPONENT(ChatPopupMenuView, gamebase::TouchIntercept);

void ChatPopupMenuView::Show(const ChatMsg& m, engine::Vec2 sp) {
    if (!mRectT) mRectT = &GetRectNode();
    if (popupPanel) {
        // A point that cannot be converted into this node's space leaves the panel where it was.
        if (const auto local = engine::ScreenToLocal(*mRectT, sp)) popupPanel->SetAnchoredPosition(*local);
    }
    roleId = m.sender;
    Show();
}

void ChatPopupMenuView::Show() {
    GetNode().SetShown(true);
}

void ChatPopupMenuView::Hide() {
    GetNode().SetShown(false);
}

void ChatPopupMenuView::OnSendChatClicked() {
    // A line without a sender leaves id 0, so the choice then only closes the menu.
    if (roleId > 0) {
        if (auto* chat = GetNode().GetComponentInParents<ChatView>()) chat->SetChatTarget(roleId);
    }
    Hide();
}

void ChatPopupMenuView::OnPointerDown(const engine::PointerEvent& /*event*/) {
    Hide();
}

}  // namespace game
