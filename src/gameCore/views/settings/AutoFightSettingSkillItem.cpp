#include "gameCore/views/settings/AutoFightSettingSkillItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameBase/UIKit/SelectableButton.h"

namespace game {

DAVO_COMPONENT(AutoFightSettingSkillItem, engine::Component);

gamebase::SelectableButton* AutoFightSettingSkillItem::Switch() {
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
