/*
 * Runs the automatic fight as a small scheduler over three works, with mCurrentWorkState as the
 * one being run. Entering and leaving notify the works, show a record and tell the server. In
 * between, each unlocked frame updates the current work, then replaces it if it ended or lets an
 * earlier one take over.
 */
#include "gameCore/actors/logic/AutoFight.h"

#include "gameCore/actors/logic/AutoFightAttack.h"
#include "gameCore/actors/logic/AutoMoveToArea.h"
#include "gameCore/actors/logic/AutoPickItem.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/world/GameWorldUI.h"
#include "gameProtocal/combat/Casts.h"

namespace game {

namespace {

void ShowRecord(std::string_view key) {
    GameWorldUI* ui = GameWorldUI::Installed();
    if (!ui) return;
    if (const auto text = StringConfig::GetValue(key)) ui->ShowRecord(*text, false);
}

void SendStartHang(bool start) {
    nolt::NET_SIC_start_hang message;
    message.bStart = start;
    NetManager::Send(message);
}

}  // namespace

AutoFight::AutoFight(CPlayerEntity& host)
    : host(host),
      mPickItem(std::make_unique<AutoPickItem>(host)),
      mFightAttack(std::make_unique<AutoFightAttack>(host)),
      mMoveToArea(std::make_unique<AutoMoveToArea>(host)),
      childStates{mPickItem.get(), mFightAttack.get(), mMoveToArea.get()} {}

// Defined here because the header only forward-declares the works, and unique_ptr needs their full
// types to delete them.
AutoFight::~AutoFight() = default;

void AutoFight::OnEnter() {
    for (auto it = childStates.rbegin(); it != childStates.rend(); ++it) (*it)->OnAutoFightEnter(*this);
    ShowRecord("E_Client_31");
    SendStartHang(true);
    // A monster that the player has chosen already is fought at once.
    if (host.IsCurrentTargetIsEnemy()) SetWorkState(mFightAttack.get());
}

CPlayerEntity::LogicStateUpdateFlag AutoFight::OnUpdate(bool isLockState) {
    using Flag = CPlayerEntity::LogicStateUpdateFlag;
    if (isLockState) return Flag::none;
    // Any flag but none ends the work, failures such as an invalid path included.
    if (!mCurrentWorkState || mCurrentWorkState->OnUpdate(false) != Flag::none) {
        SetWorkState(SelectNextWorkState());
    } else if (mCurrentWorkState->IsCanInterruptedByHighPriorityInAutoFight()) {
        TryEnterHigherPriorityState();
    }
    return Flag::none;
}

void AutoFight::OnExit() {
    for (auto it = childStates.rbegin(); it != childStates.rend(); ++it) (*it)->OnAutoFightExit(*this);
    // The current work hears of the exit first and of its stop second; clearing it lets the next
    // entry begin without a work.
    SetWorkState(nullptr);
    ShowRecord("E_Client_32");
    // Without a connection there is nobody to tell; the server ends it with the session.
    SendStartHang(false);
}

void AutoFight::SetWorkState(Workable* nlst) {
    // A work that ends and is chosen again at once is not told that it stops, so it carries its
    // own state over.
    if (nlst == mCurrentWorkState) return;
    if (mCurrentWorkState) mCurrentWorkState->OnStopInAutoFight(*this);
    mCurrentWorkState = nlst;
}

AutoFight::Workable* AutoFight::SelectNextWorkState() {
    for (Workable* work : childStates) {
        if (work->TryStartInAutoFight(*this)) return work;
    }
    return nullptr;
}

bool AutoFight::TryEnterHigherPriorityState() {
    for (Workable* work : childStates) {
        // Stopping here keeps the current work from being started again, as a successful try
        // already takes a target or item. While roaming runs, looting is asked first, then
        // attacking; the first work has none before it, so the answer is false.
        if (work == mCurrentWorkState) break;
        if (work->TryStartInAutoFight(*this)) {
            SetWorkState(work);
            return true;
        }
    }
    return false;
}

}  // namespace game
