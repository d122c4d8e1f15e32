/*
 * Drives one quest by running a single work at a time from a list ordered by priority. OnUpdate
 * advances the current work and, once that reports anything but none, asks the works in order
 * which can start for the quest's present state. Pauses, waits and journeys hold the whole loop,
 * the current work included. A journey to another map also leaves the quest's id and request time
 * in static members, because this object does not outlast the player it belongs to. InitQuest must
 * supply a quest before updates do anything.
 */
#include "gameCore/actors/logic/AutoQuest.h"

#include "engine/base/Clock.h"
#include "gameConfigs/QuestTmpl.h"
#include "gameCore/actors/logic/AutoFightAttack.h"
#include "gameCore/actors/logic/AutoMoveToArea.h"
#include "gameCore/actors/logic/AutoPickItem.h"
#include "gameCore/actors/logic/AutoQuestFightAttack.h"
#include "gameCore/actors/logic/AutoQuestNpcWork.h"
#include "gameCore/state/DataCache.h"

namespace game {

// The list holds plain pointers to works owned by the members before it. Those are declared first
// and so are built first. Its order is the priority: accepting comes first, the plain fight last.
AutoQuest::AutoQuest(CPlayerEntity& host)
    : host(host),
      mQuestAccept(std::make_unique<AutoQuestAccept>(host)),
      mPickItem(std::make_unique<AutoPickItem>(host)),
      mQuestFinish(std::make_unique<AutoQuestFinish>(host)),
      mQuestFightAttack(std::make_unique<AutoQuestFightAttack>(host)),
      mMoveToArea(std::make_unique<AutoMoveToArea>(host)),
      mFightAttack(std::make_unique<AutoFightAttack>(host)),
      childStates{mQuestAccept.get(),      mPickItem.get(),   mQuestFinish.get(),
                  mQuestFightAttack.get(), mMoveToArea.get(), mFightAttack.get()} {}

// Defined here, where the works' types are complete; the header only declares them, and unique_ptr
// needs the full type to delete one.
AutoQuest::~AutoQuest() = default;

void AutoQuest::InitQuest(const data::config::QuestTmpl& quest) {
    isPausing = false;
    mIsAwaitingJourney = false;
    mWaitUntil = 0;
    // Only the address is kept, so the quest row must outlive its use here.
    mQuestTmpl = &quest;
}

void AutoQuest::AwaitJourney() {
    isPausing = true;
    mIsAwaitingJourney = true;
    if (!mQuestTmpl) return;
    sJourneyQuestId = mQuestTmpl->id;
    sJourneyTime = engine::Clock::RealTime();
}

void AutoQuest::TravelBy(std::int32_t posthouse) {
    // With 4 s left to wait, no request is made and the quest is not paused. It simply chooses a
    // work again after those 4 s, if the current one has ended.
    if (const double wait = host.PosthouseRequestWaitTime(); wait > 0) {
        WaitFor(static_cast<float>(wait));
        return;
    }
    host.TryRequestPosthouseTeleport(0, posthouse);
    AwaitJourney();
}

void AutoQuest::OnJourneyEnded() {
    if (!mIsAwaitingJourney) return;
    mIsAwaitingJourney = false;
    isPausing = false;
    sJourneyQuestId.reset();
    // What the work aimed at lay where the player was before.
    SetWorkState(nullptr);
    WaitFor(kJourneyViewDelay);
}

void AutoQuest::WaitFor(float seconds) {
    mWaitUntil = engine::Clock::RealTime() + seconds;
}

const data::config::QuestTmpl* AutoQuest::TakeJourneyQuest() {
    // The id is cleared before its age is checked, so a stale one is dropped too. A journey asked
    // for at 100 s is handed over at 130 s, but no longer at 131 s.
    const auto questId = std::exchange(sJourneyQuestId, std::nullopt);
    if (!questId || engine::Clock::RealTime() - sJourneyTime > kJourneyHandOverTime) return nullptr;
    return data::config::QuestTmpl::Find(*questId);
}

void AutoQuest::OnEnter() {
    isPausing = false;
    // Runs from the lowest priority to the highest, as OnExit does.
    for (auto it = childStates.rbegin(); it != childStates.rend(); ++it) (*it)->OnAutoQuestEnter(*this);
    SetWorkState(nullptr);
}

CPlayerEntity::LogicStateUpdateFlag AutoQuest::OnUpdate(bool isLockState) {
    using Flag = CPlayerEntity::LogicStateUpdateFlag;
    if (isLockState || isPausing || !mQuestTmpl || engine::Clock::RealTime() < mWaitUntil) return Flag::none;
    // Success and failure are treated alike: either way the works are asked again from the top.
    if (!mCurrentWorkState || mCurrentWorkState->OnUpdate(false) != Flag::none) {
        SelectNextWorkState();
    } else if (mCurrentWorkState->IsCanInterruptedByHighPriorityInAutoQuest()) {
        TryEnterHigherPriorityState();
    }
    return Flag::none;
}

void AutoQuest::OnExit() {
    for (auto it = childStates.rbegin(); it != childStates.rend(); ++it) (*it)->OnAutoQuestExit(*this);
    SetWorkState(nullptr);
}

void AutoQuest::SetWorkState(Workable* nlst) {
    // A work chosen twice in a row gets no stop call. By now its start has already taken the new
    // target.
    if (nlst == mCurrentWorkState) return;
    if (mCurrentWorkState) mCurrentWorkState->OnStopInAutoQuest(*this);
    mCurrentWorkState = nlst;
}

void AutoQuest::SelectNextWorkState() {
    if (!mQuestTmpl) return;
    const std::uint8_t state = DataCache::Instance().GetQuestState(*mQuestTmpl);
    // A work that refuses may still pause the quest; the later ones are asked all the same.
    for (Workable* work : childStates) {
        if (work->TryStartInAutoQuest(*this, *mQuestTmpl, state)) {
            SetWorkState(work);
            return;
        }
    }
}

bool AutoQuest::TryEnterHigherPriorityState() {
    if (!mQuestTmpl) return false;
    const std::uint8_t state = DataCache::Instance().GetQuestState(*mQuestTmpl);
    for (Workable* work : childStates) {
        // Reaching the current work ends the search, so neither it nor a later one is restarted
        // here.
        if (work == mCurrentWorkState) break;
        if (work->TryStartInAutoQuest(*this, *mQuestTmpl, state)) {
            SetWorkState(work);
            return true;
        }
    }
    return false;
}

}  // namespace game
