#include "gameCore/actors/logic/AutoPickItem.h"

#include <iterator>

#include "engine/base/Clock.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/state/DataCache.h"

namespace game {

void AutoPickItem::AddIgnorePickItem(std::int64_t itemId, float seconds) {
    mIgnorePickItems.insert_or_assign(itemId, static_cast<float>(engine::Clock::RealTime()) + seconds);
}

void AutoPickItem::RemoveExpiredIgnorePickItems() {
    const auto now = static_cast<float>(engine::Clock::RealTime());
    std::erase_if(mIgnorePickItems, [now](const auto& entry) { return entry.second >= 0 && entry.second < now; });
}

bool AutoPickItem::IsBagFullByWeight() {
    const DataCache& cache = DataCache::Instance();
    return cache.currentBagWeight() >= cache.maxBagWeight();
}

bool AutoPickItem::TryInitWithItem(const GameLootItem* item) {
    if (!item || IsBagFullByWeight()) return false;
    return false;
}

void AutoPickItem::Aim(std::int64_t itemId) {
    mPickItemId = itemId;
    mAimTime = engine::Clock::RealTime();
}

void AutoPickItem::OnAutoFightEnter(AutoFight& /*af*/) {
    mIgnorePickItems.clear();
}

bool AutoPickItem::TryStartInAutoFight(AutoFight& /*af*/) {
    if (GAMECFG::Instance().enableAutoFightPick <= 0 || IsBagFullByWeight()) return false;
    RemoveExpiredIgnorePickItems();
    return false;
}

CPlayerEntity::LogicStateUpdateFlag AutoPickItem::OnUpdate(bool isLockState) {
    using Flag = CPlayerEntity::LogicStateUpdateFlag;
    if (isLockState) return Flag::none;
    return Flag::finished;
}

}  // namespace game
