/*
 * Polls the bound key each frame and raises the click of the button on the same node when it goes
 * down.
 */
#include "gameCore/ui/ShortcutButton.h"

#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/PlayerController.h"

namespace game {

DAVO_COMPONENT(ShortcutButton, engine::Component);

bool ShortcutButton::IsKeyDown() const {
    const engine::Input* input = engine::Input::TryInstance();
    return bingKey != engine::Key::None && input && input->WentDown(bingKey);
}

void ShortcutButton::OnUpdate() {
    if (!IsKeyDown()) return;
    const GameUI* root = GameUI::Instance();
    // While the player is typing the key belongs to the text, and the press is dropped rather than
    // kept for later.
    if (root && root->playerController && root->playerController->IsTyping()) return;
    if (auto* button = GetNode().GetComponent<engine::Button>()) button->onClick.Raise();
}

}  // namespace game
