#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace gamebase {
class SelectableButton;
}

namespace game {

/// One skill of the automatic-fight page and its switch.
class AutoFightSettingSkillItem : public engine::Component {
public:
    /// False without a switch.
    bool IsSelected();
    /// Nothing without a switch.
    void SetSelected(bool selected);

    std::int32_t skill_id = 0;
    /// The first switch among its children when the layout leaves it empty.
    engine::Ref<gamebase::SelectableButton> selectShow;

private:
    gamebase::SelectableButton* Switch();

    bool mHadLookedForSwitch = false;

    DAVO_FIELDS(AutoFightSettingSkillItem, skill_id, selectShow);
};

}  // namespace game
