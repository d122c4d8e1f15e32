#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "gameCore/actors/CPlayerEntity.h"

namespace game::data::config {
struct QuestTmpl;
}  // namespace game::data::config

namespace game {

class AutoPickItem;
class AutoFightAttack;
class AutoMoveToArea;
class AutoQuestAccept;
class AutoQuestFinish;
class AutoQuestFightAttack;

/// The automatic quest: runs one quest for the player. It walks to the NPC that gives the quest and opens its
/// dialog, fights the monsters that the quest needs (travelling to their grounds, by posthouse when they lie on
/// another map), loots on the way, and walks back to the NPC that takes the quest. Like the automatic fight it runs
/// one work at a time, but each work asks the quest's state whether it has something to do. A work that hands over
/// to a dialog or a journey pauses it; starting the quest again resumes it, and so does the end of the journey, on
/// this map or on the next, where the next map's player takes the quest up.
class AutoQuest final : public CPlayerEntity::LogicState {
public:
    /// One thing that the automatic quest can be busy with, chosen by the quest's state.
    class Workable : public virtual CPlayerEntity::LogicState {
    public:
        virtual void OnAutoQuestEnter(AutoQuest& af) = 0;
        /// Whether the work can start now for the quest in that state; when it can, it has taken what it works on.
        virtual bool TryStartInAutoQuest(AutoQuest& af, const data::config::QuestTmpl& questTmpl,
                                         std::uint8_t questState) = 0;
        /// While this work runs, whether an earlier work of the list may take over.
        virtual bool IsCanInterruptedByHighPriorityInAutoQuest() const = 0;
        virtual void OnStopInAutoQuest(AutoQuest& af) = 0;
        virtual void OnAutoQuestExit(AutoQuest& af) = 0;
    };

    explicit AutoQuest(CPlayerEntity& host);
    ~AutoQuest() override;

    /// The quest to run, unpaused. Called before the state runs, and alone to resume or turn to another quest while
    /// it runs.
    void InitQuest(const data::config::QuestTmpl& quest);

    void OnEnter() override;
    /// Always none: only the player ends it.
    CPlayerEntity::LogicStateUpdateFlag OnUpdate(bool isLockState) override;
    void OnExit() override;

    void SetWorkState(Workable* nlst);
    /// The first work that can start becomes current; when none can, the current one goes on.
    void SelectNextWorkState();
    /// Hands over to the first work before the current one that can start.
    bool TryEnterHigherPriorityState();
    /// While paused the quest does nothing.
    void SetPause(bool isPause) { isPausing = isPause; }
    bool IsPausing() const { return isPausing; }

    /// Seconds that the quest waits after a journey before it looks around, so that the units there come into view.
    static constexpr float kJourneyViewDelay = 1.5F;
    /// Seconds within which a journey that the quest asked for hands the quest to the next map's player.
    static constexpr float kJourneyHandOverTime = 30;
    /// A work asked to travel: the quest pauses until the journey ends.
    void AwaitJourney();
    /// Asks to travel by the posthouse and awaits the journey. Right after another journey the player may not ask
    /// yet: then the quest looks around again once it may, for what it looked for may have come into view meanwhile,
    /// rather than wait for a journey that nobody asked for.
    void TravelBy(std::int32_t posthouse);
    /// The player arrived somewhere on this map: a quest that waited for the journey goes on after a moment.
    void OnJourneyEnded();
    /// Waits that long before the next look around.
    void WaitFor(float seconds);
    /// The quest whose journey to another map is under way, for the player of that map to take up; nothing when
    /// none is, or when it was asked for too long ago. Taking it forgets it.
    static const data::config::QuestTmpl* TakeJourneyQuest();
    /// The server refused the journey.
    static void ForgetJourney() { sJourneyQuestId.reset(); }

    /// Null before InitQuest.
    const data::config::QuestTmpl* questTmpl() const { return mQuestTmpl; }
    Workable* currentWorkState() const { return mCurrentWorkState; }
    AutoQuestAccept& questAccept() const { return *mQuestAccept; }
    AutoPickItem& pickItem() const { return *mPickItem; }
    AutoQuestFinish& questFinish() const { return *mQuestFinish; }
    AutoQuestFightAttack& questFightAttack() const { return *mQuestFightAttack; }
    AutoMoveToArea& moveToArea() const { return *mMoveToArea; }
    AutoFightAttack& fightAttack() const { return *mFightAttack; }

private:
    CPlayerEntity& host;
    std::unique_ptr<AutoQuestAccept> mQuestAccept;
    std::unique_ptr<AutoPickItem> mPickItem;
    std::unique_ptr<AutoQuestFinish> mQuestFinish;
    std::unique_ptr<AutoQuestFightAttack> mQuestFightAttack;
    std::unique_ptr<AutoMoveToArea> mMoveToArea;
    std::unique_ptr<AutoFightAttack> mFightAttack;
    /// In the order of their priority.
    std::array<Workable*, 6> childStates{};
    Workable* mCurrentWorkState = nullptr;
    const data::config::QuestTmpl* mQuestTmpl = nullptr;
    bool isPausing = false;
    bool mIsAwaitingJourney = false;
    /// Real time before which the quest does nothing.
    double mWaitUntil = 0;

    static inline std::optional<std::int32_t> sJourneyQuestId;
    /// Real time of that journey's request.
    static inline double sJourneyTime = 0;
};

}  // namespace game
