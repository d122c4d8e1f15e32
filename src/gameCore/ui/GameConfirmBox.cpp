/*
 * Shows and hides one box and keeps the manager on the parent node in step with it.
 */
#include "gameCore/ui/GameConfirmBox.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameCore/ui/GameConfirmBoxManager.h"

namespace game {

DAVO_COMPONENT(GameConfirmBox, engine::Component);

GameConfirmBoxManager* GameConfirmBox::Manager() {
    // Looked up on the direct parent at first use and then kept; while none is found, each call
    // looks again.
    if (!manager) {
        const engine::Node* parent = GetNode().Parent();
        manager = parent ? parent->GetComponent<GameConfirmBoxManager>() : nullptr;
    }
    return manager.Get();
}

bool GameConfirmBox::IsShown() const {
    return GetNode().IsShown();
}

void GameConfirmBox::Open() {
    GetNode().SetShown(true);
    if (GameConfirmBoxManager* boxes = Manager()) boxes->GetNode().SetShown(true);
}

void GameConfirmBox::Close() {
    GetNode().SetShown(false);
    // The box is hidden before the manager counts the shown ones, so it does not count itself.
    // OnClosed runs in between, so a box opened there keeps the manager up.
    OnClosed();
    if (GameConfirmBoxManager* boxes = Manager()) boxes->TryDeactive();
}

}  // namespace game
