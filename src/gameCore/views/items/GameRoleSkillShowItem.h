#pragma once

#include <cstdint>

#include "engine/input/Handlers.h"
#include "engine/scene/Fields.h"
#include "gameBase/UIKit/ScrollItemsViewItem.h"

namespace engine {
class Label;
}

namespace gamebase {
class IconImage;
class SelectableShow;
}  // namespace gamebase

namespace game::data::config {
struct SkillShow;
struct SkillTmpl;
}  // namespace game::data::config

namespace game {

class GameRoleSkillShowPage;
class Redpoint;

/// A row of the skill page: the skill's icon, name and level, with its proficiency towards the next level, or what it
/// takes to learn it; a red dot while it can be raised. A tap selects it and opens its details.
class GameRoleSkillShowItem : public gamebase::ScrollItemsViewItem, public engine::PressHandler {
public:
    /// The red-point key of a skill that can be raised.
    static constexpr std::string_view kLevelUpRedpointKey = "RoleHead.RoleSkill.{0}";

    void RefreshUI();
    /// Gives the red dot the key of that skill; nothing when it has it already.
    void SetRedpointKey(std::int32_t skillId);
    void RefreshSelectShow();
    bool IsSelected() const;
    /// The bound item; null when none.
    const data::config::SkillShow* Show() const;

    void OnClick(const engine::PointerEvent& event) override;

    /// The template that a skill shows: the learned level's, else the first level's. Null without one.
    static const data::config::SkillTmpl* ShownTmpl(std::int32_t skillShowId);

    engine::Ref<gamebase::IconImage> itemIcon;
    engine::Ref<engine::Label> skillNameText;
    engine::Ref<engine::Label> skillLevel;
    engine::Ref<engine::Label> skillLevUpProc;
    engine::Ref<gamebase::SelectableShow> selectShow;

protected:
    void OnCreated() override;
    void OnItemSourceChanged() override;

private:
    Redpoint* LevUpRedPoint();

    engine::Ref<GameRoleSkillShowPage> mPage;
    engine::Ref<Redpoint> mLevUpRedPoint;
    bool mHadFoundRedPoint = false;
    std::int32_t redpointSkillId = 0;

    DAVO_FIELDS(GameRoleSkillShowItem, itemIcon, skillNameText, skillLevel, skillLevUpProc, selectShow);
};

}  // namespace game
