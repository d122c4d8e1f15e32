#pragma once

#include <cstdint>
#include <map>

#include "gameCore/actors/logic/AutoFight.h"
#include "gameCore/actors/logic/AutoQuest.h"

namespace game {

class GameLootItem;

/// Looting during the automatic fight or quest: brings the player to the nearest item that it may take and waits
/// there while the idle state picks it up. Items that cannot be reached are left alone for a while.
class AutoPickItem final : public AutoFight::Workable, public AutoQuest::Workable {
public:
    /// How near the item the walk ends; the pickup reaches further.
    static constexpr float kApproachRange = 0.1F;
    /// Seconds of a blocked walk after which the item is given up.
    static constexpr float kCollisionTimeout = 3;
    /// Seconds for which an item without a way to it is skipped.
    static constexpr float kInvalidPathIgnoreTime = 60;
    /// Seconds for which an item whose walk stayed blocked is skipped.
    static constexpr float kCollisionIgnoreTime = 10;
    /// Seconds that the player waits by an item for the pickup, a few requests' worth: the server may refuse it for
    /// reasons that the client does not see.
    static constexpr float kPickupWaitTime = 3;
    /// Seconds after which an item not yet reached is given up, however the walk goes.
    static constexpr float kGiveUpTime = 20;
    /// Seconds for which an item that the server would not give is skipped: long, so that a few such items cannot
    /// keep the fight walking from one to the next.
    static constexpr float kRefusedIgnoreTime = 600;

    explicit AutoPickItem(CPlayerEntity& host) : host(host) {}

    /// The item is skipped for that many seconds from now; an earlier entry is replaced.
    void AddIgnorePickItem(std::int64_t itemId, float seconds);
    void RemoveExpiredIgnorePickItems();
    /// Aims the work at this item; false when the bag cannot take it or there is no item.
    bool TryInitWithItem(const GameLootItem* item);

    std::int64_t pickItemId() const { return mPickItemId; }
    /// Item serials and the real time until which each is skipped.
    const std::map<std::int64_t, float>& ignorePickItems() const { return mIgnorePickItems; }

    void OnAutoFightEnter(AutoFight& af) override;
    bool TryStartInAutoFight(AutoFight& af) override;
    bool IsCanInterruptedByHighPriorityInAutoFight() const override { return false; }
    void OnStopInAutoFight(AutoFight& /*af*/) override {}
    void OnAutoFightExit(AutoFight& /*af*/) override {}
    CPlayerEntity::LogicStateUpdateFlag OnUpdate(bool isLockState) override;

    void OnAutoQuestEnter(AutoQuest& /*af*/) override { mIgnorePickItems.clear(); }
    /// While the quest runs, the same looting as in the fight.
    bool TryStartInAutoQuest(AutoQuest& af, const data::config::QuestTmpl& questTmpl, std::uint8_t questState) override;
    bool IsCanInterruptedByHighPriorityInAutoQuest() const override { return false; }
    void OnStopInAutoQuest(AutoQuest& /*af*/) override {}
    void OnAutoQuestExit(AutoQuest& /*af*/) override {}

private:
    static bool IsBagFullByWeight();
    /// Whether looting may go on and an item lies near; aims the work at it.
    bool TryAimNearestItem();
    void Aim(std::int64_t itemId);

    CPlayerEntity& host;
    std::int64_t mPickItemId = 0;
    std::map<std::int64_t, float> mIgnorePickItems;
    /// Real time when the work took its item, and when it brought the player there; negative before.
    double mAimTime = 0;
    double mReachTime = -1;
};

}  // namespace game
