#pragma once

#include "engine/base/Math.h"
#include "gameCore/actors/logic/AutoFight.h"
#include "gameCore/actors/logic/AutoQuest.h"

namespace game {

/// Roaming during the automatic fight: walks to one of the map's hunting grounds, chosen at random. Any earlier work
/// that can start takes over from it. During the automatic quest it goes to the grounds of the quest's monsters
/// instead, travelling by posthouse when they lie on another map.
class AutoMoveToArea final : public AutoFight::Workable, public AutoQuest::Workable {
public:
    /// How near the point the walk ends.
    static constexpr float kAreaRange = 0.5F;
    /// Seconds of a blocked walk after which the point is given up.
    static constexpr float kCollisionTimeout = 3;
    /// Seconds after which a walk that has not arrived gives way to a new choice.
    static constexpr float kGiveUpTime = 30;

    explicit AutoMoveToArea(CPlayerEntity& host) : host(host) {}

    engine::Vec2 destination() const { return mDestination; }
    float areaRange() const { return mAreaRange; }

    void OnAutoFightEnter(AutoFight& /*af*/) override {}
    bool TryStartInAutoFight(AutoFight& af) override;
    bool IsCanInterruptedByHighPriorityInAutoFight() const override { return true; }
    void OnStopInAutoFight(AutoFight& /*af*/) override {}
    void OnAutoFightExit(AutoFight& /*af*/) override {}
    CPlayerEntity::LogicStateUpdateFlag OnUpdate(bool isLockState) override;

    void OnAutoQuestEnter(AutoQuest& /*af*/) override {}
    /// While the quest runs: a ground of the monsters it still needs. With none known the quest pauses; with one on
    /// another map the journey is asked for and the quest pauses too.
    bool TryStartInAutoQuest(AutoQuest& af, const data::config::QuestTmpl& questTmpl, std::uint8_t questState) override;
    bool IsCanInterruptedByHighPriorityInAutoQuest() const override { return false; }
    void OnStopInAutoQuest(AutoQuest& /*af*/) override {}
    void OnAutoQuestExit(AutoQuest& /*af*/) override {}

private:
    void Aim(engine::Vec2 point);

    CPlayerEntity& host;
    /// In world units.
    engine::Vec2 mDestination{0};
    float mAreaRange = kAreaRange;
    /// Real time when the point was chosen.
    double mStartTime = 0;
};

}  // namespace game
