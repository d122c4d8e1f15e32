/*
 * Answers the player's questions about the joystick and keyboard focus, and holds a single pending
 * cast between the skill button that sets it and the state that takes it. It also drives the skill
 * panel in the late update. A missing joystick or panel is tolerated: the direction is then zero
 * and the panel's step is skipped.
 */
#include "gameCore/ui/PlayerController.h"

#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/InputField.h"
#include "gameCore/ui/PlayerMoveJoyStick.h"
#include "gameCore/ui/SkillPanel.h"
#include "gameCore/ui/SpellBar.h"
#include "gameCore/world/CDirectionHelper.h"

namespace game {

DAVO_COMPONENT(PlayerController, engine::Component);

bool PlayerController::IsControlMoving() const {
    return moveJoyStick && moveJoyStick->rockerDircetion() != engine::Vec2(0);
}

engine::Vec2 PlayerController::GetControlMoveDirection(bool& jog) const {
    if (!moveJoyStick) {
        jog = false;
        return engine::Vec2(0);
    }
    // Set even when the direction is zero, so jog alone does not mean that the player moves.
    jog = moveJoyStick->rockerInArea();
    return moveJoyStick->rockerDircetion();
}

CDirection PlayerController::GetControlMoveDirection2D(bool& jog) const {
    return CDirectionHelper::ConvertValue(GetControlMoveDirection(jog));
}

void PlayerController::SetCastSkill(const data::config::SkillTmpl* st, const SkillCastParam& param) {
    castSkill = st;
    castSkillParam = param;
}

bool PlayerController::GetCastSkill(const data::config::SkillTmpl*& st, SkillCastParam& param) {
    st = castSkill;
    param = castSkill ? castSkillParam : SkillCastParam::Empty;
    if (!castSkill) return false;
    // Taking the cast clears it, so a second call before the next SetCastSkill returns false and a
    // cast is not repeated.
    castSkill = nullptr;
    castSkillParam = SkillCastParam::Empty;
    return true;
}

void PlayerController::OnLateUpdate() {
    if (skillsPanel) skillsPanel->OnUpdated();
}

bool PlayerController::IsTyping() const {
    const engine::Input* input = engine::Input::TryInstance();
    const engine::Node* focused = input ? input->Focused() : nullptr;
    // A field that keeps the focus inside a hidden panel does not count as typing.
    if (!focused || !focused->IsShownInTree()) return false;
    const auto* field = focused->GetComponent<engine::InputField>();
    return field && field->IsEditing();
}

}  // namespace game
