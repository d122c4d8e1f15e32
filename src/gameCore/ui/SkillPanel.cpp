/*
 * Finds the skill buttons below its node and decides which skill each one shows. Creation collects
 * them and registers for the model's skill events; the start fills them for the first time, and
 * later events refill the bar or reach one button by its skill id. The position in mSkillItems is
 * the slot number: slot 0 takes the first learnt skill unless it is fixed, the others read the
 * player's settings.
 */
#include "gameCore/ui/SkillPanel.h"

#include <span>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectNode.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/PlayerSetting.h"
#include "gameCore/ui/SkillItem.h"

namespace game {

DAVO_COMPONENT(SkillPanel, engine::Component);

namespace {

// What the bar asks of the role's model.

/// The ids of the role's learnt skills in the server's order; nothing before the list came.
std::optional<std::vector<std::int32_t>> LearntSkills() {
    const std::vector<nolt::tagSkillMsgInfo>* list = DataCache::Instance().PlayerRoleSkillList();
    if (!list) return std::nullopt;
    std::vector<std::int32_t> ids;
    ids.reserve(list->size());
    for (const auto& skill : *list) ids.push_back(skill.dwID);
    return ids;
}

}  // namespace

void SkillPanel::OnCreated() {
    std::vector<SkillItem*> found;
    GetNode().GetComponentsInChildren(found, engine::Hidden::Skip);
    mSkillItems.assign(found.begin(), found.end());
    // Registered by pointer, so OnDestroyed has to take it back before this object goes.
    DataCache::Instance().AddSkillListener(this);
}

void SkillPanel::OnStart() {
    // The buttons have taken their parts by now.
    RefreshUI();
}

void SkillPanel::OnDestroyed() {
    DataCache::Instance().RemoveSkillListener(this);
}

void SkillPanel::RefreshUI() {
    if (mSkillItems.empty()) return;
    const auto learnt = LearntSkills();
    if (learnt && !learnt->empty()) {
        SkillItem* base = mSkillItems.front().Get();
        if (base && base->isFixedBindingSkill()) {
            base->ResetFixedBindingSkillData(false);
        } else if (base) {
            base->SetSkillData(learnt->front(), true);
        }
    }

    // Before the list has come the span is empty, and the settings are still asked. It only views
    // `learnt`, which has to outlive the call.
    const std::span<const std::int32_t> learntIds =
        learnt ? std::span<const std::int32_t>(*learnt) : std::span<const std::int32_t>();
    const auto& config = PlayerSetting::Instance().GetSkillConfig(learntIds);
    // Entry 0 of the settings is not the bar's: slot 0 is the base attack.
    std::size_t entry = 1;
    // Only a slot that takes a setting moves `entry` on. With the entries {0, 11, 12} and slot 2
    // fixed, slot 1 shows 11 and slot 3 shows 12.
    for (std::size_t slot = 1; slot < mSkillItems.size() && entry < config.size(); ++slot) {
        SkillItem* item = mSkillItems[slot].Get();
        if (!item) continue;
        if (item->isFixedBindingSkill()) {
            item->ResetFixedBindingSkillData(false);
        } else {
            item->SetSkillData(config[entry++], false);
        }
    }
}

bool SkillPanel::SetSkillCoolDown(std::int32_t skillId, engine::Vec2 cd) {
    // Walks down from the last slot. The test comes before the decrement, so three buttons give 2,
    // 1, 0 and an empty bar gives no pass.
    for (std::size_t slot = mSkillItems.size(); slot-- > 0;) {
        SkillItem* item = mSkillItems[slot].Get();
        if (item && item->skillId() == skillId) {
            item->SetCoolDown(cd);
            return true;
        }
    }
    return false;
}

void SkillPanel::RefreshSkillItem(std::int32_t skillId) {
    for (std::size_t slot = mSkillItems.size(); slot-- > 0;) {
        SkillItem* item = mSkillItems[slot].Get();
        if (item && item->skillId() == skillId) {
            item->SetSkillData(skillId, slot == 0);
            return;
        }
    }
}

void SkillPanel::OnUpdated() {
    for (std::size_t slot = mSkillItems.size(); slot-- > 0;) {
        if (SkillItem* item = mSkillItems[slot].Get()) item->OnUpdated();
    }
}

void SkillPanel::ShowCancelArea(engine::Vec3 wp) {
    if (!mCancelArea) return;
    mCancelArea->SetWorldPosition(wp);
    // Over the aimed button, which comes last while it aims.
    const engine::Node* parent = mCancelArea->Parent();
    // Index 3 of 4 children is already last and stays, so repeated calls leave the child order
    // alone.
    if (parent && mCancelArea->SiblingIndex() + 1 != parent->ChildCount()) mCancelArea->MoveToLast();
    mCancelArea->SetShown(true);
}

void SkillPanel::HideCancelArea() {
    if (mCancelArea) mCancelArea->SetShown(false);
}

}  // namespace game
