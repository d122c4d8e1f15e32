#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/Math.h"
#include "engine/input/Handlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "gameCore/world/SkillCastParam.h"
#include "gameProtocal/skill/Skills.h"

namespace engine {
class Image;
class RectNode;
}  // namespace engine

namespace gamebase {
class IconImage;
}

namespace game::data::config {
struct SkillShow;
struct SkillTmpl;
}  // namespace game::data::config

namespace game {

class PlayerController;
class SkillJoyStick;
class SkillPanel;

/// One button of the skill bar. It shows its skill's icon and the sweep of its cooldown. A tap casts, a drag aims an
/// area or direction skill with the button's own stick while the world shows where it lands, a release far from the
/// button cancels, and a tap on a switch skill turns its automatic use on or off at the server. Holding the base
/// attack for more than two seconds starts the automatic fight. Casts are never sent from here: the button leaves
/// them with the player controller, from which the player takes them when its global cooldown allows.
class SkillItem : public engine::Component, public engine::PressHandler, public engine::DragHandler {
public:
    // The target kinds of skill templates.
    static constexpr std::int32_t kSkillSelectTargetTypeNormal = 0;
    static constexpr std::int32_t kSkillSelectTargetTypeSelf = 1;
    static constexpr std::int32_t kSkillSelectTargetTypePosition = 2;
    static constexpr std::int32_t kSkillSelectTargetTypeDirection = 3;
    static constexpr std::int32_t kSkillSelectTargetTypeNull = 4;

    // How a skill is used.
    static constexpr std::int32_t kSkillUseTyeActive = 1;
    static constexpr std::int32_t kSkillUseTyePassive = 2;
    static constexpr std::int32_t kSkillUseTyeSwitch = 3;

    /// The icon of a switch skill whose automatic use is off is the skill's icon plus this.
    static constexpr std::int32_t kSwitchOffIconOffset = 1000000;
    /// A press held longer than this, in seconds, starts the automatic fight.
    static constexpr double kLongPressSeconds = 2.0;

    enum class CheckingLongPressStatus : std::uint8_t { none = 0, inchecking = 1, longPressTriggered = 2, Finish = 3 };

    /// The learnt skill's id; 0 for an empty slot.
    std::int32_t skillId() const;
    bool isFixedBindingSkill() const { return fixedBindingSkillDataId > 0; }

    /// Shows the role's learnt skill of that id, or hides the button when the role has none.
    void SetSkillData(std::int32_t skillId, bool isBaseNormalAttackSkill);
    void ResetFixedBindingSkillData(bool isBaseNormalAttackSkill);
    /// x = 1 / the cooldown's length in seconds (0 for none), y = its end on the real-time clock.
    void SetCoolDown(engine::Vec2 cd) { this->cd = cd; }
    /// Whether a point of the button's own rectangle, from its pivot, lies on or beyond the cancel radius.
    bool IsInCancelArea(engine::Vec2 p) const;
    /// The cooldown sweep and the long-press check, once a frame.
    void OnUpdated();

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnClick(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

    /// A press and a tap at once, as a key bound to the button gives.
    void PressAndTap();

    const data::config::SkillTmpl* skillTmpl() const { return mSkillTmpl; }
    const data::config::SkillShow* skillShow() const { return mSkillShow; }
    /// The role's record of the shown skill as it was when shown; nothing for an empty slot.
    const std::optional<nolt::tagSkillMsgInfo>& skillData() const { return mSkillData; }
    engine::Vec2 coolDown() const { return cd; }
    bool isCoolDown() const { return mIsCoolDown; }
    bool isAutoFightSkill() const { return mIsAutoFightSkill; }
    CheckingLongPressStatus longPressStatus() const { return CheckingLongPressST; }

    /// The radius of the release area around the button, in its rectangle's units.
    float cancelArearadius = 256;
    /// The skill that this slot always shows; 0 or less for none.
    std::int32_t fixedBindingSkillDataId = 0;
    engine::Ref<SkillJoyStick> mJoyStick;
    /// Over the icon, filled by the share of the cooldown still to run.
    engine::Ref<engine::Image> coolDownShow;

protected:
    void OnCreated() override;

private:
    /// Whether the shown skill takes input: a learnt skill that is not passive.
    bool IsUsable() const;
    std::int32_t TargetKind() const;
    /// The button's own rectangle point under a screen point.
    bool ToLocal(engine::Vec2 screenPoint, engine::Vec2& local) const;
    void Press();
    void Tap();
    void Cast(const SkillCastParam& param);

    engine::Ref<gamebase::IconImage> mIconImage;
    engine::Ref<engine::RectNode> mRectT;
    engine::Ref<PlayerController> playerController;
    engine::Ref<SkillPanel> mPanel;

    const data::config::SkillTmpl* mSkillTmpl = nullptr;
    const data::config::SkillShow* mSkillShow = nullptr;
    /// A copy: the model replaces its records.
    std::optional<nolt::tagSkillMsgInfo> mSkillData;
    engine::Vec2 cd{1, 1};
    bool mIsAutoFightSkill = false;
    bool mIsCoolDown = true;
    double timePressStarted = 0;
    CheckingLongPressStatus CheckingLongPressST = CheckingLongPressStatus::none;

    DAVO_FIELDS(SkillItem, mJoyStick, coolDownShow, cancelArearadius, fixedBindingSkillDataId, mIconImage);
};

}  // namespace game
