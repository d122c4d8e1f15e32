/*
 * Draws one skill row from the display record bound to it and the role's learned skills in
 * DataCache. A new item source triggers RefreshUI, which fills the texts, gives the red dot its
 * key and updates the selection mark. The selection itself belongs to the parent page: the row
 * reports a tap there and compares its own record with the page's. Rows can be bound to one skill
 * after another, so a refresh has to undo what the previous one left.
 */
#include "gameCore/views/items/GameRoleSkillShowItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/IconImage.h"
#include "gameBase/UIKit/SelectableShow.h"
#include "gameConfigs/SkillShow.h"
#include "gameConfigs/SkillTmpl.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/Redpoint.h"
#include "gameCore/views/items/GameRoleSkillShowPage.h"
#include "gameCore/views/items/SkillDetailView.h"
#include "sulo.CoreModule/Format.h"

namespace game {

DAVO_COMPONENT(GameRoleSkillShowItem, gamebase::ScrollItemsViewItem);

using data::config::SkillShow;
using data::config::SkillTmpl;

namespace {

constexpr std::string_view kDetailViewName = "SkillDetailView";

}  // namespace

// Display ids pack skill and level together, and the division drops the level: were
// kLevelsPerSkill 100, id 1201 would give skill 12.
const SkillTmpl* GameRoleSkillShowItem::ShownTmpl(std::int32_t skillShowId) {
    const std::int32_t skillId = skillShowId / SkillTmpl::kLevelsPerSkill;
    const DataCache& model = DataCache::Instance();
    // For a learned skill the result is returned even when it is null; there is no fallback to the
    // template of the display id.
    if (model.GetRoleSkill(skillId)) return model.GetRoleSkillTmpl(skillId);
    return SkillTmpl::Find(skillShowId);
}

void GameRoleSkillShowItem::OnCreated() {
    mPage = GetNode().GetComponentInParents<GameRoleSkillShowPage>();
}

const SkillShow* GameRoleSkillShowItem::Show() const {
    const auto* item = ItemSource().Get<const SkillShow*>();
    // The source stores a pointer, so Get yields a pointer to that pointer. An absent source and a
    // stored null both come out as null.
    return item ? *item : nullptr;
}

void GameRoleSkillShowItem::OnItemSourceChanged() {
    RefreshUI();
}

void GameRoleSkillShowItem::RefreshUI() {
    const SkillShow* show = Show();
    if (!show) {
        if (itemIcon) {
            itemIcon->SetIconId(0);
            itemIcon->GetNode().SetShown(false);
        }
        // Without a record IsSelected is false, so this takes the mark off a row that was selected
        // before.
        RefreshSelectShow();
        return;
    }
    const std::int32_t skillId = show->id / SkillTmpl::kLevelsPerSkill;
    const SkillTmpl* tmpl = ShownTmpl(show->id);
    const DataCache& model = DataCache::Instance();
    const auto* learned = model.GetRoleSkill(skillId);
    // A skill without a template shows an empty icon and no name, but keeps its level and its dot.
    if (itemIcon) itemIcon->SetIconId(tmpl ? tmpl->icon : -1);
    if (skillNameText) skillNameText->SetText(tmpl ? tmpl->skillName : std::string());
    if (learned) {
        if (skillLevel) skillLevel->SetText(sulo::Format("Lv.{0}", learned->nLevel));
        if (skillLevUpProc) {
            skillLevUpProc->SetText(
                sulo::Format("熟练度:{0}/{1}", learned->nProficiency, tmpl ? tmpl->proficiency : 0));
        }
    } else {
        if (skillLevel) skillLevel->SetText("Lv.0");
        if (skillLevUpProc) {
            // With a required level of 10, a role at level 9 sees the condition and a role at
            // level 10 sees that the skill can be learned. A missing template counts as level 0,
            // which leaves no condition to show.
            const std::int32_t useLv = tmpl ? tmpl->useLv : 0;
            skillLevUpProc->SetText(
                model.playerRoleLevel() < useLv
                    ? sulo::Format("<color=#f6b753>条件:</color>主角<color=#f70000>{0}</color>级", useLv)
                    : std::string("<color=#00f800>可学习</color>"));
        }
    }
    // Undoes the hiding done while the row had no record.
    if (itemIcon) itemIcon->GetNode().SetShown(true);
    SetRedpointKey(skillId);
    RefreshSelectShow();
}

Redpoint* GameRoleSkillShowItem::LevUpRedPoint() {
    if (!mHadFoundRedPoint) {
        // Set before the search, so a row without a red dot is searched once and not at every key
        // change.
        mHadFoundRedPoint = true;
        // Hidden nodes are included, because the dot may be switched off at the moment of the
        // search.
        mLevUpRedPoint = GetNode().GetComponentInChildren<Redpoint>(engine::Hidden::Include);
    }
    return mLevUpRedPoint.Get();
}

void GameRoleSkillShowItem::SetRedpointKey(std::int32_t skillId) {
    // Spares the lookup and the key change when the same skill is refreshed. The stored id starts
    // at 0, so 0 counts as already set.
    if (skillId == redpointSkillId) return;
    redpointSkillId = skillId;
    // Skill 12 gets the key "RoleHead.RoleSkill.12".
    if (Redpoint* rp = LevUpRedPoint()) rp->ChangeKey(sulo::Format(kLevelUpRedpointKey, skillId));
}

bool GameRoleSkillShowItem::IsSelected() const {
    const SkillShow* show = Show();
    // Compares addresses, which works because the page's list and the row's source hold pointers
    // to the same table records.
    return mPage && show && mPage->selectItem() == show;
}

void GameRoleSkillShowItem::RefreshSelectShow() {
    if (selectShow) selectShow->SetSelected(IsSelected());
}

void GameRoleSkillShowItem::OnClick(const engine::PointerEvent& /*event*/) {
    const SkillShow* show = Show();
    if (!show) return;
    // Does nothing in the page when this row is already selected, but the details below are opened
    // all the same.
    if (mPage) mPage->SetSelectItem(show);
    GameUI* root = GameUI::Instance();
    if (!root) return;
    if (auto* detail = root->FindView<SkillDetailView>(kDetailViewName)) detail->Open(show->id);
}

}  // namespace game
