#pragma once

#include <set>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace game {

class AutoFightSettingSkillItem;

/// The automatic-fight page of the settings: a switch for each skill that the automatic fight may cast. The switches
/// take the role's stored set before the page's first frame, and the set is stored again each time the page hides;
/// a page that hides before it has read the set leaves the stored one as it is.
class AutoFightSetting : public engine::Component {
public:
    /// The entries among its shown children.
    void InitAutoFightSkillSettingItems();
    /// The skills whose switch is on become the role's set.
    void SaveCurrentOpenAutoFightSkills();

    const std::vector<engine::Ref<AutoFightSettingSkillItem>>& AutoFightSkillSettingItems() const {
        return autoFightSkillSettingItems;
    }
    /// Whether the switches have taken the stored set.
    bool HadLoaded() const { return mHadLoaded; }

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnDisabled() override;

private:
    /// Each switch on exactly when the set holds its skill; an empty set leaves them as the layout has them.
    void LoadOpenAutoFightSkills();

    std::vector<engine::Ref<AutoFightSettingSkillItem>> autoFightSkillSettingItems;
    bool mHadLoaded = false;

    DAVO_FIELDS(AutoFightSetting);
};

}  // namespace game
