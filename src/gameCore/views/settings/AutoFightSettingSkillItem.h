#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class Label;
}

namespace gamebase {
class IconImage;
class SelectableButton;
}  // namespace gamebase

namespace game {

/// One skill of the automatic-fight page and its switch, with the skill's icon and name from the skill table.
class AutoFightSettingSkillItem : public engine::Component {
public:
    /// False without a switch.
    bool IsSelected();
    /// Nothing without a switch.
    void SetSelected(bool selected);

    std::int32_t skill_id = 0;
    /// The first switch among its children when the layout leaves it empty.
    engine::Ref<gamebase::SelectableButton> selectShow;
    engine::Ref<gamebase::IconImage> skillIcon;
    engine::Ref<engine::Label> skillName;

protected:
    void OnStart() override;

private:
    gamebase::SelectableButton* Switch();

    bool mHadLookedForSwitch = false;

    DAVO_FIELDS(AutoFightSettingSkillItem, skill_id, selectShow, skillIcon, skillName);
};

}  // namespace game
