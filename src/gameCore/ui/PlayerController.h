#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "gameCore/world/CDirection.h"
#include "gameCore/world/SkillCastParam.h"

namespace game::data::config {
struct SkillTmpl;
}

namespace game {

class PlayerMoveJoyStick;
class SkillPanel;
class SpellBar;

/// The hub between the HUD and the local player: the player's states ask it every frame which way the joystick
/// points, and take from it the one cast that a skill button left there.
class PlayerController : public engine::Component {
public:
    /// Whether the joystick points anywhere.
    bool IsControlMoving() const;
    /// The joystick's unit direction, or zero; jog is true while the drag stays inside the walk area.
    engine::Vec2 GetControlMoveDirection(bool& jog) const;
    /// The same as one of the eight directions, or None.
    CDirection GetControlMoveDirection2D(bool& jog) const;

    /// Leaves a cast for the player; an untaken one is replaced.
    void SetCastSkill(const data::config::SkillTmpl* st, const SkillCastParam& param);
    /// Takes the pending cast; false, null and Empty when there is none.
    bool GetCastSkill(const data::config::SkillTmpl*& st, SkillCastParam& param);

    /// Whether a text field below the interface has the keyboard.
    bool IsTyping() const;

    engine::Ref<PlayerMoveJoyStick> moveJoyStick;

    // The skill bar and the casting bar, which the player's states reach through the controller.

    engine::Ref<SkillPanel> skillsPanel;
    engine::Ref<SpellBar> spellBar;

private:
    /// After all updates of the frame: the skill buttons' cooldowns and long presses.
    void OnLateUpdate() override;

    const data::config::SkillTmpl* castSkill = nullptr;
    SkillCastParam castSkillParam;

    DAVO_FIELDS(PlayerController, moveJoyStick, skillsPanel, spellBar);
};

}  // namespace game
