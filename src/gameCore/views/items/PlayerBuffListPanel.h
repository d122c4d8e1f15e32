#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "gameCore/state/DataCache.h"

namespace game {

class PlayerBuffUIItem;

/// The row of the role's buffs on the main screen: every slot below it, in order, takes the next buff that has an
/// icon; buffs beyond the last slot are not shown. The shades are brought up to date five times a second.
class PlayerBuffListPanel : public engine::Component, public DataCache::BuffListener {
public:
    static constexpr float kRefreshBuffTimeGap = 0.2F;

    void RefreshUI();

    void OnBuffListDataInited() override;
    void OnBuffListUpdated() override;
    /// Refreshes the slot that shows it.
    void OnBuffChanged(std::int32_t buffId) override;

    const std::vector<engine::Ref<PlayerBuffUIItem>>& BuffItems() const { return buffItems; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnUpdate() override;

    /// Hidden ones too, in the order of the tree.
    std::vector<engine::Ref<PlayerBuffUIItem>> buffItems;
    float RefreshBuffTimeWait = 0;

    DAVO_FIELDS(PlayerBuffListPanel);
};

}  // namespace game
