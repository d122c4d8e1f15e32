#pragma once

#include <cstdint>

#include "engine/input/Handlers.h"
#include "engine/scene/Fields.h"
#include "gameBase/UIKit/ScrollItemsViewItem.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace gamebase {
class CustomListView;
class IconImage;
}  // namespace gamebase

namespace game::data::config {
struct SkillTmpl;
}

namespace game {

class SkillSettingPage;

/// A row of the skill-bar page's list: a learnt skill, with its icon and name. A tap puts it into the selected slot.
class SkillSettingListItem : public gamebase::ScrollItemsViewItem, public engine::PressHandler {
public:
    void RefreshUI();

    void OnClick(const engine::PointerEvent& event) override;

    std::int32_t skillDataId() const { return mSkillDataId; }
    const data::config::SkillTmpl* skillTmpl() const { return mSkillTmpl; }

    engine::Ref<engine::Label> skillName;
    engine::Ref<gamebase::IconImage> skillIcon;
    engine::Ref<engine::Node> selectShow;

protected:
    void OnCreated() override;
    void OnItemSourceChanged() override;
    void ShowSelect(bool isSelected) override;

private:
    std::int32_t mSkillDataId = 0;
    const data::config::SkillTmpl* mSkillTmpl = nullptr;
    engine::Ref<SkillSettingPage> mPageView;
    engine::Ref<gamebase::CustomListView> mListView;

    DAVO_FIELDS(SkillSettingListItem, skillName, skillIcon, selectShow);
};

}  // namespace game
