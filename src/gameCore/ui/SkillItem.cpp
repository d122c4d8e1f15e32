/*
 * Runs one skill button: it shows the skill's icon and cooldown and turns presses, drags and taps
 * into casts. SetSkillData chooses the records that the handlers consult. Press starts the aiming
 * display for an aimed skill, OnDrag steers it, and OnEndDrag or Tap ends it and passes the result
 * through Cast to the player controller. The long-press state ties the handlers together: once
 * OnUpdated has triggered it, the end of the drag or the tap that follows casts nothing.
 */
#include "gameCore/ui/SkillItem.h"

#include "engine/base/Clock.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectNode.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectComponent.h"
#include "gameBase/UIKit/IconImage.h"
#include "gameConfigs/SkillShow.h"
#include "gameConfigs/SkillTmpl.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/ui/PlayerController.h"
#include "gameCore/ui/SkillJoyStick.h"
#include "gameCore/ui/SkillPanel.h"
#include "gameCore/world/GameScene.h"
#include "gameCore/world/SkillCastParam.h"
#include "gameCore/world/SkillCastSelectShow.h"

namespace game {

DAVO_COMPONENT(SkillItem, engine::Component);

namespace {

using data::config::SkillShow;
using data::config::SkillTmpl;

// The world's aiming display, made on first use; without its template aimed skills cast nothing.

void StartAiming(const SkillTmpl& skill) {
    if (SkillCastSelectShow* aim = SkillCastSelectShow::Instance()) aim->StartShow(skill);
}

void UpdateAiming(engine::Vec2 aim) {
    if (SkillCastSelectShow* show = SkillCastSelectShow::Instance()) show->UpdateOpration(aim);
}

bool EndAiming(SkillCastParam& param) {
    SkillCastSelectShow* aim = SkillCastSelectShow::Instance();
    if (aim) return aim->EndShow(param);
    // Without a display the caller gets an empty parameter and false, which it takes as no cast.
    param = SkillCastParam::Empty;
    return false;
}

bool IsAimed(std::int32_t kind) {
    return kind == SkillItem::kSkillSelectTargetTypePosition || kind == SkillItem::kSkillSelectTargetTypeDirection;
}

}  // namespace

void SkillItem::OnCreated() {
    mRectT = engine::RectNode::From(&GetNode());
    if (!mIconImage) mIconImage = GetNode().GetComponent<gamebase::IconImage>();
    playerController = GetNode().GetComponentInParents<PlayerController>();
    mPanel = GetNode().GetComponentInParents<SkillPanel>();
}

std::int32_t SkillItem::skillId() const {
    return mSkillData ? mSkillData->dwID : 0;
}

bool SkillItem::IsUsable() const {
    // Only a show record that says passive rules a skill out; a skill without a show record still
    // counts as usable.
    return mSkillData && !(mSkillShow && mSkillShow->UseType == kSkillUseTyePassive);
}

std::int32_t SkillItem::TargetKind() const {
    return mSkillTmpl ? mSkillTmpl->skillTarget : -1;
}

bool SkillItem::ToLocal(engine::Vec2 screenPoint, engine::Vec2& local) const {
    if (!mRectT) return false;
    const auto point = engine::ScreenToLocal(*mRectT, screenPoint);
    if (!point) return false;
    local = *point;
    return true;
}

void SkillItem::SetSkillData(std::int32_t skillId, bool isBaseNormalAttackSkill) {
    // An id of zero or less and a skill that the role does not have end the same way: the slot is
    // cleared and hidden.
    const nolt::tagSkillMsgInfo* skill = skillId > 0 ? DataCache::Instance().GetRoleSkill(skillId) : nullptr;
    std::int32_t iconId = 0;
    if (!skill) {
        mIsAutoFightSkill = false;
        mSkillTmpl = nullptr;
        mSkillShow = nullptr;
        mSkillData.reset();
        cd = engine::Vec2(0);
        GetNode().SetShown(false);
    } else {
        mSkillData = *skill;
        cd = DataCache::Instance().GetRoleSkillCoolDown(skillId);
        const auto tmplKey = SkillTmpl::Key(skill->dwID, skill->nLevel);
        const auto showKey = SkillShow::Key(skill->dwID);
        mSkillTmpl = tmplKey ? SkillTmpl::Find(*tmplKey) : nullptr;
        mSkillShow = showKey ? SkillShow::Find(*showKey) : nullptr;
        iconId = mSkillTmpl ? mSkillTmpl->icon : 0;
        mIsAutoFightSkill = false;
        // Only an active skill with target rule 0 and the normal target kind can carry the
        // auto-fight flag, and then only if the caller marks it as the base attack. The flag is
        // what lets Press start the long-press check.
        if (mSkillShow && mSkillShow->UseType == kSkillUseTyeActive && mSkillTmpl && mSkillTmpl->targetRule == 0 &&
            mSkillTmpl->skillTarget == kSkillSelectTargetTypeNormal) {
            mIsAutoFightSkill = isBaseNormalAttackSkill;
        } else if (mSkillShow && mSkillShow->UseType == kSkillUseTyeSwitch && !skill->bAutoUse) {
            iconId += kSwitchOffIconOffset;
        }
        GetNode().SetShown(true);
    }
    if (mIconImage) mIconImage->SetIconId(iconId);
}

void SkillItem::ResetFixedBindingSkillData(bool isBaseNormalAttackSkill) {
    SetSkillData(fixedBindingSkillDataId, isBaseNormalAttackSkill);
}

bool SkillItem::IsInCancelArea(engine::Vec2 p) const {
    // Compares squares, which spares the root, and the rim itself cancels: with a radius of 100
    // the point (60, 80) gives 10000 >= 10000. The point is in the button's own space, so the
    // distance is from its origin.
    return glm::dot(p, p) >= cancelArearadius * cancelArearadius;
}

void SkillItem::OnUpdated() {
    // The second part of the cooldown is the moment it ends on the real-time clock, and the first
    // turns seconds left into a fill: with 0.1 there, 3 seconds left fill 0.3. The cleared value
    // (0, 0) leaves nothing remaining.
    const double remaining = static_cast<double>(cd.y) - engine::Clock::RealTime();
    if (remaining > 0) {
        if (coolDownShow) {
            coolDownShow->GetNode().SetShown(true);
            coolDownShow->SetFillAmount(static_cast<float>(remaining) * cd.x);
        }
        mIsCoolDown = false;
    } else {
        if (coolDownShow) coolDownShow->GetNode().SetShown(false);
        // True means that the cooldown is over and the skill may be cast.
        mIsCoolDown = true;
    }

    // Leaving the inchecking state makes this fire once per press, however long the finger stays
    // down.
    if (CheckingLongPressST == CheckingLongPressStatus::inchecking &&
        engine::Clock::GameTime() - timePressStarted > kLongPressSeconds) {
        CheckingLongPressST = CheckingLongPressStatus::longPressTriggered;
        CPlayerEntity* player = GameScene::CurrentPlayer();
        if (mSkillData && player) player->StartAutoFight();
    }
}

void SkillItem::Press() {
    // Every press sets the state anew, which also lifts the block that an earlier long press put
    // on Tap and OnEndDrag.
    CheckingLongPressST = mIsAutoFightSkill ? CheckingLongPressStatus::inchecking : CheckingLongPressStatus::none;
    timePressStarted = engine::Clock::GameTime();
    CPlayerEntity* player = GameScene::CurrentPlayer();
    if (!player || !IsUsable() || !mSkillTmpl) return;
    const std::int32_t kind = TargetKind();
    if (kind == kSkillSelectTargetTypeNormal) {
        // The press only adjusts the target; the cast itself waits for Tap.
        player->TryAdjustSkillTarget(*mSkillTmpl);
    } else if (IsAimed(kind)) {
        // Its stick spreads over the neighbouring buttons, so it is drawn after them.
        GetNode().MoveToLast();
        StartAiming(*mSkillTmpl);
    }
}

void SkillItem::OnPointerDown(const engine::PointerEvent& /*event*/) {
    Press();
}

void SkillItem::OnPointerUp(const engine::PointerEvent& /*event*/) {
    // A release before the time is up stops the check; a long press that has already triggered
    // keeps its state, so the following click is still ignored.
    if (CheckingLongPressST == CheckingLongPressStatus::inchecking)
        CheckingLongPressST = CheckingLongPressStatus::Finish;
}

void SkillItem::OnDrag(const engine::PointerEvent& event) {
    // Moving the finger gives up the long press, so a drag does not turn into auto fight.
    if (CheckingLongPressST == CheckingLongPressStatus::inchecking) CheckingLongPressST = CheckingLongPressStatus::none;
    if (!IsUsable()) return;
    engine::Vec2 p;
    if (!ToLocal(event.position, p)) return;
    if (mPanel) {
        if (IsInCancelArea(p)) {
            mPanel->ShowCancelArea(GetNode().WorldPosition());
        } else {
            mPanel->HideCancelArea();
        }
    }
    const std::int32_t kind = TargetKind();
    if (!IsAimed(kind) || !mJoyStick) return;
    const engine::Vec2 aim =
        kind == kSkillSelectTargetTypePosition ? mJoyStick->ShowPosition(p) : mJoyStick->ShowDiretion(p);
    UpdateAiming(aim);
}

void SkillItem::OnEndDrag(const engine::PointerEvent& event) {
    if (CheckingLongPressST == CheckingLongPressStatus::longPressTriggered) return;
    if (mPanel) mPanel->HideCancelArea();
    if (mJoyStick) mJoyStick->Hide();
    if (!IsUsable() || !IsAimed(TargetKind())) return;
    SkillCastParam param;
    // Aiming ends before the release point is looked at, so the display is closed even when the
    // cast is then cancelled or the point cannot be converted.
    const bool ok = EndAiming(param);
    engine::Vec2 p;
    if (!ToLocal(event.position, p)) return;
    if (ok && !IsInCancelArea(p) && mIsCoolDown) Cast(param);
}

void SkillItem::OnClick(const engine::PointerEvent& /*event*/) {
    Tap();
}

void SkillItem::Tap() {
    if (CheckingLongPressST == CheckingLongPressStatus::longPressTriggered) return;
    if (mPanel) mPanel->HideCancelArea();
    if (!IsUsable() || !mSkillTmpl) return;
    if (mSkillShow && mSkillShow->UseType == kSkillUseTyeSwitch) {
        // The icon follows when the server's answer has changed the role's skill.
        const nolt::tagSkillMsgInfo* skill = DataCache::Instance().GetRoleSkill(mSkillData->dwID);
        // The cached skill is asked first, since the slot's own record may be older; the request
        // then carries the opposite of the present setting.
        const bool autoUse = skill ? skill->bAutoUse : mSkillData->bAutoUse;
        NetManager::Send(
            nolt::NET_C2S_skill_auto_use{.dwHeroId = 0, .dwSkillId = mSkillTmpl->id, .bAutoUse = !autoUse});
        return;
    }
    const std::int32_t kind = TargetKind();
    if (kind > kSkillSelectTargetTypeNull || kind < 0) return;
    if (!IsAimed(kind)) {
        if (mIsCoolDown) Cast(SkillCastParam::Empty);
        return;
    }
    SkillCastParam param;
    // EndAiming stands first so that it runs during the cooldown too; with the operands swapped, a
    // tap on a cooling skill would leave the aiming display open.
    if (EndAiming(param) && mIsCoolDown) Cast(param);
}

void SkillItem::PressAndTap() {
    // Press has to come first: it clears an old long-press state and starts the aiming that Tap
    // ends.
    Press();
    Tap();
}

void SkillItem::Cast(const SkillCastParam& param) {
    if (playerController) playerController->SetCastSkill(mSkillTmpl, param);
}

}  // namespace game
