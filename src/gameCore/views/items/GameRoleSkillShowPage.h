#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "gameCore/state/DataCache.h"

namespace engine {
class Label;
}

namespace game::data::config {
struct SkillShow;
}

namespace gamebase {
class CustomListView;
}

namespace game {

/// The skill page of the role window: every skill of the role's class with its level and progress, or what it takes to
/// learn it, a red dot on those that can be raised, and the role's skill points. A tap on a row selects it and opens
/// the skill's details.
class GameRoleSkillShowPage : public engine::Component,
                              public DataCache::SkillListener,
                              public DataCache::RoleDataListener {
public:
    /// The rows' items: the class's skills as the display table lists them at their first level.
    using SkillShowList = std::vector<const data::config::SkillShow*>;

    /// Builds the list once, for the role's class as it is then, and shows it with the skill points.
    void RefreshUI();
    void RefreshSkillPoint();

    const data::config::SkillShow* selectItem() const { return mSelectItem; }
    /// Nothing when the item is already the selected one.
    void SetSelectItem(const data::config::SkillShow* item);
    const SkillShowList& skillShowListData() const { return mSkillShowListData; }

    /// Every level-1 row of the display table for that class, or for every class, in the table's order.
    static SkillShowList BuildSkillShowList(std::int32_t prof);

    void OnSkillListUpdated() override;
    void OnSkillCDChanged(std::int32_t /*skillId*/, engine::Vec2 /*cd*/) override {}
    /// Refreshes only the row of that skill.
    void OnSkillUpdated(std::int32_t skillId) override;
    void OnRoleAttChanged(std::int32_t attType, std::int32_t attValue) override;
    void OnRoleExpChanged() override {}
    // The learning conditions wait for the next list or skill update.
    void OnRoleLevelChanged() override {}
    void OnRoleStateChanged() override {}
    void OnRoleAvatarChanged() override {}
    void OnRoleWeightChanged() override {}
    void OnRoleDataInited() override;

    engine::Ref<gamebase::CustomListView> mSkillList;
    engine::Ref<engine::Label> skillPointText;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void RefreshItemSelectShow(int rowIndex);
    int IndexOf(const data::config::SkillShow* item) const;

    SkillShowList mSkillShowListData;
    const data::config::SkillShow* mSelectItem = nullptr;

    DAVO_FIELDS(GameRoleSkillShowPage, mSkillList, skillPointText);
};

}  // namespace game
