/*
 * Chooses a loot item, walks the player to it and stays until the item leaves the scene's loot
 * list or a time limit runs out. The fight and the quest both start it through TryAimNearestItem,
 * while TryInitWithItem aims at a given item. Each failed attempt puts the item's serial on a
 * timed ignore list, which the next search receives, so the same item is not chosen again at once.
 * Entering the fight or the quest empties that list.
 */
#include "gameCore/actors/logic/AutoPickItem.h"

#include "engine/base/Clock.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/world/GameLootItem.h"
#include "gameCore/world/GameLootList.h"
#include "gameCore/world/GameScene.h"

namespace game {

void AutoPickItem::AddIgnorePickItem(std::int64_t itemId, float seconds) {
    mIgnorePickItems.insert_or_assign(itemId, engine::Clock::RealTimeFloat() + seconds);
}

void AutoPickItem::RemoveExpiredIgnorePickItems() {
    const float now = engine::Clock::RealTimeFloat();
    // An entry added at 100 s for 60 s goes at the first purge after 160 s. One with a negative
    // time is kept until the list is cleared.
    std::erase_if(mIgnorePickItems, [now](const auto& entry) { return entry.second >= 0 && entry.second < now; });
}

bool AutoPickItem::IsBagFullByWeight() {
    const DataCache& cache = DataCache::Instance();
    return cache.currentBagWeight() >= cache.maxBagWeight();
}

bool AutoPickItem::TryInitWithItem(const GameLootItem* item) {
    // Looser than the automatic search: any bag space above zero will do, and neither the
    // configured reserve nor the looting switch is asked.
    if (!item || IsBagFullByWeight() || DataCache::Instance().GetCurrentItemsContainerSpace(Constants::EICT_Bag) <= 0)
        return false;
    Aim(item->n64_serial);
    return true;
}

void AutoPickItem::Aim(std::int64_t itemId) {
    mPickItemId = itemId;
    mAimTime = engine::Clock::RealTime();
    // Without this reset, the arrival at the former item would count against the new one and could
    // end its wait early.
    mReachTime = -1;
}

void AutoPickItem::OnAutoFightEnter(AutoFight& /*af*/) {
    mIgnorePickItems.clear();
}

bool AutoPickItem::TryStartInAutoFight(AutoFight& /*af*/) {
    return TryAimNearestItem();
}

bool AutoPickItem::TryStartInAutoQuest(AutoQuest& /*af*/, const data::config::QuestTmpl& /*questTmpl*/,
                                       std::uint8_t questState) {
    if (questState != Constants::kQuestState_progressing && questState != Constants::kQuestState_canFinish)
        return false;
    return TryAimNearestItem();
}

bool AutoPickItem::TryAimNearestItem() {
    const GAMECFG& config = GAMECFG::Instance();
    if (config.enableAutoFightPick <= 0 || IsBagFullByWeight()) return false;
    if (DataCache::Instance().GetCurrentItemsContainerSpace(Constants::EICT_Bag) < config.autoFightPickBagReserve)
        return false;
    // Purged before the search, so that items whose time has run out can be chosen again.
    RemoveExpiredIgnorePickItems();
    const GameScene* scene = host.Scene();
    const GameLootItem* item =
        scene ? scene->GetNearestPickableItem(host, static_cast<float>(config.autoFightPickItemRange),
                                              &mIgnorePickItems, config.autoFightCanPickOtherBelongItem)
              : nullptr;
    if (!item) return false;
    Aim(item->n64_serial);
    return true;
}

CPlayerEntity::LogicStateUpdateFlag AutoPickItem::OnUpdate(bool isLockState) {
    using Flag = CPlayerEntity::LogicStateUpdateFlag;
    using Result = CPlayerEntity::GoToRangeError;
    if (isLockState) return Flag::none;
    const GameScene* scene = host.Scene();
    // Only the serial is kept between updates. The item is looked up afresh each time, since it
    // may have left the list meanwhile.
    const GameLootItem* item = scene ? scene->lootList().GetLootItem(mPickItemId) : nullptr;
    // Picked up, by the player or by somebody else, or gone.
    if (!item) return Flag::finished;
    const double now = engine::Clock::RealTime();
    // An item reached at 105 s and still listed after 108 s counts as refused and is skipped for
    // ten minutes.
    if (mReachTime >= 0 && now - mReachTime > kPickupWaitTime) {
        AddIgnorePickItem(mPickItemId, kRefusedIgnoreTime);
        return Flag::finished;
    }
    // An item aimed at from 100 s and still not reached after 120 s is skipped for a minute, even
    // if the walk never reported a failure.
    if (now - mAimTime > kGiveUpTime) {
        AddIgnorePickItem(mPickItemId, kInvalidPathIgnoreTime);
        return Flag::finished;
    }
    // The idle state picks up what lies within reach; the work only brings the player there.
    switch (host.GoToPointRange(item->Position(), kApproachRange, kCollisionTimeout)) {
        case Result::successed:
            // Only the first arrival is stamped. Stamping each update would keep moving the wait's
            // start, and it would never end.
            if (mReachTime < 0) mReachTime = now;
            return Flag::none;
        case Result::targetPathInvalid:
            AddIgnorePickItem(mPickItemId, kInvalidPathIgnoreTime);
            return Flag::invalidPath;
        case Result::collisioningTimeout:
            AddIgnorePickItem(mPickItemId, kCollisionIgnoreTime);
            return Flag::collisioningTimeout;
        default: return Flag::none;
    }
}

}  // namespace game
