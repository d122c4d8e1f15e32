/*
 * Deals the role's buffs out to a fixed set of slots, gathered once at creation. List events deal
 * all of them out again, while a change to one buff redraws just its slot. The frame update only
 * moves the shades, at intervals.
 */
#include "gameCore/views/items/PlayerBuffListPanel.h"

#include "engine/base/Clock.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameConfigs/BuffTmpl.h"
#include "gameCore/state/GameBuffData.h"
#include "gameCore/views/items/PlayerBuffUIItem.h"

namespace game {

DAVO_COMPONENT(PlayerBuffListPanel, engine::Component);

void PlayerBuffListPanel::OnCreated() {
    DataCache::Instance().AddBuffListener(engine::Ref<DataCache::BuffListener>(this));
    std::vector<PlayerBuffUIItem*> slots;
    GetNode().GetComponentsInChildren(slots, engine::Hidden::Include);
    buffItems.assign(slots.begin(), slots.end());
    RefreshUI();
}

void PlayerBuffListPanel::OnDestroyed() {
    DataCache::Instance().RemoveBuffListener(this);
}

void PlayerBuffListPanel::RefreshUI() {
    auto slot = buffItems.begin();
    if (const DataCache::BuffList* buffs = DataCache::Instance().buffList()) {
        for (const auto& buff : *buffs) {
            if (slot == buffItems.end()) break;
            // A buff passed over here uses up no slot, so the row stays packed: with icons 5, 0
            // and 7, the first two slots take the first and third buffs.
            if (!buff || !buff->tmpl || buff->tmpl->icon == 0) continue;
            if (*slot) (*slot)->Init(buff);
            ++slot;
        }
    }
    // Slots left over get null, which hides them; without a list that is the whole row.
    for (; slot != buffItems.end(); ++slot) {
        if (*slot) (*slot)->Init(nullptr);
    }
}

void PlayerBuffListPanel::OnBuffListDataInited() {
    RefreshUI();
}

void PlayerBuffListPanel::OnBuffListUpdated() {
    RefreshUI();
}

void PlayerBuffListPanel::OnBuffChanged(std::int32_t buffId) {
    for (auto slot = buffItems.rbegin(); slot != buffItems.rend(); ++slot) {
        if (*slot && (*slot)->ShowBuffId() == buffId) {
            (*slot)->RefreshUI();
            return;
        }
    }
}

void PlayerBuffListPanel::OnUpdate() {
    // The sum is tested before the frame's time is added. With frames of 0.1 s, two frames fill
    // the gap and the third refreshes.
    if (RefreshBuffTimeWait < kRefreshBuffTimeGap) {
        RefreshBuffTimeWait += engine::Clock::DeltaTime();
        return;
    }
    RefreshBuffTimeWait = 0;
    for (auto slot = buffItems.rbegin(); slot != buffItems.rend(); ++slot) {
        if (*slot && (*slot)->Data()) (*slot)->RefreshBuffTime();
    }
}

}  // namespace game
