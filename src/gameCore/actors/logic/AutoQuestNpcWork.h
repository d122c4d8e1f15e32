#pragma once

#include <cstdint>

#include "engine/base/Math.h"
#include "gameCore/actors/logic/AutoQuest.h"

namespace game {

/// Going to one of the quest's NPCs in one state of the quest: walks to the NPC, or asks to travel by posthouse to
/// its map, and once within reach opens the quest's dialog there and pauses the quest while the player reads it.
class AutoQuestNpcWork : public AutoQuest::Workable {
public:
    /// Seconds of a blocked walk after which the walk gives up.
    static constexpr float kCollisionTimeout = 3;

    void OnEnter() override {}
    void OnExit() override {}
    CPlayerEntity::LogicStateUpdateFlag OnUpdate(bool isLockState) override;

    void OnAutoQuestEnter(AutoQuest& /*af*/) override {}
    /// Always true in its state: it walks, travels, opens the dialog or tells that the NPC is nowhere to be found.
    bool TryStartInAutoQuest(AutoQuest& af, const data::config::QuestTmpl& questTmpl, std::uint8_t questState) override;
    bool IsCanInterruptedByHighPriorityInAutoQuest() const override { return false; }
    void OnStopInAutoQuest(AutoQuest& /*af*/) override {}
    void OnAutoQuestExit(AutoQuest& /*af*/) override {}

    engine::Vec2 destination() const { return mDestination; }
    float areaRange() const { return mAreaRange; }
    /// Null before the work first started.
    const data::config::QuestTmpl* questTmpl() const { return mQuestTmpl; }

protected:
    AutoQuestNpcWork(CPlayerEntity& host, std::uint8_t questState);

    /// The NPC's template in the quest's row, 0 for none.
    virtual std::int32_t NpcOf(const data::config::QuestTmpl& quest) const = 0;
    /// The posthouse of the NPC's map, 0 for none.
    virtual std::int32_t PosthouseOf(const data::config::QuestTmpl& quest) const = 0;

private:
    CPlayerEntity& host;
    const std::uint8_t mQuestState;
    float mAreaRange;
    /// In world units.
    engine::Vec2 mDestination{0};
    const data::config::QuestTmpl* mQuestTmpl = nullptr;
};

/// To the NPC that gives the quest, while it can be accepted.
class AutoQuestAccept final : public AutoQuestNpcWork {
public:
    explicit AutoQuestAccept(CPlayerEntity& host);

private:
    std::int32_t NpcOf(const data::config::QuestTmpl& quest) const override;
    std::int32_t PosthouseOf(const data::config::QuestTmpl& quest) const override;
};

/// To the NPC that takes the quest back, once its targets are met.
class AutoQuestFinish final : public AutoQuestNpcWork {
public:
    explicit AutoQuestFinish(CPlayerEntity& host);

private:
    std::int32_t NpcOf(const data::config::QuestTmpl& quest) const override;
    std::int32_t PosthouseOf(const data::config::QuestTmpl& quest) const override;
};

}  // namespace game
