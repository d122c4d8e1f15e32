/*
 * Passes a key press on to the skill button of the same node. The button is looked up once at
 * start, and each update asks the input whether the key went down.
 */
#include "gameCore/ui/SkillItemShortcut.h"

#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/PlayerController.h"
#include "gameCore/ui/SkillItem.h"

namespace game {

DAVO_COMPONENT(SkillItemShortcut, engine::Component);

namespace {

/// Keys typed into a text field are not shortcuts.
bool IsTyping() {
    const GameUI* root = GameUI::Instance();
    return root && root->playerController && root->playerController->IsTyping();
}

}  // namespace

void SkillItemShortcut::OnStart() {
    skillItem = GetNode().GetComponent<SkillItem>();
}

bool SkillItemShortcut::IsKeyDown() const {
    const engine::Input* input = engine::Input::TryInstance();
    return bingKey != engine::Key::None && input && input->WentDown(bingKey);
}

void SkillItemShortcut::OnUpdate() {
    // The typing check runs last, so the interface is asked only when the key has gone down.
    if (skillItem && IsKeyDown() && !IsTyping()) skillItem->PressAndTap();
}

}  // namespace game
