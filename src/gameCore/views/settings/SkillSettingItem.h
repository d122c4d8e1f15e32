#pragma once

#include <cstdint>

#include "engine/input/Handlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class Node;
}

namespace gamebase {
class IconImage;
}

namespace game::data::config {
struct SkillTmpl;
}

namespace game {

class SkillSettingPage;

/// One position of the skill bar on the settings page: the icon of the skill that sits there, and a mark while it is
/// the selected one. A tap selects it.
class SkillSettingItem : public engine::Component, public engine::PressHandler {
public:
    /// 0 empties it.
    void SetSkillData(std::int32_t skillDataId);
    void RefreshUI();
    void ShowSelect(bool isSelected);

    void OnClick(const engine::PointerEvent& event) override;

    std::int32_t skillDataId() const { return mSkillDataId; }
    /// The template of the role's learnt level; null when the role has not learnt it.
    const data::config::SkillTmpl* skillTmpl() const { return mSkillTmpl; }

    engine::Ref<gamebase::IconImage> itemIcon;
    engine::Ref<engine::Node> selectShow;

    /// The template of a skill at the role's learnt level; null when it is not learnt.
    static const data::config::SkillTmpl* LearntTmpl(std::int32_t skillDataId);

private:
    std::int32_t mSkillDataId = 0;
    const data::config::SkillTmpl* mSkillTmpl = nullptr;
    engine::Ref<SkillSettingPage> mPage;

    DAVO_FIELDS(SkillSettingItem, itemIcon, selectShow);
};

}  // namespace game
