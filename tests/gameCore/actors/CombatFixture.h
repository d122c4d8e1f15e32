#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gameCore/actors/PlayerFixture.h"
#include "gameCore/support/QuietWorldUI.h"
#include "gameCore/support/ShownTips.h"

namespace game::test {

/// The interface as casting sees it: skill buttons that leave a cast, the joystick and the target panel.
class CombatUI final : public ::test::QuietWorldUI {
public:
    CDirection GetControlMoveDirection2D(bool& jog) const override {
        jog = false;
        return direction;
    }
    bool IsControlMoving() const override { return direction != CDirection::None; }

    bool GetCastSkill(const data::config::SkillTmpl*& st, SkillCastParam& param) override {
        st = castSkill;
        param = castParam;
        castSkill = nullptr;
        castParam = SkillCastParam::Empty;
        return st != nullptr;
    }
    void SetTargetPanel(CEntity* target) override { panelShown.push_back(target ? target->uid : 0); }

    /// A skill button was released.
    void Press(const data::config::SkillTmpl& st, const SkillCastParam& param = SkillCastParam::Empty) {
        castSkill = &st;
        castParam = param;
    }

    const data::config::SkillTmpl* castSkill = nullptr;
    SkillCastParam castParam;
    CDirection direction = CDirection::None;
    /// The unit ids that the panel showed, 0 for none.
    std::vector<std::int32_t> panelShown;
};

/// The player's map with creatures and roles around it, the monster and skill tables that they need, and the tips
/// that the player would see.
class CombatFixture : public PlayerFixture {
protected:
    // Monster templates.
    static constexpr std::int32_t kWolf = 10;
    static constexpr std::int32_t kBoar = 11;
    static constexpr std::int32_t kSmith = 20;
    static constexpr std::int32_t kChest = 21;
    static constexpr std::int32_t kCub = 30;  // a pet
    static constexpr std::int32_t kOre = 40;

    CombatFixture();
    ~CombatFixture() override;

    CEntity& AddCreature(std::int32_t uid, std::int32_t tmpl, engine::Vec2 at, std::int32_t host = 0);
    CEntity& AddRole(std::int32_t uid, engine::Vec2 at);

    /// The tips shown since the last call.
    std::vector<std::string> TakeTips();
    /// Lets real time pass, in whole frames of the stepped clock.
    void Wait(double seconds);

    std::shared_ptr<CombatUI> combatUI = std::make_shared<CombatUI>();
    CombatUI& ui = *combatUI;

private:
    ::test::ShownTips mTips;
};

}  // namespace game::test
