#include "gameCore/views/items/EmojiItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/views/items/ChatView.h"

namespace game {

DAVO_COMPONENT(EmojiItem, engine::Component);

void EmojiItem::OnCreated() {
    // The face's own label shows the tag, so the tag is written once, in the layout.
    if (const auto* label = GetNode().GetComponentInChildren<engine::Label>()) emojiStr = label->Text();
}

void EmojiItem::OnClick(const engine::PointerEvent& /*event*/) {
    if (!_chatDetailView) {
        GameUI* root = GameUI::Instance();
        _chatDetailView = root ? root->FindView<ChatView>(ChatView::kName) : nullptr;
    }
    if (_chatDetailView) _chatDetailView->InsertEmoji(*this);
}

}  // namespace game
