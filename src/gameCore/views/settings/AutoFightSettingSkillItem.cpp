/*
 * Fills the icon and name of one skill at start, and reads or sets its switch through a lookup
 * made on first need. The lookup does not rely on OnStart, so the switch can be used before the
 * icon and name are there.
 */
#include "gameCore/views/settings/AutoFightSettingSkillItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/IconImage.h"
#include "gameBase/UIKit/SelectableButton.h"
#include "gameConfigs/SkillTmpl.h"

namespace game {

DAVO_COMPONENT(AutoFightSettingSkillItem, engine::Component);

void AutoFightSettingSkillItem::OnStart() {
    // Any level of the skill has its icon and name.
    const auto key = data::config::SkillTmpl::Key(skill_id, 1);
    const auto* tmpl = key ? data::config::SkillTmpl::Find(*key) : nullptr;
    // An unknown skill gets icon id 0 and an empty name in place of what the layout held.
    if (skillIcon) skillIcon->SetIconId(tmpl ? tmpl->icon : 0);
    if (skillName) skillName->SetText(tmpl ? tmpl->skillName : std::string());
}

gamebase::SelectableButton* AutoFightSettingSkillItem::Switch() {
    // The flag allows one search only, so an item without a switch does not walk its children at
    // each call.
    if (!selectShow && !mHadLookedForSwitch) {
        mHadLookedForSwitch = true;
        selectShow = GetNode().GetComponentInChildren<gamebase::SelectableButton>(engine::Hidden::Include);
    }
    return selectShow.Get();
}

bool AutoFightSettingSkillItem::IsSelected() {
    const gamebase::SelectableButton* button = Switch();
    return button && button->Selected();
}

void AutoFightSettingSkillItem::SetSelected(bool selected) {
    if (gamebase::SelectableButton* button = Switch()) button->SetSelected(selected);
}

}  // namespace game
