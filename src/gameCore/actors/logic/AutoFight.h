#pragma once

#include <array>
#include <memory>

#include "gameCore/actors/CPlayerEntity.h"

namespace game {

class AutoPickItem;
class AutoFightAttack;
class AutoMoveToArea;

/// The automatic fight: loots what lies near, attacks the monsters near, otherwise roams between the map's hunting
/// grounds. It runs one of its works at a time and picks the next from the top of its list whenever one ends; only
/// roaming gives way to an earlier work as soon as that one can start. Its own frame never ends it: the player does.
class AutoFight final : public CPlayerEntity::LogicState {
public:
    /// One thing that the automatic fight can be busy with. A work is a logic state of its own, whose frame the
    /// composite runs while the work is the current one.
    class Workable : public virtual CPlayerEntity::LogicState {
    public:
        virtual void OnAutoFightEnter(AutoFight& af) = 0;
        /// Whether the work can start now; when it can, it has taken what it works on (a target, an item, a point).
        virtual bool TryStartInAutoFight(AutoFight& af) = 0;
        /// While this work runs, whether an earlier work of the list may take over.
        virtual bool IsCanInterruptedByHighPriorityInAutoFight() const = 0;
        /// The work stops being the current one.
        virtual void OnStopInAutoFight(AutoFight& af) = 0;
        virtual void OnAutoFightExit(AutoFight& af) = 0;

        // A work's own entry and exit mean nothing; the composites do not call them.
        void OnEnter() override {}
        void OnExit() override {}
    };

    explicit AutoFight(CPlayerEntity& host);
    ~AutoFight() override;

    void OnEnter() override;
    /// Always none.
    CPlayerEntity::LogicStateUpdateFlag OnUpdate(bool isLockState) override;
    void OnExit() override;

    /// The old work is told that it stops; the new one starts at its next frame.
    void SetWorkState(Workable* nlst);
    /// The first work of the list that can start, or null.
    Workable* SelectNextWorkState();
    /// Hands over to the first work before the current one that can start.
    bool TryEnterHigherPriorityState();

    Workable* currentWorkState() const { return mCurrentWorkState; }
    AutoPickItem& pickItem() const { return *mPickItem; }
    AutoFightAttack& fightAttack() const { return *mFightAttack; }
    AutoMoveToArea& moveToArea() const { return *mMoveToArea; }

private:
    CPlayerEntity& host;
    std::unique_ptr<AutoPickItem> mPickItem;
    std::unique_ptr<AutoFightAttack> mFightAttack;
    std::unique_ptr<AutoMoveToArea> mMoveToArea;
    /// In the order of their priority.
    std::array<Workable*, 3> childStates{};
    Workable* mCurrentWorkState = nullptr;
};

}  // namespace game
