#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "gameCore/state/DataCache.h"

namespace engine {
class RectNode;
}

namespace game {

class SkillItem;

/// The skill bar of the HUD. Slot 0 shows the role's base attack, the others the skills that the player put on the bar
/// in the role's settings, unless the layout binds a slot to a fixed skill. It follows the role's skill list,
/// cooldowns and skill changes.
class SkillPanel : public engine::Component, public DataCache::SkillListener {
public:
    /// Fills every slot from the role's skills and the bar's settings.
    void RefreshUI();
    /// The last button showing that skill takes the cooldown; false when none does.
    bool SetSkillCoolDown(std::int32_t skillId, engine::Vec2 cd);
    /// The last button showing that skill shows it again.
    void RefreshSkillItem(std::int32_t skillId);
    /// Every button's cooldown sweep and long-press check, once a frame after all updates.
    void OnUpdated();
    /// The cancel marker at a world position, shown.
    void ShowCancelArea(engine::Vec3 wp);
    void HideCancelArea();

    // What the role's model tells of its skills.

    void OnSkillListUpdated() override { RefreshUI(); }
    void OnSkillCDChanged(std::int32_t skillId, engine::Vec2 cd) override { SetSkillCoolDown(skillId, cd); }
    void OnSkillUpdated(std::int32_t skillId) override { RefreshSkillItem(skillId); }

    /// Every button of the bar, hidden ones included, in slot order.
    const std::vector<engine::Ref<SkillItem>>& skillItems() const { return mSkillItems; }

    /// Over the button being aimed while a release would throw the cast away.
    engine::Ref<engine::RectNode> mCancelArea;

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    std::vector<engine::Ref<SkillItem>> mSkillItems;

    DAVO_FIELDS(SkillPanel, mCancelArea);
};

}  // namespace game
