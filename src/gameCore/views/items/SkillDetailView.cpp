/*
 * Shows one skill's level, progress and effects, and asks the server to raise it. Open fills the
 * view from the data cache, and the skill events redraw it afterwards. The reply to a level-up
 * request can only bring up an error tip; the new level itself arrives through the skill listener.
 */
#include "gameCore/views/items/SkillDetailView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "gameBase/CTools.h"
#include "gameBase/UIKit/IconImage.h"
#include "gameBase/UIKit/ProgressBarHorizontal.h"
#include "gameConfigs/SkillTmpl.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/ui/Tip.h"
#include "gameCore/views/items/GameRoleSkillShowItem.h"
#include "sulo.CoreModule/Format.h"
#include "sulo.CoreModule/StringBuilderCache.h"

namespace game {

DAVO_COMPONENT(SkillDetailView, GameView);

using data::config::SkillTmpl;

namespace {

constexpr std::size_t kTextCapacity = 64;
/// The table counts cooldowns in milliseconds.
constexpr float kSecondsPerMillisecond = 0.001F;

}  // namespace

void SkillDetailView::OnCreated() {
    DataCache::Instance().AddSkillListener(engine::Ref<DataCache::SkillListener>(this));
    mLevelUpReply =
        engine::Bind(this, [this](sulo::Pooled<nolt::NET_SIS_level_up_skill> reply) { OnLevelUpReply(reply.Get()); });
}

void SkillDetailView::OnDestroyed() {
    DataCache::Instance().RemoveSkillListener(this);
}

void SkillDetailView::Open(std::int32_t skillTmplId) {
    // The id must be stored first: RefreshView reads it and does nothing while it is 0.
    mSkillTmplId = skillTmplId;
    RefreshView();
    GameView::Open(std::nullopt);
}

// Adds to the text without clearing it, so RefreshView can put the required level in front for the
// next level.
void SkillDetailView::AppendDescription(std::string& text, const SkillTmpl& tmpl) {
    text += "冷却时间: ";
    // A table value of 1500 becomes 1.5 seconds.
    text += sulo::Format("{0}", static_cast<float>(tmpl.cd) * kSecondsPerMillisecond);
    text += "\n魔法消耗: ";
    gamebase::Util::CTools::AppendInt(text, tmpl.MP);
    text += "\n技能描述: ";
    text += tmpl.desc;
}

void SkillDetailView::RefreshView() {
    if (mSkillTmplId == 0) return;
    const DataCache& model = DataCache::Instance();
    // The whole-number division turns a display id into the skill's id, which all its levels
    // share. If a skill had 100 levels, 1203 and 1207 would both give 12.
    const auto* learned = model.GetRoleSkill(mSkillTmplId / SkillTmpl::kLevelsPerSkill);
    const SkillTmpl* tmpl = GameRoleSkillShowItem::ShownTmpl(mSkillTmplId);
    const std::int32_t roleLevel = model.playerRoleLevel();
    // Without a template there is nothing to tell of the level, nor a next one to reach.
    if (itemIcon) itemIcon->SetIconId(tmpl ? tmpl->icon : -1);
    if (skillNameText) skillNameText->SetText(tmpl ? tmpl->skillName : std::string());
    const std::int32_t needed = tmpl ? tmpl->proficiency : 0;
    std::int32_t proficiency = 0;
    if (learned) {
        proficiency = learned->nProficiency;
        if (skillLevel) skillLevel->SetText(sulo::Format("等级: <color=#fef796>{0}</color>", learned->nLevel));
        // A need of 0 shows a full bar and is kept out of the division. The cast matters: 30 of
        // 120 fills 0.25, where whole numbers would give 0.
        if (progress) progress->SetFillAmount(needed == 0 ? 1.0F : static_cast<float>(proficiency) / needed);
    } else {
        if (skillLevel) {
            // Reaching the level exactly is enough: with useLv 10, a role of level 9 gets the red
            // text and one of level 10 the green.
            skillLevel->SetText(tmpl && roleLevel < tmpl->useLv ? "<color=#f70000>尚未学习</color>"
                                                                : "<color=#00f800>可学习</color>");
        }
        if (progress) progress->SetFillAmount(0);
    }
    if (progressText) progressText->SetText(sulo::Format("{0}/{1}", proficiency, needed));

    auto builder = sulo::StringBuilderCache::Acquire(kTextCapacity);
    std::string& text = *builder;
    if (tmpl) AppendDescription(text, *tmpl);
    if (skillDescCurLev) skillDescCurLev->SetText(text);
    // One buffer serves both labels, so the current level's text must go before the next level's
    // is built.
    text.clear();
    const SkillTmpl* next = tmpl && tmpl->nextSkill != 0 ? SkillTmpl::Find(tmpl->nextSkill) : nullptr;
    if (next) {
        text += roleLevel < next->useLv ? "需要等级: <color=#f70000> " : "需要等级: <color=#00f800> ";
        gamebase::Util::CTools::AppendInt(text, next->useLv);
        text += "</color>\n";
        AppendDescription(text, *next);
    } else {
        text += "已达等级上限";
    }
    if (skillDescNextLev) skillDescNextLev->SetText(text);
    // The text is a reference into the builder, so the builder goes back only after its last use.
    sulo::StringBuilderCache::Release(std::move(builder));
    if (levelUpPanel) levelUpPanel->SetShown(next != nullptr);
}

// Proficiency and role level are not checked here; the server's error code tells of a refusal.
void SkillDetailView::OnLevelUpClicked() {
    const std::int32_t skillId = mSkillTmplId / SkillTmpl::kLevelsPerSkill;
    if (!DataCache::Instance().GetRoleSkill(skillId)) {
        Tip::Show(StringConfig::GetValue(kNotLearnedTip), Tip::kShowTime);
        return;
    }
    // Without the level's template there is no next level to ask for.
    if (!GameRoleSkillShowItem::ShownTmpl(mSkillTmplId)) return;
    nolt::NET_SIC_level_up_skill request;
    request.dwSkillID = skillId;
    NetManager::Request<nolt::NET_SIC_level_up_skill, nolt::NET_SIS_level_up_skill>(request, mLevelUpReply);
}

// A null reply is passed over without a tip.
void SkillDetailView::OnLevelUpReply(const nolt::NET_SIS_level_up_skill* reply) {
    // Success tells nothing here: the skill's update redraws the views.
    if (reply && reply->dw_error_code != 0) Tip::ShowError(kLevelUpErrorPrefix, reply->dw_error_code);
}

void SkillDetailView::OnSkillListUpdated() {
    RefreshView();
}

void SkillDetailView::OnSkillUpdated(std::int32_t skillId) {
    // The event names the skill and the view holds a display id, so the id is divided before the
    // two are compared.
    if (skillId == mSkillTmplId / SkillTmpl::kLevelsPerSkill) RefreshView();
}

}  // namespace game
