#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Callback.h"
#include "engine/scene/Fields.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/ui/GameView.h"
#include "gameProtocal/skill/Skills.h"
#include "sulo.CoreModule/ObjectPool.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace game::data::config {
struct SkillTmpl;
}

namespace gamebase {
class IconImage;
class ProgressBarHorizontal;
}  // namespace gamebase

namespace game {

/// The details of one skill: its level, the proficiency towards the next, what this level and the next do, and the
/// button that raises it. The skill page opens it; it is found, never loaded.
class SkillDetailView : public GameView, public DataCache::SkillListener {
public:
    /// The tip when the skill to raise is not learned.
    static constexpr std::string_view kNotLearnedTip = "E_LevelUpSkill_21";
    static constexpr std::string_view kLevelUpErrorPrefix = "E_LevelUpSkill";

    using GameView::Open;
    /// Shows the skill of that display id and opens.
    void Open(std::int32_t skillTmplId);
    void RefreshView();
    void OnLevelUpClicked();

    std::int32_t skillTmplId() const { return mSkillTmplId; }

    /// Cooldown, magic cost and description of a level.
    static void AppendDescription(std::string& text, const data::config::SkillTmpl& tmpl);

    void OnSkillListUpdated() override;
    void OnSkillCDChanged(std::int32_t /*skillId*/, engine::Vec2 /*cd*/) override {}
    void OnSkillUpdated(std::int32_t skillId) override;

    engine::Ref<gamebase::IconImage> itemIcon;
    engine::Ref<engine::Label> skillNameText;
    engine::Ref<engine::Label> skillLevel;
    engine::Ref<engine::Label> skillDescCurLev;
    engine::Ref<engine::Label> skillDescNextLev;
    engine::Ref<engine::Label> progressText;
    /// Fills with the proficiency towards the next level.
    engine::Ref<gamebase::ProgressBarHorizontal> progress;
    engine::Ref<engine::Node> levelUpPanel;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnLevelUpReply(const nolt::NET_SIS_level_up_skill* reply);

    std::int32_t mSkillTmplId = 0;
    /// Made once, with the view.
    engine::Callback<void(sulo::Pooled<nolt::NET_SIS_level_up_skill>)> mLevelUpReply;

    DAVO_FIELDS(SkillDetailView, itemIcon, skillNameText, skillLevel, skillDescCurLev, skillDescNextLev, progressText,
                progress, levelUpPanel, OnLevelUpClicked);
};

}  // namespace game
