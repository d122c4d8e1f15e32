/*
 * Keeps a slot's skill id together with the template looked up for it, draws the icon from that
 * template, and passes taps up to the enclosing page, which keeps the selection and calls back to
 * set the mark.
 */
#include "gameCore/views/settings/SkillSettingItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameBase/UIKit/IconImage.h"
#include "gameConfigs/SkillTmpl.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/views/settings/SkillSettingPage.h"

namespace game {

DAVO_COMPONENT(SkillSettingItem, engine::Component);

using data::config::SkillTmpl;

const SkillTmpl* SkillSettingItem::LearntTmpl(std::int32_t skillDataId) {
    return DataCache::Instance().GetRoleSkillTmpl(skillDataId);
}

void SkillSettingItem::SetSkillData(std::int32_t skillDataId) {
    mSkillDataId = skillDataId;
    // The template is looked up here and kept, so a skill learnt or raised later shows after the
    // next SetSkillData; RefreshUI alone redraws the kept one.
    mSkillTmpl = LearntTmpl(skillDataId);
    RefreshUI();
}

void SkillSettingItem::RefreshUI() {
    if (itemIcon) itemIcon->SetIconId(mSkillTmpl ? mSkillTmpl->icon : 0);
}

void SkillSettingItem::ShowSelect(bool isSelected) {
    if (selectShow) selectShow->SetShown(isSelected);
}

void SkillSettingItem::OnClick(const engine::PointerEvent& /*event*/) {
    if (!mPage) mPage = GetNode().GetComponentInParents<SkillSettingPage>();
    if (mPage) mPage->SelectSkillSettingItem(this);
}

}  // namespace game
